/*
 * Computes the damage both sides deal and keeps it in playerDamage and mobDamage until the next
 * recompute. Setting countDamage makes the next Update do both counts and clear the flag. The
 * player's count first draws the hit type and random spell in CritChance, then takes the element
 * factors from SpellElementInfluence, and multiplies everything at the end. Combo switches the
 * charge and recounts at once when it goes off.
 */
#include "battle/Damage.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/MobStats.h"
#include "battle/Monster.h"
#include "battle/RandomManager.h"
#include "battle/Spells.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Random.h"
#include "state/PrefKeys.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/BattlePanels.h"

namespace krugl {
namespace {

constexpr int kEventLine = 3;
constexpr float kAirGrowth = 0.3f;

// Applies only when the flag is exactly 1: a bonusUpCount of 6 then gives 1.8.
float BonusFactor(const Data& data) {
    return data.bonus_dmg == 1 ? 1.5f + float(data.bonusUpCount) * 0.05f : 1.0f;
}

float PotionFactor(const Prefs& prefs) {
    const float strength = Read(prefs, keys::Baff(Potion::Dmg));
    return strength > 0 ? 1 + strength : 1.0f;
}

}  // namespace

void Damage::Start() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    randomManager = scene().Find<RandomManager>();
    mobStats = scene().Find<MobStats>();
    spells = scene().Find<Spells>();
    campainLvlMobBuff = gameSettings->campainLvlMobBuff;
    scene().actions().Add("Damage.Combo", [this] { Combo(); });
}

void Damage::Update(float /*dt*/) {
    if (!countDamage) return;
    countPlayerDamage();
    CountMobDamage();
    countDamage = false;
}

double Damage::QuietFor() const { return countDamage ? 0 : kQuietForever; }

// A call does more than calculate: it draws a new hit type and, for water or fire, lowers the air
// factor, so an extra call can change the result.
void Damage::countPlayerDamage() {
    const Data& data = gameManager->data;
    const float bonus = BonusFactor(data);
    const float potion = PotionFactor(*services().prefs);
    comboCoef = combo ? 1.5f : 1.0f;
    // CritChance must come first, because SpellElementInfluence reads the _randomSpell it sets.
    CritChance();
    SpellElementInfluence();
    // With base damage 10, no combo damage, intelligence 5 and a critical hit the product is 10 *
    // 2 * 1.5 = 30; a fire spell's 1.6 raises it to 48 if the other factors are 1.
    float product = (comboDamage + baseDamage) * comboCoef * luckCritCoef * (1 + float(data.intelligence) * 0.1f);
    product = product * bonus * potion * data.debaf * _spellInfluence * lightningInfluence * _randomSpellBuff;
    playerBaseDamage = product;
    playerDamage = std::nearbyint(product);
}

void Damage::CritChance() {
    randomManager->CritChanceCount();
    if (spells->ChosenType() == Spells::kRandom) {
        _randomSpell = services().random->Range(0, spells->FirstTierCount());
        spells->whatRandomSpell = _randomSpell;
        _randomSpellBuff = 1.2f;
    } else {
        _randomSpell = -1;
        _randomSpellBuff = 1;
    }
    bool* hitType = randomManager->hitType;
    // The flag found set is cleared, so it does not carry over into the next draw. Critical is the
    // fallback when neither of the other two is set.
    if (hitType[RandomManager::kNormal]) {
        hitType[RandomManager::kNormal] = false;
        luckCritCoef = 1;
        spells->critOrNot = 0;
    } else if (hitType[RandomManager::kLucky]) {
        hitType[RandomManager::kLucky] = false;
        luckCritCoef = 1.25f;
        spells->critOrNot = 1;
    } else {
        hitType[RandomManager::kCritical] = false;
        luckCritCoef = 2;
        spells->critOrNot = 2;
    }
}

// The air factor only grows when an air attack is launched
// (AirAttackLaunched); a recompute with air just keeps it at 1 or more.
void Damage::SpellElementInfluence() {
    const int type = spells->ChosenType();
    const float maxTime = gameSettings->maxTimeLeft;
    // Water and fire wear the air factor down by 0.1 and 0.2, with 1 as the floor: 1.6 becomes 1.5
    // or 1.4. If no branch matches, the factors and the time keep their previous values.
    if (_randomSpell == Spells::kWaterBolt || type == Spells::kWater) {
        _spellInfluence = 1.2f;
        lightningInfluence = lightningInfluence >= 1.1f ? lightningInfluence - 0.1f : 1.0f;
        timeTillMobHit = maxTime;
    } else if (_randomSpell == Spells::kFireBolt || type == Spells::kFire) {
        _spellInfluence = 1.6f;
        lightningInfluence = lightningInfluence >= 1.2f ? lightningInfluence - 0.2f : 1.0f;
        timeTillMobHit = maxTime * 0.5f;
    } else if (_randomSpell == Spells::kAirBolt || type == Spells::kAir) {
        _spellInfluence = 1;
        if (lightningInfluence <= 1) lightningInfluence = 1;
        timeTillMobHit = maxTime * 0.5f;
    }
}

void Damage::AirAttackLaunched() {
    if (lightningInfluence <= 1) lightningInfluence = 1;
    lightningInfluence += kAirGrowth;
}

// A class without a damage rule (the portal) keeps the last value as it
// is: the type factors apply to a fresh value only, never twice.
void Damage::CountMobDamage() {
    mobBaseDamage = campainLvlMobBuff * float(mobStats->mobdmg);
    if (mobClass != Monster::kOrdinary && mobClass != Monster::kBoss) return;
    // The factors stack: a base of 10 is 16 for a boss, 22.4 if it is also strong and 44.8 if
    // terrible too, stored as 45.
    float value = mobClass == Monster::kBoss ? mobBaseDamage * 1.6f : mobBaseDamage;
    if (strong) value = value * 1.4f;
    if (terrible) value = value * 2;
    mobDamage = std::nearbyint(value);
}

void Damage::Combo() {
    if (Read(*services().prefs, keys::ShowCombo) == 1) Show(scene().FindObject(kComboHint), false);
    const bool on = !combo;
    combo = on;
    Show(scene().FindObject(kComboGlow), on);
    // Switching on leaves playerDamage alone until the next recompute. Switching off drops the
    // collected charge and recounts now; combo is already false here, so comboCoef falls back to
    // 1.
    if (!on) {
        comboDamage = 0;
        comboStep = 0;
        countPlayerDamage();
    }
    // SendMessageToChat picks the line's look from chatTextType, so the kind has to be set before
    // the call.
    gameManager->chatTextType = kEventLine;
    gameManager->SendMessageToChat(on ? "— усиление —" : "— отмена —");
    SceneObject* button = scene().FindObject(kComboButton);
    if (button != nullptr && button->button) button->button->overrideImage = on ? "btn_combo_on.svg" : "btn_combo_off.svg";
}

}  // namespace krugl
