/*
 * Runs a table of windows, at most one of them flagged open, and ties it to the battle's pause. A
 * ShowOrClose method typically tries CloseIfOpen, then refreshes its contents and goes through
 * OpenWindowAndStopInGameActivity; closing goes through ShowMenuOrContinueGameActivities. Both
 * decide by windowActive, endWindow and gameSessionStarted, so these must be up to date before
 * either is called. Highlight has to follow the opening, because opening paints the bottom buttons
 * white again.
 */
#include "ui/UIManager.h"

#include <functional>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "economy/BaffTimers.h"
#include "economy/CampainBlocks.h"
#include "economy/PlayerLevels.h"
#include "economy/Shopping.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/LvlSelect.h"
#include "ui/OptionsToggles.h"
#include "ui/WindowNames.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/scenery/Worlds.h"
#include "ui/screens/AboutPages.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BattleWindows.h"
#include "ui/screens/MenuWindow.h"
#include "ui/screens/NameWindow.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/screens/TableWindows.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr const char* kFootSteps = "Шаги трава";
constexpr Color kWhite{1, 1, 1, 1};
// Windows that show the bottom bar: the menu and what it leads to.
constexpr int kLastBarWindow = UIManager::kWorldSelection;

}  // namespace

// Found at creation: the debuff timer, which starts first, may already
// ask for the avatar's look.
void UIManager::Awake() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    player = scene().Find<Player>();
    monster = scene().Find<Monster>();
    for (int i = 0; i < 3; ++i) heartIcons[i] = scene().FindObject(HeartName(i));
    FindWindows();
}

// The arrays are filled by position: entry i of kTableWindowNames must be the window with
// WindowIndex value i, so a new window needs its name and its enum value at the same place. The
// session end window is kept outside the table; CloseAllWindows does not hide it, and endWindow
// tracks it instead.
void UIManager::FindWindows() {
    for (int i = 0; i < kWindows; ++i) Windows[i] = scene().FindObject(kTableWindowNames[i]);
    sessionEndWindow = scene().FindObject(kEndWindow);
    for (int i = 0; i < kBottomBtns; ++i) bottomBtns[i] = scene().FindObject(BottomBtnName(i));
    for (int i = 0; i < kMarkers; ++i) menuScreamer[i] = scene().FindObject(kMarkerNames[i]);
    statsScreamer = scene().FindObject(kStatsMarker);
    aboutScreamer = scene().FindObject(kAboutMarker);
    firstBlockScreamer = scene().FindObject(kFirstBlockMarker);
    bottomBar_ = scene().FindObject(kBottomBar);
    menuBackground_ = scene().FindObject(kMenuBackground);
    nameInput_ = scene().FindObject(kNameInput);
    nameInputText_ = scene().FindObject(kNameInputText);
    again = scene().FindObject(kAgainButton);
    goNext = scene().FindObject(kNextButton);
    btnDoubleCrooglsForAd = scene().FindObject(kDoubleCrooglsButton);
    btnContinueWatchAd = scene().FindObject(kContinueAdButton);
    btnContinueBuy = scene().FindObject(kContinueBuyButton);
    manaInGameText = scene().FindObject(kCrystalText);
    crooglsInMenuText = scene().FindObject(kMenuCrooglText);
    playerHPWinDefeatText = scene().FindObject(kEndHpText);
}

void UIManager::Start() {
    Prefs& prefs = *services().prefs;
    if (!prefs.HasKey(keys::ScrollsProgress.name)) Write(prefs, keys::ScrollsProgress, 0);
    const std::string name = Read(prefs, keys::PlayerName);
    SetText(scene().FindObject(kCharNameText), name);
    SetText(scene().FindObject(kMenuNameText), name);
    updateParameters();
    updateInGameParameters();
    CloseAllWindows();
    ShowComboButton();
    BindButtons();
    BindWindowButtons();
    BindPanelButtons();
    // Enter in the name field confirms the name typed, as its button does.
    if (nameInput_ && nameInput_->input)
        nameInput_->input->onSubmit = [this](const std::string&) { SetName(); };
    // The menu opens only when no session has started and FirstGameStart is 1; a session already
    // under way, or another value of the key, gets the stage banner instead.
    if (!gameSettings->gameSessionStarted && Read(prefs, keys::FirstGameStart) == 1) ShowOrCloseMenuWindow();
    else SetStageBanner();
    CheckScreamers();
}

void UIManager::Update(float) { UpdateNameField(); }

