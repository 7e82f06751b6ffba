/*
 * Dresses the shared Monster as the next opponent. mobParameters has MobStats roll the strength,
 * MobClass picks portal, boss or ordinary and a picture, the type step sets flags and a label, and
 * TypeChangings applies the flags to hit points, hit timer and Damage. The name follows, and the
 * panel is redrawn last. The steps hand mobClass, the type flags and mobMaxHP on through fields,
 * so their order matters.
 */
#include <cmath>

#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/MobNames.h"
#include "battle/MobStats.h"
#include "battle/Monster.h"
#include "battle/WindowsForBattle.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "ui/scenery/BattleArt.h"

// The set-up of each new monster: strength, class, picture, types, name.
namespace krugl {
namespace {

constexpr float kBossFactor = 1.8f;
constexpr float kFatFactor = 1.4f;
constexpr float kTerribleFactor = 0.5f;
// The draw keeps to this many pictures from the front of the list until the matching availability
// pref is 1.
constexpr std::size_t kFirstChernozemPictures = 10;
// A boss stands a head taller than its followers, feet on the same ground.
constexpr float kBossLook = 1.15f;
constexpr float kFigureHalfHeight = 1.0f;

// Ordinary monsters draw from 12 numbers on easy, 10 on hard and 8 on
// impossible; the six types take the lowest six.
int TypeDrawSize(int difLvl) {
    // A special type thus falls on 6 numbers of 12, 10 or 8, so it grows more common with
    // difficulty.
    if (difLvl == 1) return 10;
    if (difLvl == 2) return 8;
    return 12;
}

}  // namespace

void Monster::mobParameters() {
    mobStats->CountMobHpDmg();
    mobMaxHP = campainLvlMobBuff * float(mobStats->mobhp);
    MobClass();
    hit->mobJustHitted = 0;
    // SetTypeFlag can only switch flags on, so those of the last monster are cleared here.
    mobTypeBasic = mobTypeQuick = mobTypeStrong = mobTypeFat = mobTypeTerrible = mobTypeInvulnerable =
        mobTypeExperienced = false;
    if (mobClass == kOrdinary)
        SetType();
    else
        SetBossType();
    TypeChangings();
    // Rounded once, after the factors: a roll of 50 with a buff of 1 becomes 90 for a boss, and
    // 126 if it is also fat.
    mobMaxHP = std::nearbyint(mobMaxHP);
    mobCurrentHP = mobMaxHP;
    MobNameCreation();
    RefreshPanel();
}

void Monster::MobClass() {
    // Tested first, so the portal wins even when a boss is due at this place.
    if (gameSettings->mobsSlayed >= gameSettings->mobsOnStage) {
        mobClass = kPortal;
        if (windows) windows->SessionEndComing();
    } else if (setMobClass == gameSettings->bossFirstMeet) {
        mobClass = kBoss;
    }
    if (portal) portal->active = mobClass == kPortal;
    if (figure) figure->active = mobClass != kPortal;
    if (mobClass == kPortal) return;
    SizeFigure(mobClass == kBoss ? kBossLook : 1.0f);

    const Prefs& prefs = *services().prefs;
    const int world = Read(prefs, keys::WorldNumber);
    Random& random = *services().random;
    auto draw = [&](const std::vector<std::string>& pictures, std::size_t allowed) {
        // Cut to the list's length; an empty list keeps the previous picture.
        allowed = std::min(allowed, pictures.size());
        if (allowed > 0) ShowPicture(pictures[std::size_t(random.Range(0, int(allowed)))]);
    };
    const bool boss = mobClass == kBoss;
    if (world == 1) {
        const bool all = Read(prefs, boss ? keys::AllChernozemBossesAvailability
                                          : keys::AllChernozemMonstersAvailability) == 1;
        const auto& pictures = boss ? w_02_boss() : w_02_mob();
        draw(pictures, all ? pictures.size() : kFirstChernozemPictures);
    } else if (world == 0) {
        const auto& pictures = boss ? w_01_boss() : w_01_mob();
        draw(pictures, pictures.size());
    } else {
        services().log->Debug("Нет такого мира");
        if (!boss) return;
    }
    if (boss) {
        // Scales the strength already rolled, which is why mobParameters fills mobMaxHP before it
        // calls MobClass.
        mobMaxHP *= kBossFactor;
        damage->mobClass = kBoss;
    }
}

void Monster::SizeFigure(float scale) {
    if (!figure) return;
    // Worked from figureRestY, not from the present height, so repeated calls do not add up. With
    // a rest of 0 and a scale of 1.15 the feet stay at -1 and the centre rises to 0.15.
    const float feet = figureRestY - kFigureHalfHeight;
    figure->transform.scale = {scale, scale};
    figure->transform.position.y = feet + kFigureHalfHeight * scale;
}

void Monster::SetType() {
    const int key = services().random->Range(0, TypeDrawSize(gameSettings->difLvl));
    // Keys 0 to 5 name a type; 6 and above mean a basic monster with no effect on its strength.
    if (key >= int(MobType::typeName.size())) {
        mobTypeBasic = true;
        typeText = MobType::basicName;
        return;
    }
    SetTypeFlag(key);
    typeText = MobType::typeName[std::size_t(key)];
}

// Two different types out of the first four.
void Monster::SetBossType() {
    Random& random = *services().random;
    // Keys 0 to 3 leave out experienced and terrible, so a boss gets neither.
    const int first = random.Range(0, 4);
    SetTypeFlag(first);
    int second = first;
    stopCycle = false;
    // Draws again until the second key differs from the first; stopCycle is the loop's flag.
    while (!stopCycle) {
        second = random.Range(0, 4);
        stopCycle = second != first;
    }
    stopCycle = false;
    SetTypeFlag(second);
    typeText = std::string(MobType::typeName[std::size_t(first)]) + " " +
               std::string(MobType::typeName[std::size_t(second)]);
}

void Monster::SetTypeFlag(int key) {
    switch (key) {
        case MobType::kQuick: mobTypeQuick = true; break;
        case MobType::kStrong: mobTypeStrong = true; break;
        case MobType::kFat: mobTypeFat = true; break;
        case MobType::kInvulnerable: mobTypeInvulnerable = true; break;
        case MobType::kExperienced: mobTypeExperienced = true; break;
        case MobType::kTerrible: mobTypeTerrible = true; break;
        default: break;
    }
}

void Monster::TypeChangings() {
    float& maxTimeLeft = gameSettings->maxTimeLeft;
    const float staticTimer = gameManager->staticTimer;
    if (mobTypeQuick) {
        // The equality test shortens the timer once: 8 becomes 5, and a second quick monster in a
        // row finds 5 and leaves it. The next one that is not quick restores staticTimer.
        if (maxTimeLeft == staticTimer) maxTimeLeft = 1 + maxTimeLeft * 0.5f;
    } else if (maxTimeLeft != staticTimer) {
        maxTimeLeft = staticTimer;
    }
    // Assigned whether on or off, so the last monster's strength does not carry over.
    damage->strong = mobTypeStrong;
    if (mobTypeFat) mobMaxHP *= kFatFactor;
    if (mobTypeTerrible) mobMaxHP *= kTerribleFactor;
    damage->terrible = mobTypeTerrible;
}

void Monster::MobNameCreation() {
    Random& random = *services().random;
    // Keys 1 to 47 here, and 1 to 29 below, shift down by one to index the lists.
    secondNameOne = MobName::secondNameFirstHalf[std::size_t(random.Range(1, 48) - 1)];
    secondNameTwo = MobName::secondNameSecondHalf[std::size_t(random.Range(1, 30) - 1)];
    mobSecondName = secondNameOne + secondNameTwo;
    // For the portal neither branch runs, and fullName keeps its last value.
    if (mobClass == kBoss)
        fullName = "Босс " + mobSecondName;
    else if (mobClass == kOrdinary)
        fullName = mobSecondName;
}

}  // namespace krugl
