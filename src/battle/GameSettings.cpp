/*
 * Prepares the session record for a run and for a stage. Awake and Start set the first-launch
 * state and the light phase; SetSessionSettings then clears the pauses and works out tier,
 * difficulty, timer length, monster count and boss places from the saved prefs and stageNumber.
 * Difficulty has to settle difLvl first, since the timer and the stage size are chosen by it.
 * Monster later counts against mobsOnStage and bossFirstMeet, and changes bossFirstMeet and
 * maxTimeLeft as the stage goes on.
 */
#include "battle/GameSettings.h"

#include <cmath>
#include <string>

#include "engine/Math.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/PrefKeys.h"
#include "tasks/DifficultyChoice.h"

namespace krugl {
namespace {

constexpr int kLastZeleneraStage = 17;
constexpr int kLastChernozemStage = 35;

// First stage of each tier after tier 0, per world.
int TierOf(int stage, int firstTierOneStage) {
    // With firstTierOneStage 3, stages 0 to 2 give tier 0, 3 to 5 give tier 1, and 17 gives 1 + 14
    // / 3 = 5.
    if (stage < firstTierOneStage) return 0;
    return 1 + (stage - firstTierOneStage) / 3;
}

}  // namespace

void GameSettings::Awake() {
    if (Read(*services().prefs, keys::FirstGameStart) == 0) {
        Write(*services().prefs, keys::FirstGameStart, 1);
        FirstGameStart();
    }
}

void GameSettings::Start() {
    SetDayNight();
    dayNightFresh = true;
}

void GameSettings::FirstGameStart() {
    gameType = 0;
    stageNumber = 0;
    gameStartedOnce = true;
    gameSessionStarted = true;
}

void GameSettings::SetDayNight() {
    if (Read(*services().prefs, keys::FirstTwoLvlsWasPased) != 1 && stageNumber < 2) {
        // Stage 0 gets phase 2 and stage 1 phase 3; the random draw of 0 to 3 waits until the flag
        // is set or stage 2 is reached.
        dayNight = stageNumber == 1 ? 3 : 2;
    } else {
        dayNight = Between(0, 3);
    }
}

void GameSettings::Pause(PauseReason reason) {
    pauseReasons_ |= reason;
    gameSessionPaused = true;
}

void GameSettings::Resume(PauseReason reason) {
    // Clears one bit: window and death together are 5, lifting the window leaves 4, and the
    // session stays paused.
    pauseReasons_ &= ~unsigned(reason);
    gameSessionPaused = pauseReasons_ != 0;
}

void GameSettings::ResumeAll() {
    pauseReasons_ = 0;
    gameSessionPaused = false;
}

void GameSettings::SetSessionSettings() {
    ResumeAll();
    Tier();
    Difficulty();
}

void GameSettings::Tier() {
    const int world = Read(*services().prefs, keys::WorldNumber);
    if (world == 0) {
        // A stage past the world's last one keeps the tier already set.
        if (stageNumber <= kLastZeleneraStage) tier = TierOf(stageNumber, 3);
    } else if (world == 1) {
        if (stageNumber <= kLastChernozemStage) tier = TierOf(stageNumber, 21);
    } else {
        services().log->Debug("Нет такого Мира");
    }
}

// A choice past what is unlocked, or not a difficulty at all (a damaged
// store would give a stage without monsters, won at once), is played
// within the unlocked ones.
void GameSettings::SetDiffType() {
    const Prefs& prefs = *services().prefs;
    if (gameType == 0) {
        const int world = Read(prefs, keys::WorldNumber);
        if (world == 0) difLvl = ChosenDifficulty(prefs, DifficultyChoice::Zelenera, services().log);
        if (world == 1) difLvl = ChosenDifficulty(prefs, DifficultyChoice::Chernozem, services().log);
    } else if (gameType == 1) {
        difLvl = FastRunDifficulty(prefs, services().log);
    }
}

void GameSettings::Difficulty() {
    SetDiffType();
    // Cleared before the range check, so it is reset even when an unusable difLvl leaves the timer
    // and stage size as they were.
    mobsSlayed = 0;
    const float speed = Read(*services().prefs, keys::BaffSpeed);
    const float factor = speed > 0 ? 1 + speed : 1.0f;
    const bool tutorialPassed = Read(*services().prefs, keys::FirstTwoLvlsWasPased) == 1;

    static constexpr float kBaseTime[] = {10, 8, 6};
    if (difLvl < 0 || difLvl > kHardest) {
        services().log->Debug("Уровень сложности: что-то пошло не так");
        return;
    }
    const bool introStage = difLvl == 0 && !tutorialPassed && stageNumber <= 1;
    // A speed buff lengthens the timer: 0.25 at difLvl 1 gives 1.25 * 8 = 10.
    maxTimeLeft = std::nearbyint(factor * (introStage ? 30.0f : kBaseTime[difLvl]));
    if (testActive) {
        ApplyTestStageSize(tutorialPassed);
    } else {
        ApplyStageSize(tutorialPassed);
    }
}

void GameSettings::ApplyStageSize(bool tutorialPassed) {
    switch (difLvl) {
    case 0:
        bossBonus = 8;
        if (tutorialPassed) {
            mobsOnStage = Between(5, 7);
            bossFirstMeet = Between(2, 4);
            bossNextMeet = 5;
        } else if (stageNumber == 1) {
            mobsOnStage = 4;
            // Boss places count from 0, so 3 makes the fourth and last monster the boss.
            bossFirstMeet = 3;
            bossNextMeet = 10;
            // tutorialPassed was read before this write, so the present stage keeps its intro size
            // and later set-ups take the normal one.
            Write(*services().prefs, keys::FirstTwoLvlsWasPased, 1);
        } else {
            mobsOnStage = 3;
            // Place 10 lies past the three monsters, so no boss comes.
            bossFirstMeet = 10;
            bossNextMeet = 10;
        }
        break;
    case 1:
        bossBonus = 10;
        mobsOnStage = Between(8, 9);
        bossFirstMeet = Between(2, 4);
        bossNextMeet = Between(1, 3);
        break;
    default:
        bossBonus = 12;
        mobsOnStage = Between(10, 11);
        bossFirstMeet = Between(2, 4);
        bossNextMeet = Between(1, 2);
        break;
    }
}

void GameSettings::ApplyTestStageSize(bool tutorialPassed) {
    bossBonus = 110;
    if (difLvl == 0 && tutorialPassed) {
        mobsOnStage = 1;
        bossFirstMeet = 0;
        bossNextMeet = 5;
    } else if (difLvl == 0) {
        // ApplyStageSize puts in its own bossBonus of 8, so the test value is held here and
        // restored after the call.
        const int bonus = bossBonus;
        ApplyStageSize(false);
        bossBonus = bonus;
    } else {
        mobsOnStage = 3;
        bossFirstMeet = 2;
        bossNextMeet = 5;
    }
}

// Range leaves out its upper end, hence the + 1: Between(5, 7) can give 7.
int GameSettings::Between(int lo, int hi) { return services().random->Range(lo, hi + 1); }

}  // namespace krugl