void UIManager::BindButtons() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using Act = std::function<void()>;
    using IntAct = std::function<void(int)>;
    const std::pair<const char*, Act> plain[] = {
        {"UIManager.CloseContinueChance", [this] { CloseContinueChance(); }},
        {"GameManager.HeartsBuyMana", [this] { gameManager->HeartsBuyMana(); }},
    };
    for (const auto& [name, act] : plain) actions.Add(name, BtnSound::Clicking(click, act));
    actions.AddWithInt("UIManager.ChooseWorld", BtnSound::Clicking(click, IntAct([this](int w) { ChooseWorld(w); })));
    actions.AddWithInt("UIManager.ShowMapWorld", BtnSound::Clicking(click, IntAct([this](int w) { ShowMapWorld(w); })));
    actions.AddWithInt("GameManager.BuyGameContinue",
                       BtnSound::Clicking(click, IntAct([this](int price) { gameManager->BuyGameContinue(price); })));
}

void UIManager::BindWindowButtons() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using Act = std::function<void()>;
    const std::pair<const char*, Act> openers[] = {
        {"UIManager.ShowOrCloseMenuWindow", [this] { ShowOrCloseMenuWindow(); }},
        {"UIManager.ShowOrCloseCharacterWindow", [this] { ShowOrCloseCharacterWindow(); }},
        {"UIManager.ShowOrCloseInventory", [this] { ShowOrCloseInventory(); }},
        {"UIManager.ShowOrCloseShop", [this] { ShowOrCloseShop(); }},
        {"UIManager.ShowOrCloseScrollWindow", [this] { ShowOrCloseScrollWindow(); }},
        {"UIManager.ShowOrCloseOptions", [this] { ShowOrCloseOptions(); }},
        {"UIManager.ShowOrCloseCampain", [this] { ShowOrCloseCampain(); }},
        {"UIManager.ShowOrCloseWorldSelection", [this] { ShowOrCloseWorldSelection(); }},
        {"UIManager.ShowOrCloseBonusPurchase", [this] { ShowOrCloseBonusPurchase(); }},
        {"UIManager.ShowOrCloseChangeNameAndSex", [this] { ShowOrCloseChangeNameAndSex(); }},
        {"UIManager.SetName", [this] { SetName(); }},
        {"UIManager.NameDone", [this] { NameDone(); }},
        {"UIManager.SetSexHe", [this] { SetSexHe(); }},
        {"UIManager.SetSexShe", [this] { SetSexShe(); }},
        {"UIManager.CloseNotificationNoCroogls", [this] { CloseNotificationNoCroogls(); }},
        {"UIManager.CloseNotificationNoManna", [this] { CloseNotificationNoManna(); }},
        {"UIManager.NoMannaGoToShop", [this] { NoMannaGoToShop(); }},
    };
    for (const auto& [name, act] : openers) actions.Add(name, BtnSound::Clicking(click, act));
}

// Brings the table back to no open window: flags cleared, bar and background hidden, bottom
// buttons white. It does not itself resume a paused battle or clear endWindow; that is left to the
// callers. Since it drops windowActive, a test for an open window must come before it.
void UIManager::CloseAllWindows() {
    if (auto* blocks = scene().Find<CampainBlocks>()) blocks->HideAllBlocks();
    for (SceneObject* button : bottomBtns)
        if (button && button->button) button->button->color = kWhite;
    for (int i = 0; i < kWindows; ++i) {
        windowActive[i] = false;
        Show(Windows[i], false);
    }
    ShowBottomBar(false);
    ShowMenuBackground(false);
}

void UIManager::ShowBottomBar(bool shown) { Show(bottomBar_, shown); }

void UIManager::ShowMenuBackground(bool shown) { Show(menuBackground_, shown); }

// The footsteps flag stays as it is: the walk goes on under a window.
void UIManager::FootSteps(bool playing) {
    if (player == nullptr || !player->footStepsPlaying) return;
    AudioManager* audio = scene().Find<AudioManager>();
    if (playing) audio->Play(kFootSteps);
    else audio->Stop(kFootSteps);
}

