/*
 * Copies the player's record into the texts, hearts and portraits of the menu, character, end and
 * battle windows, and opens and closes the notices laid over them. Nothing here watches the
 * record: code that changes it has to call the matching Refresh or update method afterwards, or
 * the old values stay on screen. The Refresh methods are thin entries to the update methods, which
 * read gameManager->data afresh. gameManager has to be set before they run, and so does player for
 * the character and battle texts.
 */
#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/audio/AudioManager.h"
#include "ui/Btn.h"
#include "ui/UIManager.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BattleWindows.h"
#include "ui/screens/MenuWindow.h"
#include "ui/screens/TableWindows.h"
#include "ui/widgets/CrooglWord.h"
#include "ui/widgets/NumberText.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// she, he, she under the death penalty, he under it
constexpr const char* kPortraits[] = {"portrait_she.svg", "portrait_he.svg", "portrait_she_tired.svg",
                                      "portrait_he_tired.svg"};
// Both objects get the same picture from SetPlayerUIImage; a further portrait needs just its name
// here.
constexpr const char* kPortraitObjects[] = {kMenuPortrait, kCharPortrait};

// Hearts from the last down to the count left show empty; full ones are
// put back by the hearts refill.
void EmptyLostHearts(Scene& scene, std::string (*heartName)(int), int hearts) {
    // Icons are numbered 0 to 2. With one heart left the loop empties icons 2 and 1 and keeps 0; a
    // count below zero stops at icon 0, so no negative index reaches heartName.
    if (hearts > 2) return;
    for (int i = 2; i >= hearts && i >= 0; --i)
        if (SceneObject* icon = scene.FindObject(heartName(i)); icon && icon->sprite)
            icon->sprite->image = style::kLostHeart;
}

}  // namespace

void UIManager::updateParameters() {
    const Data& data = gameManager->data;
    SetText(scene().FindObject(kCharLevelText), std::to_string(data.playerLvl) + " уровень");
    // The current hit points come from the record but the maximum from the player component, so
    // the maximum has to be up to date there first.
    SetText(scene().FindObject(kCharHpText),
            PlainNumberText(data.remainingHP) + " / " + PlainNumberText(player->playerMaxHP) + " ед здоровья");
    SetText(scene().FindObject(kCharCrooglsText),
            std::to_string(data.croogls) + " / " + std::to_string(data.lvlPrice) + " круглов");
    SetText(scene().FindObject(kCharVitText), std::to_string(data.vitality));
    SetText(scene().FindObject(kCharIntText), std::to_string(data.intelligence));
    SetText(scene().FindObject(kCharLuckText), std::to_string(data.luck));
}

void UIManager::CrooglsInRus() { _stringCroogls = CrooglWord(gameManager->data.croogls); }

// CrooglsInRus must run first: it picks the word for the present balance and leaves it in
// _stringCroogls, where the next line reads it. Without it the number would stand beside the word
// for an older balance.
void UIManager::WriteMenuCroogls() {
    CrooglsInRus();
    SetText(crooglsInMenuText, std::to_string(gameManager->data.croogls) + " " + _stringCroogls);
}

void UIManager::updateParametersMenu() {
    const Data& data = gameManager->data;
    SetText(scene().FindObject(kMenuLevelText), std::to_string(data.playerLvl) + " уровень");
    HeartsUpdateMenuWindow();
    WriteMenuCroogls();
    SetText(scene().FindObject(kMenuCrystalText), std::to_string(data.mana));
}

void UIManager::updateStatistics() {
    const Data& data = gameManager->data;
    // Position in this list is the index given to CharStatName, so the order must match the
    // window's rows. A new statistic needs an entry here and a higher loop limit below.
    const std::string values[] = {
        std::to_string(data.crooglsReceived), std::to_string(data.rightAnswers), std::to_string(data.mobsSlayed),
        std::to_string(data.bossesSlayed),    PlainNumberText(data.damageDealt), PlainNumberText(data.damageReceived),
        std::to_string(data.comboDealt),
    };
    for (int i = 0; i < 7; ++i) SetText(scene().FindObject(CharStatName(i)), values[i]);
}

void UIManager::updateInGameParameters() {
    player->RefreshHpView();
    // The HUD balance goes through the counter instead of straight into the text. If a count is
    // running, its next step writes over what is shown here.
    if (auto* counter = scene().Find<SmoothNumbersUpdate>()) counter->ShowBalance(gameManager->data.croogls);
    SetText(manaInGameText, std::to_string(gameManager->data.mana));
    SetText(scene().FindObject(kLevelText), std::to_string(gameManager->data.playerLvl));
}

void UIManager::HeartsUpdateMenuWindow() { EmptyLostHearts(scene(), MenuHeartName, gameManager->data.hearts); }

