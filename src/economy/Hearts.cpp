#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "economy/HeartsTimer.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/widgets/NumberText.h"
#include "ui/UIManager.h"

namespace krugl {
namespace {

constexpr int kFullHearts = 3;
constexpr int kNextStageScore = 80;

bool PayCrystals(Data& data, UIManager* ui, int price) {
    if (data.mana < price) {
        if (ui != nullptr) ui->NotificationNoManna();
        return false;
    }
    data.mana -= price;
    if (ui != nullptr) SetText(ui->manaInGameText, std::to_string(data.mana));
    return true;
}

}  // namespace

void GameManager::HeartsActivating() {
    data.hearts = kFullHearts;
    saveManager->Save();
    UIManager* ui = scene().Find<UIManager>();
    if (Player* player = scene().Find<Player>()) player->RefreshHearts();
    if (ui == nullptr) return;
    SetUsable(ui->again, true);
    const int stageScore = Read(*services().prefs, keys::StageScore(gameSettings->difLvl, gameSettings->stageNumber));
    if (gameSettings->gameType == 0 && stageScore >= kNextStageScore) SetUsable(ui->goNext, true);
    ui->WriteMenuCroogls();
    ui->FullHeartIcons();
}

// Without a debuff there is nothing to sell; this also keeps a second
// press in the same frame from paying again.
void GameManager::HeartsBuyMana() {
    if (data.debaf == 1) return;
    if (!PayCrystals(data, scene().Find<UIManager>(), debafPrice)) return;
    DebafReset();
}

void GameManager::DebafReset() {
    if (HeartsTimer* timer = scene().Find<HeartsTimer>()) timer->msToWait = 0;
    data.debaf = 1;
    if (Player* player = scene().Find<Player>()) player->PlayerMaxHPCount();
    UpdateWindowsHP();
    if (UIManager* ui = scene().Find<UIManager>()) ui->updateParametersMenu();
}

// Sold only while the continue-chance window is open; the continue closes
// it, so a second press in the same frame pays nothing.
void GameManager::BuyGameContinue(int price) {
    UIManager* ui = scene().Find<UIManager>();
    if (ui == nullptr || !ui->windowActive[UIManager::kContinueChance]) return;
    if (!PayCrystals(data, ui, price)) return;
    ui->GameContinues();
}

void GameManager::UpdateWindowsHP() {
    Player* player = scene().Find<Player>();
    if (player == nullptr) return;
    const bool justDied = Read(*services().prefs, keys::DebafApplied) == 1;
    const float debuffedMax = std::nearbyint(player->playerMaxHPNoDebaf * data.debaf);
    float shownHP = data.remainingHP;
    float shownMax = debuffedMax;
    if (data.debaf == 1)
        shownMax = player->playerMaxHP;
    else if (justDied)
        shownHP = debuffedMax;
    if (UIManager* ui = scene().Find<UIManager>())
        SetText(ui->playerHPWinDefeatText, PlainNumberText(shownHP) + " / " + PlainNumberText(shownMax) + " ед здоровья");
    if (justDied) data.remainingHP = debuffedMax;
    player->playerMaxHP = debuffedMax;
}

}  // namespace krugl