// While the chance to go on after a death is offered, it is answered
// first: nothing else opens over it, so its refusal always ends the stage.
void UIManager::OpenWindowAndStopInGameActivity(int winNuber) {
    // An index outside 0 to 11 is ignored. Like the refusal below, this gives the caller no sign,
    // so code that depends on the window having opened rereads windowActive, as
    // ShowOrCloseChangeNameAndSex does.
    if (winNuber < 0 || winNuber >= kWindows) return;
    if (windowActive[kContinueChance] && winNuber != kContinueChance) return;
    CloseAllWindows();
    if (gameSettings->gameSessionStarted) gameSettings->Pause(GameSettings::kPauseWindow);
    FootSteps(false);
    windowActive[winNuber] = true;
    SceneObject* window = Windows[winNuber];
    Show(window, true);
    // The panel is looked up by a name derived from the window's own; a missing window, panel or
    // animator just skips the opening animation.
    if (SceneObject* panel = window ? scene().FindObject(WindowPanelName(window->name)) : nullptr; panel && panel->animator)
        panel->animator->Play("Show");
    // With kLastBarWindow at 8 the bar shows for windows 0 to 8 and stays hidden for 9 to 11, so
    // the order of WindowIndex matters.
    ShowBottomBar(winNuber <= kLastBarWindow);
    // Out of a battle the windows are the menu's, on its own ground.
    ShowMenuBackground(!gameSettings->gameSessionStarted && !endWindow);
}

// The way out of a table window to whatever lies beneath it. With the session end window up,
// nothing is opened in the table's place; in a battle the HUD texts are refreshed and the window's
// pause is lifted; otherwise the menu is put back. An open continue chance blocks all of this.
void UIManager::ShowMenuOrContinueGameActivities() {
    if (windowActive[kContinueChance]) return;
    CloseAllWindows();
    if (!endWindow) {
        scene().time().timeScale = 1;
        if (gameSettings->gameSessionStarted) {
            updateInGameParameters();
        } else {
            updateParametersMenu();
            WritePenaltyText(kDebafText, kDebafTextRow);
            // The menu is flagged and shown directly, not through OpenWindowAndStopInGameActivity,
            // so its panel does not replay the Show animation.
            windowActive[kMenu] = true;
            Show(Windows[kMenu], true);
            ShowBottomBar(true);
            ShowMenuBackground(true);
            Highlight(0);
        }
    }
    if (!gameSettings->PausedFor(GameSettings::kPauseWindow)) return;
    gameSettings->Resume(GameSettings::kPauseWindow);
    // Only the window's own pause was lifted above. If the session is still paused, another reason
    // holds it, and both the footsteps and a waiting end window stay back.
    if (gameSettings->gameSessionPaused) return;
    FootSteps(true);
    if (endWinComing) ShowOrCloseSessionEndWindow();
}

// Takes a bottom button's index, which differs from the window's: the shop is window 6 but button
// 3, the scrolls are window 3 but button 4. It only paints; the previous highlight is wiped by
// CloseAllWindows. An index outside 0 to 5 does nothing.
void UIManager::Highlight(int bottomBtn) {
    SceneObject* button = bottomBtn >= 0 && bottomBtn < kBottomBtns ? bottomBtns[bottomBtn] : nullptr;
    if (button && button->button)
        button->button->color = {bottomBtnColorOne, bottomBtnColorTwo, bottomBtnColorThree, 1};
}

// A marker waiting for its window goes once the window is opened.
void UIManager::ClearMarkerOnOpen(int slot, const IntKey& marker) {
    Prefs& prefs = *services().prefs;
    // A marker's key is 1 while it waits and 2 once its window has been opened. Any value but 1
    // leaves here, so a marker not yet raised is not written off as seen. CheckScreamers shows
    // markers at 1 alone, so one at 2 is not brought back by the next Start.
    if (Read(prefs, marker) != 1) return;
    HideMarker(slot);
    Write(prefs, marker, 2);
}

void UIManager::ShowMarker(int slot) {
    if (slot >= 0 && slot < kMarkers) Show(menuScreamer[slot], true);
}

void UIManager::HideMarker(int slot) {
    if (slot >= 0 && slot < kMarkers) Show(menuScreamer[slot], false);
}

void UIManager::CheckScreamers() {
    const Prefs& prefs = *services().prefs;
    // The position in this array is the marker's slot and must agree with the slots passed to
    // ClearMarkerOnOpen: 0 character, 1 scrolls, 2 shop, 3 options.
    const IntKey* keysBySlot[] = {&keys::CharWin, &keys::ScrollsWin, &keys::ShopWin, &keys::OptionsWin};
    for (int slot = 0; slot < 4; ++slot)
        if (Read(prefs, *keysBySlot[slot]) == 1) ShowMarker(slot);
}

// The closing step when the window is open; false when it is to open.
bool UIManager::CloseIfOpen(int window) {
    if (!windowActive[window]) return false;
    ShowMenuOrContinueGameActivities();
    return true;
}

