#pragma once
#include "engine/Component.h"

namespace krugl {

// The session record: mode, stage, tier, difficulty, the stage's monsters
// and bosses and the hit-timer length. It survives scene loads; the scene's
// Find<GameSettings>() gives the one live record.
class GameSettings final : public Component {
public:
    bool SurvivesLoads() const override { return true; }
    void Awake() override;  // first launch
    void Start() override;  // once per run: the light phase

    void SetDayNight();
    void SetSessionSettings();
    void Tier();
    void Difficulty();
    void SetDiffType();
    void FirstGameStart();

    // Why the battle stands still. Each closer lifts its own reason only,
    // so a window closed over a monologue or a death leaves that pause on.
    enum PauseReason : unsigned { kPauseWindow = 1, kPauseMonologue = 2, kPauseDeath = 4, kPauseReview = 8, kPauseNotice = 16,
                               kPauseAdvert = 32, kPauseHelp = 64 };
    void Pause(PauseReason reason);
    void Resume(PauseReason reason);
    void ResumeAll();
    bool PausedFor(PauseReason reason) const { return (pauseReasons_ & reason) != 0; }

    bool testActive = false;
    bool notificationsSend = false;
    bool checkDebafNot = false;
    bool gameSessionStarted = false;
    // Any pause reason is on. Set through Pause and Resume only.
    bool gameSessionPaused = false;
    bool gameStartedOnce = false;
    bool dayNightEnabled = false;
    int dayNight = 0;
    // Set with the run's first phase; the light settings of that first
    // scene take the phase as it is and clear it, later loads advance it.
    bool dayNightFresh = false;
    int sounds = 0;
    int gameType = 0;  // 0 campaign, 1 FastRun
    int stageNumber = 0;
    int tier = 0;
    int difLvl = 0;
    int mobsOnStage = 0;
    int bossFirstMeet = 0;
    int bossNextMeet = 0;
    int mobsSlayed = 0;
    int bossBonus = 0;
    float maxTimeLeft = 8.0f;
    float campainLvlCroogleBuff = 1.0f;
    float campainLvlMobBuff = 1.0f;

private:
    unsigned pauseReasons_ = 0;

    void ApplyStageSize(bool tutorialPassed);
    void ApplyTestStageSize(bool tutorialPassed);
    int Between(int lo, int hi);  // both ends included
};

}  // namespace krugl
