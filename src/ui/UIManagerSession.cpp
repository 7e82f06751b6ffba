/*
 * Carries a battle session through death, an offered second chance and the end window.
 * ChanceToContinueAfterDeath opens the offer; GameContinues returns the player to the fight, while
 * CloseContinueChance gives up and goes on to the end window. That window settles the result
 * first, then decides which buttons may be used, and saves last. The open windows are remembered
 * in windowActive and endWindow, which the methods check to avoid acting twice. Short forwarding
 * methods near the end expose these steps under other names.
 */
#include <cmath>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "services/NotificationsManager.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/LvlSelect.h"
#include "ui/Btn.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/WorldNames.h"
#include "ui/screens/BattlePanels.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BattleWindows.h"
#include "ui/story/MotivationalPhrases.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kReplayScore = 59;
constexpr int kLastStage = 35;
// Compared with the player's death count: 0 to 2 offer the advert, 3 and above the purchase.
constexpr int kAdvertContinues = 3;  // deaths in a stage that an advert may undo
constexpr float kContinueSeconds = 14;
constexpr Color kReplayTint{0.34f, 1, 0, 1};
constexpr const char* kContinuePhrases[] = {"Второй шанс!", "Снова в бой!!", "Никогда не сдавайся!", "Только вперёд!"};
constexpr const char* kMasterPhrase = "Мастер Джедай!";

}  // namespace

// "-30%" for a debuff of 0.7, "-0%" without one.
void UIManager::WritePenaltyText(const char* text, const char* row) {
    // Rounded before the cast, which would only cut off: a debaf of 0.8 gives a product just under
    // 20 and would show as 19%.
    const float penalty = std::nearbyint((1 - gameManager->data.debaf) * 100.0f);
    SetText(scene().FindObject(text), "-" + std::to_string(int(penalty)) + "%");
    Show(scene().FindObject(row), gameManager->data.debaf < 1);
}

// The world's name and the stage within it, or the FastRun.
void UIManager::SetStageBanner() {
    const int world = Read(*services().prefs, keys::WorldNumber);
    const bool fastRun = gameSettings->gameType == 1;
    // Only worlds 0 and 1 have a name to look up; another stored number leaves the line empty
    // instead of reading past the names.
    SetText(scene().FindObject(kStageBannerWorld), world == 0 || world == 1 ? kWorldNames[world] : "");
    // Stage numbers run on from one world to the next and start at 0. The remainder plus 1 makes
    // both stage 0 and stage kWorldStages read as the first of their world.
    SetText(scene().FindObject(kStageBannerTitle),
            fastRun ? "Быстрый забег" : "Этап " + std::to_string(gameSettings->stageNumber % LvlSelect::kWorldStages + 1));
}

// The combo button is there from the start and usable once its campaign
// block is active.
void UIManager::ShowComboButton() {
    SceneObject* combo = scene().FindObject(kComboButton);
    if (!combo) return;
    combo->active = true;
    combo->button->interactable = Read(*services().prefs, keys::Block(0, 0, 2)) == 1;
}

void UIManager::ShowOrCloseSessionEndWindow() {
    // Does nothing while it is already open, the menu is up or the session is paused, so a caller
    // that paused the game has to resume it first.
    if (endWindow || windowActive[kMenu] || gameSettings->gameSessionPaused) return;
    WritePenaltyText(kDebafTextEnd, kDebafTextEndRow);
    gameSettings->gameSessionStarted = false;
    FootSteps(false);
    // Comes before the next-stage gate and the score check below, so that both read the values as
    // the result leaves them.
    gameManager->SessionResult();
    HeartsUpdateEndWindow();
    if (gameSettings->mobsSlayed == gameSettings->mobsOnStage && gameManager->data.latestStage > 2)
        if (auto* phrases = scene().Find<MotivationalPhrases>()) phrases->MotivationPhrase();
    GateNextStage();
    // Usable only at a session score of exactly 100.
    SetUsable(btnDoubleCrooglsForAd, gameManager->sessionScore == 100);
    endWindow = true;
    Show(sessionEndWindow, true);
    if (SceneObject* panel = scene().FindObject(WindowPanelName(kEndWindow)); panel && panel->animator) panel->animator->Play("Show");
    // Saving last takes in what the result and the steps above have changed.
    if (auto* save = scene().Find<SaveManager>()) save->Save();
}

// A stage played below 60 is better replayed than left behind; the last
// stage of the map and a FastRun have no next stage.
void UIManager::GateNextStage() {
    const int stage = gameSettings->stageNumber;
    const int best = Read(*services().prefs, keys::StageScore(gameSettings->difLvl, stage));
    // A best score of 59 still locks the way on and tints the replay button; 60 leaves both alone.
    // The checks here only lock, so a caller that wants the button open has to open it beforehand.
    if (best <= kReplayScore) {
        SetUsable(goNext, false);
        if (again && again->button) again->button->color = kReplayTint;
    }
    if (gameSettings->gameType != 0) SetUsable(goNext, false);
    // Stages count from 0, so 35 is the thirty-sixth.
    if (stage >= kLastStage) gameManager->NextStageBtnDisable();
}

