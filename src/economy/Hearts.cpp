/*
 * Implements the GameManager steps that refill hearts, sell the end of the debuff or a continue
 * for crystals, and bring hit points in line with the debuff. The debuff is the multiplier
 * data.debaf, where 1 means none. Both sales go through PayCrystals and act only after it
 * succeeds.
 */
#include <cmath>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "battle/WindowsForBattle.h"
#include "economy/HeartsTimer.h"
#include "engine/Scene.h"
#include "services/NotificationsManager.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"

namespace krugl {
namespace {

constexpr int kFullHearts = 3;
constexpr int kNextStageScore = 80;

// Takes the whole price or nothing. Without windows the payment still goes through, just without a
// notice, and saving is left to the callers.
bool PayCrystals(Data& data, WindowsForBattle* ui, int price) {
    if (data.mana < price) {
        if (ui != nullptr) ui->TellNoCrystals();
        return false;
    }
    data.mana -= price;
    if (ui != nullptr) ui->ShowCrystals(data.mana);
    return true;
}

}  // namespace

void GameManager::HeartsActivating() {
    data.hearts = kFullHearts;
    saveManager->Save();
    WindowsForBattle* ui = scene().Find<WindowsForBattle>();
    if (Player* player = scene().Find<Player>()) player->RefreshHearts();
    if (ui == nullptr) return;
    const int stageScore = Read(*services().prefs, keys::StageScore(gameSettings->difLvl, gameSettings->stageNumber));
    // The flag is true only in game type 0 with a stage score of 80 or more: 79 gives false.
    ui->HeartsRefilled(gameSettings->gameType == 0 && stageScore >= kNextStageScore);
}

// Without a debuff there is nothing to sell; this also keeps a second
// press in the same frame from paying again.
void GameManager::HeartsBuyMana() {
    if (data.debaf == 1) return;
    if (!PayCrystals(data, scene().Find<WindowsForBattle>(), debafPrice)) return;
    DebafReset();
}

void GameManager::DebafReset() {
    // While the countdown is active, the timer's next Update finds debaf at 1, hides the offers,
    // saves and restores the full wait.
    if (HeartsTimer* timer = scene().Find<HeartsTimer>()) timer->msToWait = 0;
    // Must come before UpdateWindowsHP, which would otherwise still work with the reduced maximum.
    data.debaf = 1;
    if (Player* player = scene().Find<Player>()) player->PlayerMaxHPCount();
    UpdateWindowsHP();
    if (WindowsForBattle* ui = scene().Find<WindowsForBattle>()) ui->RefreshMenu();
    if (auto* reminders = scene().Find<NotificationsManager>()) reminders->DeleteDebafNotification();
}

// Sold only while the continue-chance window is open; the continue closes
// it, so a second press in the same frame pays nothing.
void GameManager::BuyGameContinue(int price) {
    WindowsForBattle* ui = scene().Find<WindowsForBattle>();
    if (ui == nullptr || !ui->IsOpen(WindowsForBattle::Window::ContinueOffer)) return;
    if (!PayCrystals(data, ui, price)) return;
    ui->ContinueAfterDeath();
}

void GameManager::UpdateWindowsHP() {
    Player* player = scene().Find<Player>();
    if (player == nullptr) return;
    const bool justDied = Read(*services().prefs, keys::DebafApplied) == 1;
    // With an undebuffed maximum of 200 and a debaf of 0.75 this is 150.
    const float debuffedMax = std::nearbyint(player->playerMaxHPNoDebaf * data.debaf);
    float shownHP = data.remainingHP;
    float shownMax = debuffedMax;
    // Three cases: without a debuff the player's own maximum is shown; right after a death both
    // numbers are the reduced maximum; otherwise the remaining hit points stand against the
    // reduced maximum.
    if (data.debaf == 1)
        shownMax = player->playerMaxHP;
    else if (justDied)
        shownHP = debuffedMax;
    if (WindowsForBattle* ui = scene().Find<WindowsForBattle>()) ui->ShowEndHitPoints(shownHP, shownMax);
    // Besides showing the numbers, the method stores them, even when there are no windows.
    if (justDied) data.remainingHP = debuffedMax;
    player->playerMaxHP = debuffedMax;
}

}  // namespace krugl
