#pragma once
#include <string>

#include "battle/WindowsForBattle.h"
#include "engine/Component.h"
#include "engine/OncePerFrame.h"
#include "ui/screens/MenuPanels.h"

namespace krugl {

class GameManager;
class GameSettings;
class Player;
class Monster;
class SceneObject;
struct IntKey;

// The window manager: the window table (at most one open), the main menu
// and its bottom bar, the attention markers, the session end window, the
// continue chance after a death, the name-and-sex window and the texts
// of the HUD and the windows.
class UIManager final : public Component, public WindowsForBattle {
public:
    enum WindowIndex {
        kMenu = 0,
        kCharacter = 1,
        kInventory = 2,
        kScrolls = 3,
        kOptions = 4,
        kCampainZelenera = 5,
        kShop = 6,
        kCampainChernozem = 7,
        kWorldSelection = 8,
        kBonusPurchase = 9,
        kNameAndSex = 10,
        kContinueChance = 11,
    };
    static constexpr int kWindows = 12;
    static constexpr int kBottomBtns = 6;
    static constexpr int kMarkers = 7;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    // The window table.
    void OpenWindowAndStopInGameActivity(int winNuber);
    void CloseAllWindows();
    void ShowMenuOrContinueGameActivities();
    void ShowOrCloseMenuWindow();
    void ShowOrCloseCharacterWindow();
    void ShowOrCloseInventory();
    void ShowOrCloseShop();
    void ShowOrCloseScrollWindow();
    void ShowOrCloseOptions();
    void ShowOrCloseCampain();
    void ShowOrCloseWorldSelection();
    void ShowOrCloseBonusPurchase();
    void UpdateBonusPurchaseWindow();
    // The alfa item of the inventory: for sale, or owned.
    void AlfaItemBonusSwapBtnAfterBuying();
    void CheckScreamers();
    void ShowMarker(int slot);
    void HideMarker(int slot);
    // The map of a world, opened in the table's place for that world.
    void ShowMapWorld(int world);
    // A world card of the world selection: that world's map, once its
    // road is open.
    void ChooseWorld(int world);
    // The map of the current world, as it stands now.
    void DrawMap();

    // The name and the sex.
    void ShowOrCloseChangeNameAndSex();
    void SetName();
    // The window's "Готово": what is typed is kept before it closes.
    void NameDone();
    void SetSexHe();
    void SetSexShe();
    static bool NameAllowed(const std::string& name);

    // The end of a stage and the chance to go on after a death.
    void ShowOrCloseSessionEndWindow();
    void ChanceToContinueAfterDeath();
    void CloseContinueChance();
    void GameContinues();
    // Something may have opened the next stage: "Дальше" follows the end
    // window's own rules again while it is open.
    void ReopenNextStage();

    // What the battle asks of the windows.
    bool IsOpen(Window window) const override;
    void SessionEndComing() override;
    void ShowSessionEnd() override;
    void OfferToContinue() override;
    void ContinueAfterDeath() override;
    void ShowFirstDeath() override;
    void ShowFirstAnswerHint() override;
    void HeartsRefilled(bool nextStageOpen) override;
    void LockNextStage() override;
    void RefreshHud() override;
    void RefreshMenu() override;
    void RefreshPortrait() override;
    void ShowHearts(int hearts) override;
    void ShowEndHitPoints(float hitPoints, float maxHitPoints) override;
    void ShowCrystals(int crystals) override;
    void TellNoCrystals() override;
    void TellNoCroogls() override;
    void ShowCrystalOffer() override;
    void CloseCrystalOffer() override;
    void RefreshBuffIndicators() override;
    void RefreshCharacter() override;

    // The notices.
    void NotificationNoCroogls();
    void CloseNotificationNoCroogls();
    // Every purchase paid in crystals that finds too few; its shop button
    // shows unless the shop or the continue offer is open.
    void NotificationNoManna();
    void CloseNotificationNoManna();
    void NoMannaGoToShop();
    void NotificationCrooglsForCry();

    // The menu's panels: each button opens its panel, or closes it.
    void CampainAnim();
    void FastRunAnim();
    void MygAnim();
    void UberAnim();
    // Every panel shut at once, without sliding.
    void ResAni();
    void CloseMenuPanels();
    // The campaign panel's button: the panels shut, the map opens.
    void CampainPanelToMap();

    // Texts of the HUD and the windows.
    void updateParameters();
    void updateParametersMenu();
    void CrooglsInRus();
    // The menu's croogl count with its word.
    void WriteMenuCroogls();
    void updateStatistics();
    void updateInGameParameters();
    void HeartsUpdateMenuWindow();
    void HeartsUpdateEndWindow();
    // The hearts are full again: the menu's and the end window's icons.
    void FullHeartIcons();
    void SetPlayerUIImage();

    SceneObject* Windows[kWindows] = {};
    bool windowActive[kWindows] = {};
    SceneObject* sessionEndWindow = nullptr;
    bool endWindow = false;  // the session end window is shown
    bool endWinComing = false;
    SceneObject* bottomBtns[kBottomBtns] = {};
    float bottomBtnColorOne = 1.0f, bottomBtnColorTwo = 0.84f, bottomBtnColorThree = 0.35f;
    SceneObject* menuScreamer[kMarkers] = {};
    SceneObject* aboutScreamer = nullptr;
    SceneObject* statsScreamer = nullptr;
    SceneObject* firstBlockScreamer = nullptr;
    std::string _stringCroogls;

    SceneObject* again = nullptr;
    SceneObject* goNext = nullptr;
    SceneObject* btnDoubleCrooglsForAd = nullptr;
    SceneObject* btnContinueWatchAd = nullptr;
    SceneObject* btnContinueBuy = nullptr;
    SceneObject* manaInGameText = nullptr;
    SceneObject* crooglsInMenuText = nullptr;
    SceneObject* playerHPWinDefeatText = nullptr;
    SceneObject* heartIcons[3] = {};
    MenuAnimator uiAnimator;

private:
    void BindButtons();
    void OpenNotice(const char* notice);
    void BindWindowButtons();
    void FindWindows();
    void Highlight(int bottomBtn);
    void ClearMarkerOnOpen(int slot, const IntKey& marker);
    void CampainMarkers();
    bool CloseIfOpen(int window);
    // The debuff as "-30%" and its row, shown while the debuff lasts.
    void WritePenaltyText(const char* text, const char* row);
    void ShowComboButton();
    void GateNextStage();
    void SetStageBanner();
    void ChernozemOnlyByItsRoad();
    void ShowBottomBar(bool shown);
    void ShowMenuBackground(bool shown);
    void FootSteps(bool playing);
    struct NameFieldLook {
        std::string text;
        float alpha;
    };
    bool NameFieldShown() const;
    NameFieldLook NameFieldNow() const;
    void UpdateNameField();
    bool ApplyTypedName();
    void SetSex(int sex);
    void ShowSexChoice();
    void BindPanelButtons();
    void TogglePanel(int panel);
    void OnPanelOpening(int panel);
    void WriteCampainPanel();
    void WriteFastRunPanel();
    void WriteAchievements();

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    Player* player = nullptr;
    Monster* monster = nullptr;
    SceneObject* bottomBar_ = nullptr;
    SceneObject* menuBackground_ = nullptr;
    SceneObject* nameInput_ = nullptr;      // the entry field
    SceneObject* nameInputText_ = nullptr;  // what it shows
    OncePerFrame panelPress_[kMenuPanels];
    int panelReset_[kMenuPanels] = {-1, -1, -1, -1};  // the pending timed reset of each
};

}  // namespace krugl