void UIManager::ShowOrCloseMenuWindow() {
    scene().time().timeScale = 1;
    // An open menu is not closed, having no window beneath it; asking for it again just shuts its
    // panels.
    if (windowActive[kMenu]) CloseMenuPanels();
    if (windowActive[kMenu] || windowActive[kContinueChance]) return;
    if (endWindow) {
        endWindow = false;
        Show(sessionEndWindow, false);
    }
    WritePenaltyText(kDebafText, kDebafTextRow);
    RefreshBuffIndicators();
    SetPlayerUIImage();
    updateParametersMenu();
    // The session ends here: nothing of it stays paused, and what it
    // earned so far (the loot shown in the menu) is saved.
    const bool leftBattle = gameSettings->gameSessionStarted;
    // Both endWindow and gameSessionStarted have to be false before the menu opens: otherwise
    // OpenWindowAndStopInGameActivity would pause the session being left, or keep the menu
    // background hidden. The old value is remembered in leftBattle, so the save is made only when
    // a battle was really left.
    gameSettings->gameSessionStarted = false;
    gameSettings->ResumeAll();
    if (leftBattle)
        if (auto* save = scene().Find<SaveManager>()) save->Save();
    OpenWindowAndStopInGameActivity(kMenu);
    Highlight(0);
    ClearMarkerOnOpen(6, keys::MenuWin);
    Show(scene().FindObject(kMenuUpgradesButton), Read(*services().prefs, keys::PlayerUpgrades) != 0);
}

void UIManager::ShowOrCloseCharacterWindow() {
    if (CloseIfOpen(kCharacter)) return;
    SetPlayerUIImage();
    updateParameters();
    updateStatistics();
    OpenWindowAndStopInGameActivity(kCharacter);
    Highlight(1);
    ClearMarkerOnOpen(0, keys::CharWin);
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::ShowPlusStatsScreamer) == 0) {
        Show(statsScreamer, true);
        Write(prefs, keys::ShowPlusStatsScreamer, 1);
    }
}

void UIManager::ShowOrCloseInventory() {
    // Runs before the close test, so the alfa item is brought up to date on closing as well as on
    // opening.
    AlfaItemBonusSwapBtnAfterBuying();
    if (CloseIfOpen(kInventory)) return;
    OpenWindowAndStopInGameActivity(kInventory);
    Highlight(2);
}

void UIManager::ShowOrCloseShop() {
    if (CloseIfOpen(kShop)) return;
    SetText(scene().FindObject(kShopCrystalText), std::to_string(gameManager->data.mana) + " кри");
    if (auto* potions = scene().Find<BaffTimers>()) potions->UpdateBaffsStreights();
    // Exactly one of the two is asked to show: at level 9 the placeholder, from level 10 the
    // potions panel.
    const bool potionsOpen = gameManager->data.playerLvl >= 10;
    Show(scene().FindObject(kShopPotionsPlaceholder), !potionsOpen);
    Show(scene().FindObject(kShopPotionsPanel), potionsOpen);
    OpenWindowAndStopInGameActivity(kShop);
    Highlight(3);
    ClearMarkerOnOpen(2, keys::ShopWin);
}

void UIManager::ShowOrCloseScrollWindow() {
    if (CloseIfOpen(kScrolls)) return;
    if (auto* levels = scene().Find<PlayerLevels>()) levels->ScrollsStatus();
    OpenWindowAndStopInGameActivity(kScrolls);
    Highlight(4);
    ClearMarkerOnOpen(1, keys::ScrollsWin);
}

void UIManager::ShowOrCloseOptions() {
    if (CloseIfOpen(kOptions)) return;
    OpenWindowAndStopInGameActivity(kOptions);
    if (OptionsToggles* toggles = scene().Find<OptionsToggles>()) toggles->OptionsTogglesUpdate();
    Highlight(5);
    ClearMarkerOnOpen(3, keys::OptionsWin);
}

void UIManager::ShowOrCloseWorldSelection() {
    if (CloseIfOpen(kWorldSelection)) return;
    const Worlds* worlds = scene().Find<Worlds>();
    const bool chernozemOpen = worlds && worlds->NextWorldOpen();
    SetUsable(scene().FindObject(WorldCardName(1)), chernozemOpen);
    Show(scene().FindObject(WorldCardLockName(1)), !chernozemOpen);
    OpenWindowAndStopInGameActivity(kWorldSelection);
    Highlight(0);
}

void UIManager::ShowOrCloseBonusPurchase() {
    if (CloseIfOpen(kBonusPurchase)) return;
    UpdateBonusPurchaseWindow();
    OpenWindowAndStopInGameActivity(kBonusPurchase);
}

