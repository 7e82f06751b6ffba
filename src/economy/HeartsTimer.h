#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;
class SaveManager;
class SceneObject;
class WindowsForBattle;

// The death debuff's wall-clock countdown: started at a death, it lifts
// the debuff when its time is over, also while the game was closed.
class HeartsTimer final : public Component {
public:
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void StartHeartsTimer();
    bool IsPlayerAlive();
    // The debuff duration in ms for a player level.
    static float DurationMs(int playerLvl);
    // "MM:SS" for a number of seconds left.
    static std::string Countdown(float secondsLeft);

    float staticMsToWait = 0;
    float msToWait = 0;
    float secondsLeft = 0;
    std::uint64_t lastTimePlayerSlayed = 0;
    bool heartsTimerActive = false;
    SceneObject* timerEndWin = nullptr;
    SceneObject* timerMenuWin = nullptr;
    SceneObject* BuyHeartsBtns[2] = {};
    SceneObject* SepLineEnd = nullptr;

private:
    std::uint64_t Now() const;
    std::uint64_t StoredDeathTime();
    void RestartIfAheadOf(std::uint64_t now);
    void SetLabels(const std::string& text);
    void ShowOffers(bool show);
    void ShowSeparator(bool show);

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    SaveManager* saveManager = nullptr;
    WindowsForBattle* windows = nullptr;
};

}  // namespace krugl
