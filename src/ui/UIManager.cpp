#include "ui/UIManager.h"

#include <functional>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/LvlSelect.h"
#include "ui/WorldNames.h"
#include "ui/Worlds.h"
#include "ui/AudioManager.h"
#include "ui/BtnSound.h"

namespace krugl {
namespace {

constexpr const char* kWindowNames[] = {"EndWindow", "ContinueWindow", "FirstDeathWindow"};
constexpr float kFirstDeathCloseDelay = 0.4f;
constexpr int kReplayScore = 59;
constexpr int kLastStage = 35;
constexpr Color kReplayTint{0.34f, 1, 0, 1};
constexpr const char* kPhrases[] = {"Второй шанс!", "Снова в бой!!", "Никогда не сдавайся!", "Только вперёд!"};
constexpr const char* kMasterPhrase = "Мастер Джедай!";

}  // namespace

// Found at creation: the debuff timer, which starts first, may already
// ask for the avatar's look.
void UIManager::Awake() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    player = scene().Find<Player>();
    monster = scene().Find<Monster>();
    for (int i = 0; i < 3; ++i) heartIcons[i] = scene().FindObject("Heart" + std::to_string(i));
    // The light phase moves on at this load's start when the option is on.
    gameSettings->dayNightEnabled = gameManager->data.dayNight == 1;
}

void UIManager::Start() {
    again = scene().FindObject("AgainButton");
    goNext = scene().FindObject("NextButton");
    manaInGameText = scene().FindObject("CrystalText");
    playerHPWinDefeatText = scene().FindObject("EndHpText");
    if (manaInGameText && manaInGameText->text) manaInGameText->text->text = std::to_string(gameManager->data.mana);
    if (SceneObject* croogls = scene().FindObject("CrooglText"); croogls && croogls->text)
        croogls->text->text = std::to_string(gameManager->data.croogls);
    CloseAllWindows();
    ShowComboButton();
    SetStageBanner();
    // The menu is not in the game yet: every scene opens on its battle, so
    // a stage is entered in every run.
    gameSettings->gameSessionStarted = true;
    gameSettings->gameStartedOnce = true;
    BindButtons();
}

// The world's name and the stage within it, or the FastRun.
void UIManager::SetStageBanner() {
    const int world = Read(*services().prefs, keys::WorldNumber);
    const bool fastRun = gameSettings->gameType == 1;
    SetText(scene().FindObject("StageBannerWorld"), world == 0 || world == 1 ? kWorldNames[world] : "");
    SetText(scene().FindObject("StageBannerTitle"),
            fastRun ? "Быстрый забег" : "Этап " + std::to_string(gameSettings->stageNumber % LvlSelect::kWorldStages + 1));
}

// The windows' buttons click as every button of the game does.
// The combo button is there from the start and usable once its campaign
// block is active.
void UIManager::ShowComboButton() {
    SceneObject* combo = scene().FindObject("ComboButton");
    if (!combo) return;
    combo->active = true;
    combo->button->interactable = Read(*services().prefs, keys::Block(0, 0, 2)) == 1;
}

void UIManager::BindButtons() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using Act = std::function<void()>;
    using IntAct = std::function<void(int)>;
    actions.Add("UIManager.Again", BtnSound::Clicking(click, Act([this] { Again(); })));
    actions.Add("UIManager.ShowOrCloseCampain", BtnSound::Clicking(click, Act([this] { ShowOrCloseCampain(); })));
    actions.AddWithInt("UIManager.ShowMapWorld",
                       BtnSound::Clicking(click, IntAct([this](int world) { ShowMapWorld(world); })));
    actions.Add("UIManager.CloseContinueChance", BtnSound::Clicking(click, Act([this] { CloseContinueChance(); })));
    actions.Add("UIManager.CloseFirstDeath", BtnSound::Clicking(click, Act([this] { CloseFirstDeath(); })));
    actions.Add("GameManager.HeartsBuyMana", BtnSound::Clicking(click, Act([this] { gameManager->HeartsBuyMana(); })));
    actions.AddWithInt("GameManager.BuyGameContinue",
                       BtnSound::Clicking(click, IntAct([this](int price) { gameManager->BuyGameContinue(price); })));
}

void UIManager::CloseAllWindows() {
    for (const char* name : kWindowNames)
        if (SceneObject* w = scene().FindObject(name)) w->active = false;
    endWindow = false;
    windowActive[kContinueChance] = false;
}

void UIManager::Open(const char* window) {
    CloseAllWindows();
    if (SceneObject* w = scene().FindObject(window)) {
        w->active = true;
        if (w->animator) w->animator->Play("Show");
    }
    if (auto* audio = scene().Find<AudioManager>()) audio->Stop("Шаги трава");
}

void UIManager::ShowOrCloseSessionEndWindow() {
    if (endWindow) return;
    Open("EndWindow");
    gameSettings->gameSessionStarted = false;
    gameSettings->gameSessionPaused = true;
    gameManager->SessionResult();
    GateNextStage();
    endWindow = true;
    if (auto* save = scene().Find<SaveManager>()) save->Save();
}

// A stage played below 60 is better replayed than left behind; the last
// stage of the map and a FastRun have no next stage.
void UIManager::GateNextStage() {
    const int stage = gameSettings->stageNumber;
    const int best = Read(*services().prefs, keys::StageScore(gameSettings->difLvl, stage));
    if (best <= kReplayScore) {
        SetUsable(goNext, false);
        if (again && again->button) again->button->color = kReplayTint;
    }
    if (gameSettings->gameType != 0) SetUsable(goNext, false);
    if (stage >= kLastStage) gameManager->NextStageBtnDisable();
}