void UIManager::UpdateBonusPurchaseWindow() {
    if (auto* shopping = scene().Find<Shopping>()) shopping->UpdateBonusPurchaseWindow();
}

void UIManager::AlfaItemBonusSwapBtnAfterBuying() {
    if (auto* shopping = scene().Find<Shopping>()) shopping->AlfaItemBonusSwapBtnAfterBuying();
}

void UIManager::ShowOrCloseCampain() {
    // Has to come before the world number is read, because it may send the player back to the
    // first world, and the number chooses which window opens or closes.
    ChernozemOnlyByItsRoad();
    int world = Read(*services().prefs, keys::WorldNumber);
    // A number other than 0 or 1, say 2, is logged and falls back to the menu's window.
    int window = world == 0 ? kCampainZelenera : world == 1 ? kCampainChernozem : kMenu;
    if (world != 0 && world != 1) services().log->Debug("Нет такого Мира");
    if (CloseIfOpen(window)) return;
    CampainMarkers();
    OpenWindowAndStopInGameActivity(window);
    Highlight(0);
    DrawMap();
    if (auto* toggles = scene().Find<OptionsToggles>()) toggles->CampainToggleUpdate();
}

// The campaign's about page waits to be read once the first block is
// bought; until then the first block is pointed at.
void UIManager::CampainMarkers() {
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::AboutCampainScreamer) == 1) Show(aboutScreamer, true);
    if (Read(prefs, keys::FirstBlockBought) != 0) return;
    // A bought first block is noticed here, when the map opens. While Block(0, 0, 0) is 0 the
    // first block's marker shows; once it is not, both FirstBlockBought and AboutCampainScreamer
    // become 1. Later calls end at the test above, showing the about marker as long as its key is
    // still 1.
    if (Read(prefs, keys::Block(0, 0, 0)) != 0) {
        Write(prefs, keys::FirstBlockBought, 1);
        Show(aboutScreamer, true);
        Write(prefs, keys::AboutCampainScreamer, 1);
    } else {
        Show(firstBlockScreamer, true);
    }
}

// A FastRun may have played Chernozem before its road is open; its map
// waits for the road all the same.
void UIManager::ChernozemOnlyByItsRoad() {
    Worlds* worlds = scene().Find<Worlds>();
    if (worlds && Read(*services().prefs, keys::WorldNumber) == 1 && !worlds->NextWorldOpen()) worlds->GoWorld01();
}

// The world tabs of the map swap the table's map window for the other
// world's.
void UIManager::ShowMapWorld(int world) {
    Worlds* worlds = scene().Find<Worlds>();
    if (worlds == nullptr || (world != 0 && world != 1) || (world == 1 && !worlds->NextWorldOpen())) return;
    if (world == 0) worlds->GoWorld01();
    if (world == 1) worlds->GoWorld02();
    // Only the flag moves, say from 5 to 7, without going through the opening code, so the
    // animation is not replayed and the pause and highlight stay. ShowOrCloseCampain picks its
    // window by the world number; with the flag left on the old world it would take the new map
    // for closed and open it again.
    if (windowActive[kCampainZelenera] || windowActive[kCampainChernozem]) {
        windowActive[kCampainZelenera] = world == 0;
        windowActive[kCampainChernozem] = world == 1;
    }
    DrawMap();
}

void UIManager::ChooseWorld(int world) {
    Worlds* worlds = scene().Find<Worlds>();
    if (worlds == nullptr || (world == 1 && !worlds->NextWorldOpen())) return;
    if (world == 0) worlds->GoWorld01();
    else if (world == 1) worlds->GoWorld02();
    else return;
    // The world is switched first, as ShowOrCloseCampain reads the stored number to pick the map.
    ShowOrCloseCampain();
}

// The map of the current world. The world tabs show once Chernozem's road
// is open.
void UIManager::DrawMap() {
    LvlSelect* lvlSelect = scene().Find<LvlSelect>();
    if (lvlSelect == nullptr) return;
    lvlSelect->ReloadCurrenDifCampainLvlProgress();
    lvlSelect->CountCampainProgress();
    const Worlds* worlds = scene().Find<Worlds>();
    const bool chernozemOpen = worlds && worlds->NextWorldOpen();
    // The two tabs appear together or not at all, since with one open world there is nothing to
    // switch to.
    for (int world = 0; world < 2; ++world) Show(scene().FindObject(MapWorldTabName(world)), chernozemOpen);
}

}  // namespace krugl