void UIManager::HeartsUpdateEndWindow() { EmptyLostHearts(scene(), EndHeartName, gameManager->data.hearts); }

// Fills the icons of both windows whatever the record says. With fewer than three hearts the
// HeartsUpdate methods have to follow, since they empty icons and never refill them.
void UIManager::FullHeartIcons() {
    for (auto heartName : {MenuHeartName, EndHeartName})
        for (int i = 0; i < 3; ++i)
            if (SceneObject* icon = scene().FindObject(heartName(i)); icon && icon->sprite)
                icon->sprite->image = style::kFullHeart;
}

void UIManager::RefreshHud() { updateInGameParameters(); }

void UIManager::RefreshMenu() { updateParametersMenu(); }

void UIManager::RefreshPortrait() { SetPlayerUIImage(); }

// A change of the character can show in its own window, in the battle HUD and in the menu, so all
// three are rewritten together.
void UIManager::RefreshCharacter() {
    updateParameters();
    updateInGameParameters();
    updateParametersMenu();
}

// Over every window; its button closes it.
void UIManager::OpenNotice(const char* notice) {
    // The notice appears even where the panel has no animator or the scene no AudioManager; those
    // two merely add movement and sound.
    Show(scene().FindObject(notice), true);
    if (SceneObject* panel = scene().FindObject(WindowPanelName(notice)); panel && panel->animator)
        panel->animator->Play("Show");
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Уведомление");
}

void UIManager::NotificationNoCroogls() { OpenNotice(kNoCrooglsNotice); }

void UIManager::CloseNotificationNoCroogls() { Show(scene().FindObject(kNoCrooglsNotice), false); }

void UIManager::TellNoCroogls() { NotificationNoCroogls(); }

void UIManager::NotificationNoManna() {
    // The button to the shop is offered when neither the shop nor the continue-chance window is
    // open. It is decided anew at each opening, before the notice shows, so a state left from last
    // time is not seen.
    Show(scene().FindObject(kGoToShopButton), !windowActive[kShop] && !windowActive[kContinueChance]);
    OpenNotice(kNoMannaNotice);
}

void UIManager::CloseNotificationNoManna() { Show(scene().FindObject(kNoMannaNotice), false); }

void UIManager::NotificationCrooglsForCry() { OpenNotice(kCrooglsForCryNotice); }

void UIManager::ShowCrystalOffer() { NotificationCrooglsForCry(); }

void UIManager::CloseCrystalOffer() { Show(scene().FindObject(kCrooglsForCryNotice), false); }

void UIManager::RefreshBuffIndicators() {
    if (auto* btn = scene().Find<Btn>()) btn->RefreshBuffIndicators();
}

// Notices lie over every window, so this one is closed as well; otherwise it would stay on top
// after the shop call.
void UIManager::NoMannaGoToShop() {
    CloseNotificationNoManna();
    ShowOrCloseShop();
}

// Sets the three icons both ways, unlike EmptyLostHearts: with 2, icons 0 and 1 are full and icon
// 2 is lost. No refill is needed beforehand.
void UIManager::ShowHearts(int hearts) {
    for (int i = 0; i < 3; ++i)
        if (SceneObject* icon = heartIcons[i]; icon && icon->sprite)
            icon->sprite->image = i < hearts ? style::kFullHeart : style::kLostHeart;
}

void UIManager::ShowEndHitPoints(float hitPoints, float maxHitPoints) {
    SetText(playerHPWinDefeatText, PlainNumberText(hitPoints) + " / " + PlainNumberText(maxHitPoints) + " ед здоровья");
}

void UIManager::ShowCrystals(int crystals) { SetText(manaInGameText, std::to_string(crystals)); }

// While the debuff runs the character looks tired, in the windows and a
// little pale in the battle.
void UIManager::SetPlayerUIImage() {
    const Data& data = gameManager->data;
    // A debaf of 1 means no debuff; any other value counts as one.
    const bool debuffed = data.debaf != 1;
    // Index into kPortraits: 1 for sex 1, plus 2 while debuffed. Sex 1 under the debuff gives 1 +
    // 2 = 3, "portrait_he_tired.svg", so the order of that table must not change.
    const int picture = (data.sex == 1 ? 1 : 0) + (debuffed ? 2 : 0);
    for (const char* name : kPortraitObjects)
        if (SceneObject* portrait = scene().FindObject(name); portrait && portrait->sprite)
            portrait->sprite->image = kPortraits[picture];
    // The portraits are set even without a player or figure, hence the checks. The tint is written
    // in both cases, so the figure gets its full colours back at the first call after the debuff
    // ends.
    if (player && player->figure) player->figure->tint = debuffed ? Color::Rgb(200, 200, 215) : Color{1, 1, 1, 1};
}

}  // namespace krugl
