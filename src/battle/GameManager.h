#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "state/Data.h"

namespace krugl {

class GameSettings;
class Hit;
class SaveManager;
class SceneObject;

// One line of the battle log.
struct Message {
    std::string text;
    SceneObject* textObject = nullptr;
};

// Drives one battle session: the battle start, the hit timer that lets the
// monster strike when it runs out, and the battle log. Owns the player
// record.
class GameManager final : public Component {
public:
    static constexpr int kMessageKinds = 5;
    static constexpr int kVisibleLines = 5;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void StartGame();
    void TimeTillMobHit(float dt);
    void TimerBarUpdate();
    void SendMessageToChat(const std::string& text);

    // Hearts and the death debuff.
    void HeartsActivating();
    void HeartsBuyMana();
    void DebafReset();
    void BuyGameContinue(int price);
    void UpdateWindowsHP();

    // The end of a session: victory or defeat, score, stars, the star
    // bonus and the stage's progress keys; saves the record.
    void SessionResult();
    void EndWindowUpdates();
    void BonusStarsCroogls();
    void ShowEndWindowCroogls();
    void SetStarsInEndWindow();
    void CountAndSaveStageProgress(int stage);
    void NextBtnCheckCampainBlocks();
    void NextStageBtnDisable();

    Data data;
    std::string playerName;
    float gameTime = 0;
    float timeLeft = 0;
    float staticTimer = 0;
    float rightAnswers = 0;  // this session's answers
    float wrongAnswers = 0;
    float totalAnswers = 0;
    float sessionScore = 0;
    int maxMessages = 18;
    int chatTextType = 0;
    std::vector<Message> messageList;
    Message newMessage;
    SceneObject* newText = nullptr;
    SceneObject* hitTimeBarImage = nullptr;
    SceneObject* chatPanel = nullptr;

    float vitalityCoef = 2;
    float mobMaxHP = 0;  // the slain monster's, while its croogls are counted
    int debafPrice = 10;
    int sessionCrooglsRecieved = 0;
    int starBonus = 0;

private:
    void Timer(float dt);
    void LayOutChat();

    GameSettings* gameSettings = nullptr;
    SaveManager* saveManager = nullptr;
    Hit* hit = nullptr;
};

}  // namespace krugl
