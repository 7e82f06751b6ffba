/*
 * Runs the battle's clock and its log. Awake finds the partners, Start looks up the bar and log
 * panel and calls StartGame, which fills the timer. After that Update either counts timeLeft down
 * through Timer or, once it has run out, refills it and lets Hit strike. SendMessageToChat adds a
 * line object to the panel, drops the oldest beyond maxMessages and has LayOutChat place the rest.
 */
#include "battle/GameManager.h"

#include <algorithm>

#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/screens/BattleScreen.h"

namespace krugl {
namespace {

constexpr float kLineHeight = 25;
constexpr float kFirstLineY = -47;  // from the panel's centre

}  // namespace

// Found at creation, so that a component starting before this one may
// already call the timer's operations.
void GameManager::Awake() {
    scene().time().targetFrameRate = 60;
    saveManager = scene().Find<SaveManager>();
    gameSettings = scene().Find<GameSettings>();
    hit = scene().Find<Hit>();
}

void GameManager::Start() {
    hitTimeBarImage = scene().FindObject(kTimerFill);
    chatPanel = scene().FindObject(kBattleLog);
    StartGame();
    playerName = Read(*services().prefs, keys::PlayerName);
}

void GameManager::StartGame() {
    gameSettings->ResumeAll();
    gameSettings->Tier();
    gameSettings->Difficulty();
    timeLeft = gameSettings->maxTimeLeft;
    staticTimer = gameSettings->maxTimeLeft;
    if (data.hearts == 0) HeartsActivating();
    Prefs& prefs = *services().prefs;
    // The stage must be 8 or higher; the test for 0 keeps the two keys from being rewritten at
    // each later start.
    if (data.latestStage > 7 && Read(prefs, keys::AllZeleneraMonstersAvailability) == 0) {
        Write(prefs, keys::AllZeleneraMonstersAvailability, 1);
        Write(prefs, keys::AllZeleneraBossesAvailability, 1);
    }
    TimerBarUpdate();
}

void GameManager::Update(float dt) { TimeTillMobHit(dt); }

void GameManager::TimeTillMobHit(float dt) {
    // The tick that brings timeLeft to zero returns here, so the strike comes with the next
    // Update.
    if (timeLeft > 0) {
        Timer(dt);
        return;
    }
    timeLeft = gameSettings->maxTimeLeft;
    hit->MobSpell();
    TimerBarUpdate();
}

// The hit timer ticks once a second of a running battle.
double GameManager::QuietFor() const {
    if (timeLeft <= 0) return 0;
    if (!gameSettings->gameSessionStarted || gameSettings->gameSessionPaused) return kQuietForever;
    // What is left of the current second: at a gameTime of 0.4 the next tick is 0.6 game seconds
    // away.
    return scene().time().RealSeconds(std::max(0.0f, 1 - gameTime));
}

void GameManager::Timer(float dt) {
    if (!gameSettings->gameSessionStarted || gameSettings->gameSessionPaused) return;
    gameTime += dt;
    if (gameTime < 1) return;
    // The excess over a second is dropped, so one frame takes at most 1 off timeLeft.
    gameTime = 0;
    timeLeft -= 1;
    TimerBarUpdate();
}

void GameManager::TimerBarUpdate() {
    if (hitTimeBarImage == nullptr || !hitTimeBarImage->fill) return;
    const float max = gameSettings->maxTimeLeft;
    hitTimeBarImage->fill->amount = max > 0 ? std::clamp(timeLeft / max, 0.0f, 1.0f) : 0.0f;
}

void GameManager::SendMessageToChat(const std::string& text) {
    if (chatTextType < 0 || chatTextType >= kMessageKinds) {
        services().log->Debug("Нет такого Баттл сообщения");
        return;
    }
    // messageList runs oldest to newest, so the front goes. Its object is destroyed first, while
    // the entry still holds the pointer. maxMessages must stay above 0, as front() needs a
    // non-empty list.
    if (static_cast<int>(messageList.size()) >= maxMessages) {
        scene().Destroy(messageList.front().textObject);
        messageList.erase(messageList.begin());
    }
    newMessage.text = text;
    newText = scene().Instantiate("BattleLogLine" + std::to_string(chatTextType), {}, chatPanel);
    if (newText == nullptr) return;
    // First among the siblings means row 0 in LayOutChat, the reverse of the order in messageList.
    newText->SetSiblingIndex(0);
    newMessage.textObject = newText;
    if (newText->text) newText->text->text = text;
    messageList.push_back(newMessage);
    LayOutChat();
}

// Newest on top; the panel shows as many lines as fit.
void GameManager::LayOutChat() {
    if (chatPanel == nullptr) return;
    int row = 0;
    for (SceneObject* line : chatPanel->Children()) {
        // A line just destroyed may still be among the children; skipping it keeps it from taking
        // up a row.
        if (line->Destroyed()) continue;
        line->transform.position = {0, kFirstLineY + kLineHeight * row};
        line->active = row < kVisibleLines;
        ++row;
    }
}

}  // namespace krugl
