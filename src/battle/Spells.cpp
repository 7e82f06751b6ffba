/*
 * Turns the player's stored choice of spell into a projectile, a sound and, for air, a notice to
 * Damage. The choice lives in the prefs, one key per type, and both the buttons and the attack
 * work from those keys. A type and a projectile index differ by one: PlayerCastSpell converts
 * between them, while Launch and SpellSound take indexes. Start has to run first, because it finds
 * the buttons and fills the two projectile lists that Launch reads.
 */
#include "battle/Spells.h"

#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/BattlePanels.h"

namespace krugl {
namespace {

constexpr const char* kButtonTexts[Spells::kTypes] = {
    "Урон всех заклинаний +20%,\nслучайное заклинание",
    "Элемент воды — урон 120%,\nполный сброс таймера монстра,\nбаф от молнии -10% за каждое\nприменение",
    "Элемент огня — урон 160%,\nбаф от молнии -20% за каждое\nприменение",
    "Элемент воздуха — урон 100%,\n+30% урона от всех заклинаний\nза каждое применение\n(на текущем монстре)",
};
// By type, so the random spell opens last: at level 12 water and fire are open, while air (15) and
// random (20) are not.
constexpr int kOpensAtLevel[Spells::kTypes] = {20, 0, 10, 15};
// By projectile index; each element sounds like itself (ice for water's
// strong bolt).
constexpr const char* kLaunchSounds[] = {"water_spell", "fire_spell", "lightning_spell"};
constexpr float kDimmed = 0.25f;

}  // namespace

void Spells::Start() {
    gameManager = scene().Find<GameManager>();
    damage = scene().Find<Damage>();
    for (int type = 0; type < kTypes; ++type) {
        _spellBtnObject[type] = scene().FindObject(SpellButtonName(type));
        _textBlock[type] = scene().FindObject(SpellLockedName(type));
    }
    // Both lists grow together, so one index fits either tier and Launch can check the first
    // list's length for both.
    for (int element = 0; element < 3; ++element) {
        playerSpellTierOne.push_back(scene().FindObject(PlayerBoltName(element, 0)));
        _playerSpellTierTwo.push_back(scene().FindObject(PlayerBoltName(element, 1)));
    }
    // Shades the buttons, so it must follow their lookup; the access check after it also needs
    // gameManager.
    CheckWhatSpellBtnWasActive();
    CheckSpellsAccess();
    scene().actions().AddWithInt("Spells.ChooseSpellBtn", [this](int type) { ChooseSpellBtn(type); });
}

int Spells::ChosenType() const {
    const Prefs& prefs = *services().prefs;
    for (int type = 0; type < kTypes; ++type)
        if (Read(prefs, keys::SpellType(type)) == 1) return type;
    return kWater;
}

void Spells::CheckWhatSpellBtnWasActive() {
    Prefs& prefs = *services().prefs;
    // Water is written only while this flag is 0, so later starts keep what the player chose.
    if (Read(prefs, keys::FirstTimeSpellActivating) == 0) {
        Write(prefs, keys::SpellType(kWater), 1);
        Write(prefs, keys::FirstTimeSpellActivating, 1);
    }
    const int chosen = ChosenType();
    for (int type = 0; type < kTypes; ++type) Shade(type, type == chosen);
}

void Spells::CheckSpellsAccess() {
    const int level = gameManager->data.playerLvl;
    // This only opens types: one above the player's level is left as the scene has it.
    for (int type = 0; type < kTypes; ++type)
        if (level >= kOpensAtLevel[type]) SetBtns(type);
}

void Spells::SetBtns(int btn) {
    if (btn < 0 || btn >= kTypes) return;
    if (_spellBtnObject[btn]) _spellBtnObject[btn]->active = true;
    if (_textBlock[btn]) _textBlock[btn]->active = false;
}

void Spells::Shade(int type, bool chosen) {
    SceneObject* button = _spellBtnObject[type];
    if (button && button->button) button->button->color = Color{1, 1, 1, chosen ? 1.0f : kDimmed};
}

// A type outside the four is refused before any choice is cleared, so the
// player keeps the spell chosen before.
void Spells::ChooseSpellBtn(int spellType) {
    if (spellType < 0 || spellType >= kTypes) {
        services().log->Debug("Нет такого элемента");
        damage->countDamage = true;
        return;
    }
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Клик цифры");
    Prefs& prefs = *services().prefs;
    // Each key is rewritten, so exactly one is left at 1 and ChosenType may stop at the first it
    // meets.
    for (int type = 0; type < kTypes; ++type) {
        Write(prefs, keys::SpellType(type), type == spellType ? 1 : 0);
        Shade(type, type == spellType);
    }
    gameManager->chatTextType = 1;
    gameManager->SendMessageToChat(kButtonTexts[spellType]);
    damage->countDamage = true;
}

void Spells::PlayerCastSpell() {
    const int type = ChosenType();
    // whatRandomSpell is used as a projectile index as it stands. The other types are shifted by
    // one: water 1 becomes 0, air 3 becomes 2.
    if (type == kRandom) {
        Launch(whatRandomSpell);
        return;
    }
    SpellElement(type - 1);
}

void Spells::SpellElement(int element) { Launch(element); }

void Spells::Launch(int index) {
    // Also covers a cast before Start, when the lists are still empty.
    if (index < 0 || index >= FirstTierCount()) return;
    SceneObject* projectile = critOrNot != 0 ? _playerSpellTierTwo[index] : playerSpellTierOne[index];
    if (projectile) projectile->active = true;
    SpellSound(index);
    if (index == kAirBolt) damage->AirAttackLaunched();
}

void Spells::SpellSound(int spell) {
    auto* audio = scene().Find<AudioManager>();
    if (!audio || spell < 0 || spell > kAirBolt) return;
    if (spell == kWaterBolt && critOrNot != 0)
        audio->Play("ice_spell");
    else
        audio->Play(kLaunchSounds[spell]);
}

}  // namespace krugl