void UIManager::ReopenNextStage() {
    // Opened first, then locked again where a rule asks for it. Without an end window on screen
    // none of those rules apply, and the button stays open.
    SetUsable(goNext, true);
    if (!endWindow) return;
    // With monsters still standing the stage was not finished, so it stays locked whatever the
    // best score is.
    if (gameSettings->mobsSlayed != gameSettings->mobsOnStage) LockNextStage();
    else if (gameSettings->gameType == 0) gameManager->NextBtnCheckCampainBlocks();
    GateNextStage();
}

void UIManager::ChanceToContinueAfterDeath() {
    if (windowActive[kContinueChance]) return;
    monster->ShowPanel(false);
    OpenWindowAndStopInGameActivity(kContinueChance);
    const bool advert = player->currentGameDeathsCount < kAdvertContinues;
    Show(btnContinueWatchAd, advert);
    Show(btnContinueBuy, !advert);
}

void UIManager::CloseContinueChance() {
    if (!windowActive[kContinueChance]) return;
    windowActive[kContinueChance] = false;
    Show(Windows[kContinueChance], false);
    // Both pauses, the window's and the death's, are lifted before the end window is asked for,
    // since it refuses to open while the session is paused.
    gameSettings->Resume(GameSettings::kPauseWindow);
    gameSettings->Resume(GameSettings::kPauseDeath);
    gameManager->HeartsActivating();
    ShowOrCloseSessionEndWindow();
    if (auto* reminders = scene().Find<NotificationsManager>()) reminders->DebafNotification();
}

// Only an open offer continues, so a reward that arrives twice acts once.
void UIManager::GameContinues() {
    if (!windowActive[kContinueChance]) return;
    windowActive[kContinueChance] = false;
    Show(Windows[kContinueChance], false);
    gameManager->HeartsActivating();
    player->PlayerMaxHPCount();
    // The clock is set before the bar is redrawn, so the bar shows the 14 seconds granted.
    gameManager->timeLeft = kContinueSeconds;
    gameManager->TimerBarUpdate();
    monster->ShowPanel(monster->engaged);
    // Takes back the mark left by SessionEndComing, as the session now goes on.
    endWinComing = false;
    gameSettings->Resume(GameSettings::kPauseWindow);
    gameSettings->Resume(GameSettings::kPauseDeath);
    if (player->figure->animator) player->figure->animator->SetBool("Slayed", false);
    const int deaths = player->currentGameDeathsCount;
    // Deaths 1 to 4 take phrases 0 to 3, and from the fifth on the master phrase is sent. The
    // limit of 4 has to match the length of kContinuePhrases; a count of 0 sends nothing.
    if (deaths >= 1) gameManager->SendMessageToChat(deaths <= 4 ? kContinuePhrases[deaths - 1] : kMasterPhrase);
    player->HPUpVFX();
    player->CanHitAfterChance();
}

void UIManager::ShowFirstDeath() {
    FootSteps(false);
    if (Btn* btn = scene().Find<Btn>()) btn->ShowFirstRessurection();
}

void UIManager::TellNoCrystals() { NotificationNoManna(); }

bool UIManager::IsOpen(Window window) const {
    switch (window) {
        case Window::Menu: return windowActive[kMenu];
        // The end window has its own flag and no entry in windowActive, unlike the other three.
        case Window::SessionEnd: return endWindow;
        case Window::ContinueOffer: return windowActive[kContinueChance];
        case Window::Shop: return windowActive[kShop];
    }
    return false;
}

void UIManager::SessionEndComing() { endWinComing = true; }

void UIManager::ShowSessionEnd() { ShowOrCloseSessionEndWindow(); }

void UIManager::OfferToContinue() { ChanceToContinueAfterDeath(); }

void UIManager::ContinueAfterDeath() { GameContinues(); }

void UIManager::HeartsRefilled(bool nextStageOpen) {
    // Replay opens with any refill, while the next stage opens only if the caller says so, and
    // then still passes the checks in ReopenNextStage.
    SetUsable(again, true);
    if (nextStageOpen) ReopenNextStage();
    WriteMenuCroogls();
    FullHeartIcons();
}

void UIManager::LockNextStage() { SetUsable(goNext, false); }

// Shown until the first right answer, which plays its ending.
void UIManager::ShowFirstAnswerHint() {
    SceneObject* hint = scene().FindObject(kFirstAnswerScreamer);
    if (!hint) return;
    // Made active before its animator is told to play.
    hint->active = true;
    if (hint->animator) hint->animator->Play("Show");
}

}  // namespace krugl