void UIManager::ChanceToContinueAfterDeath() {
    Open("ContinueWindow");
    windowActive[kContinueChance] = true;
    gameSettings->gameSessionPaused = true;
}

void UIManager::GameContinues() {
    if (!windowActive[kContinueChance]) return;
    CloseAllWindows();
    gameManager->HeartsActivating();
    player->PlayerMaxHPCount();
    gameManager->timeLeft = 14;
    monster->ShowPanel(monster->engaged);
    endWinComing = false;
    gameSettings->gameSessionPaused = false;
    if (player->figure->animator) player->figure->animator->SetBool("Slayed", false);
    const int deaths = player->currentGameDeathsCount;
    gameManager->SendMessageToChat(deaths >= 1 && deaths <= 4 ? kPhrases[deaths - 1] : kMasterPhrase);
    player->HPUpVFX();
    player->CanHitAfterChance();
}

void UIManager::CloseContinueChance() {
    if (!windowActive[kContinueChance]) return;
    CloseAllWindows();
    gameSettings->gameSessionPaused = false;
    gameManager->HeartsActivating();
    ShowOrCloseSessionEndWindow();
}

void UIManager::ShowFirstDeath() {
    Open("FirstDeathWindow");
    firstDeathClosing_ = false;
}

// The first death's scene closes once, however often its button is hit.
void UIManager::CloseFirstDeath() {
    if (firstDeathClosing_) return;
    firstDeathClosing_ = true;
    scene().sequences().Start(this).Wait(kFirstDeathCloseDelay).Then([this] {
        CloseAllWindows();
        gameSettings->gameSessionPaused = false;
        Prefs& prefs = *services().prefs;
        Write(prefs, keys::PlayerDeathsCount, Read(prefs, keys::PlayerDeathsCount) + 1);
        gameManager->HeartsActivating();
        ShowOrCloseSessionEndWindow();
    });
}

void UIManager::NotificationNoManna() {
    SetText(scene().FindObject("ContinueNotice"), "Не хватает кристаллов");
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Уведомление");
}

void UIManager::updateParametersMenu() {
    if (SceneObject* croogls = scene().FindObject("CrooglText"); croogls && croogls->text)
        croogls->text->text = std::to_string(gameManager->data.croogls);
    if (manaInGameText && manaInGameText->text) manaInGameText->text->text = std::to_string(gameManager->data.mana);
}

// While the debuff runs the character looks a little pale.
void UIManager::SetPlayerUIImage() {
    if (!player || !player->figure) return;
    const bool debuffed = gameManager->data.debaf < 1;
    player->figure->tint = debuffed ? Color::Rgb(200, 200, 215) : Color{1, 1, 1, 1};
}

// Shown until the first right answer, which plays its ending.
void UIManager::ShowFirstAnswerHint() {
    SceneObject* hint = scene().FindObject("FirstAnswerScreamer");
    if (!hint) return;
    hint->active = true;
    if (hint->animator) hint->animator->Play("Show");
}

void UIManager::Again() { scene().RequestLoad("Game"); }

// The map lies over whatever is open; closing it goes back there.
void UIManager::ShowOrCloseCampain() {
    SceneObject* map = scene().FindObject("CampaignWindow");
    if (map == nullptr) return;
    if (map->active) {
        map->active = false;
        if (!endWindow && !windowActive[kContinueChance]) gameSettings->gameSessionPaused = false;
        return;
    }
    map->active = true;
    if (map->animator) map->animator->Play("Show");
    gameSettings->gameSessionPaused = true;
    if (auto* audio = scene().Find<AudioManager>()) audio->Stop("Шаги трава");
    DrawMap();
}

void UIManager::ShowMapWorld(int world) {
    Worlds* worlds = scene().Find<Worlds>();
    if (worlds == nullptr) return;
    if (world == 0) worlds->GoWorld01();
    if (world == 1) worlds->GoWorld02();
    DrawMap();
}

// The map of the current world. The world tabs show once Chernozem's road
// is open or its stages were reached.
void UIManager::DrawMap() {
    LvlSelect* lvlSelect = scene().Find<LvlSelect>();
    if (lvlSelect == nullptr) return;
    lvlSelect->ReloadCurrenDifCampainLvlProgress();
    lvlSelect->CountCampainProgress();
    const int world = Read(*services().prefs, keys::WorldNumber);
    const Worlds* worlds = scene().Find<Worlds>();
    const bool chernozemOpen = world == 1 || gameManager->data.latestStage >= LvlSelect::kWorldStages - 1 ||
                               (worlds && worlds->NextWorldOpen());
    for (const char* tab : {"MapWorldTab0", "MapWorldTab1"})
        if (SceneObject* o = scene().FindObject(tab)) o->active = chernozemOpen;
}

}  // namespace krugl

namespace krugl {

void UIManager::Update(float) {}

void UIManager::ShowMarker(int slot) {
    if (slot >= 0 && slot < kMarkers) Show(menuScreamer[slot], true);
}

void UIManager::HideMarker(int slot) {
    if (slot >= 0 && slot < kMarkers) Show(menuScreamer[slot], false);
}

void UIManager::ShowOrCloseChangeNameAndSex() {}

}  // namespace krugl
