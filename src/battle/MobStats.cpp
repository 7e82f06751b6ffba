/*
 * Rolls a monster's hit points and damage from the stage, the difficulty and the player's
 * progress. CountMobHpDmg turns the stage into a strength row, HpDmgCount picks the base pair and
 * the coefficients, and SetMobHpDmgInt rolls and scales them into mobhp and mobdmg.
 * Monster::mobParameters starts the chain for each new monster and reads mobhp right after it, so
 * stageNumber and difLvl must be set by then.
 */
#include "battle/MobStats.h"

#include <cmath>
#include <iterator>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "tasks/TaskTiers.h"

namespace krugl {
namespace {

struct Base {
    int hp, dmg;
};

constexpr int kRows = 18;

// Hit points / damage by difficulty (easy, hard, impossible) and
// strength row.
constexpr Base kBase[kDifficulties][kRows] = {
    {{5, 4}, {10, 8}, {14, 10}, {18, 14}, {25, 18}, {45, 30}, {52, 33}, {59, 37}, {68, 42},
     {78, 47}, {90, 52}, {104, 59}, {114, 64}, {125, 71}, {138, 78}, {152, 86}, {167, 94}, {184, 104}},
    {{67, 34}, {74, 38}, {81, 43}, {90, 48}, {98, 54}, {108, 60}, {156, 67}, {170, 74}, {185, 82},
     {201, 90}, {220, 99}, {239, 109}, {276, 119}, {298, 129}, {321, 139}, {347, 150}, {375, 163}, {405, 176}},
    {{195, 69}, {209, 73}, {223, 76}, {239, 80}, {256, 84}, {273, 88}, {431, 125}, {457, 130}, {484, 135},
     {513, 140}, {544, 146}, {577, 152}, {729, 202}, {765, 208}, {804, 214}, {844, 221}, {886, 227}, {930, 234}},
};

// The first easy rows grow once the player has gone far enough.
struct EasyLate {
    int latestStage;
    Base base;
};
// The index is the strength row and latestStage is that row's last stage. On easy, stage 4 is row
// 1 and starts from 10/8, or from 14/10 once the player's latestStage is 5 or more.
constexpr EasyLate kEasyLate[] = {{2, {10, 8}}, {5, {14, 10}}, {8, {18, 14}}, {11, {25, 18}}, {14, {33, 23}}};
constexpr int kEasyLateRows = int(std::size(kEasyLate));

Base BaseOf(int difLvl, int row, int latestStage) {
    if (difLvl == 0 && row < kEasyLateRows && latestStage >= kEasyLate[row].latestStage) return kEasyLate[row].base;
    return kBase[difLvl][row];
}

}  // namespace

void MobStats::CountMobHpDmg() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    // Three stages share a row by default: 0 to 2 give row 0, and 53 gives 17, the last one.
    _streight = gameSettings->stageNumber / _lvlsOnTier;
    HpDmgCount();
}

void MobStats::HpDmgCount() {
    const Prefs& prefs = *services().prefs;
    const int difLvl = gameSettings->difLvl;
    const float stageNmbUpBuff =
        StageTierFactor(prefs, Read(prefs, keys::WorldNumber), gameSettings->stageNumber, difLvl);
    // Tested before the table and the coefficient arrays are indexed; on failure mobhp and mobdmg
    // keep their last values.
    if (difLvl < 0 || difLvl >= kDifficulties) {
        services().log->Debug("Нет такой сложности");
        return;
    }
    if (_streight < 0 || _streight >= kRows) {
        services().log->Debug("Нет такого тира");
    } else {
        const Base base = BaseOf(difLvl, _streight, gameManager->data.latestStage);
        _hp = base.hp;
        _dmg = base.dmg;
    }
    const float hpCoef[kDifficulties] = {_coefHpDiffOne, _coefHpDiffTwo, _coefHpDiffThree};
    const float dmgCoef[kDifficulties] = {_coefDmgDiffOne, _coefDmgDiffTwo, _coefDmgDiffThree};
    SetMobHpDmgInt(hpCoef[difLvl], dmgCoef[difLvl], stageNmbUpBuff);
}

void MobStats::SetMobHpDmgInt(float hpCoef, float dmgCoef, float stageNmbUpBuff) {
    Random& random = *services().random;
    // Whole division: level 49 gives 1, level 50 gives 2. This factor scales hit points, not
    // damage.
    const int lvlFactor = gameManager->data.playerLvl / 50 + 1;
    // With _hp 10 and hpCoef 1.3 the roll runs from 10 to 14, before the stage and level factors.
    const float hp = random.Range(float(_hp), 1 + float(_hp) * hpCoef);
    mobhp = SaturatingRound(hp * stageNmbUpBuff * float(lvlFactor));
    const float dmg = random.Range(float(_dmg), 1 + float(_dmg) * dmgCoef);
    mobdmg = SaturatingRound(dmg * stageNmbUpBuff);
}

}  // namespace krugl
