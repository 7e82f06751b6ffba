/*
 * Draws the campaign map and starts its stages or a FastRun. Start fetches the score and win keys,
 * looks up the button parts by name and registers the click actions. A redraw goes through
 * ReloadCurrenDifCampainLvlProgress in a fixed order: ResetProgressUI opens and blanks the current
 * world's buttons, SetOpenedLvls takes away what is locked or unwon, and SetStars puts the win
 * counts and colours on top. Starting a game writes the choice into GameSettings and asks for the
 * game scene, while loading_ keeps a second start out.
 */
#include "tasks/LvlSelect.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "economy/CampainBlocks.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "tasks/DifficultyChoice.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/scenery/WorldNames.h"
#include "ui/scenery/Worlds.h"
#include "ui/screens/StageMapWindow.h"

namespace krugl {
namespace {

constexpr const char* kGameScene = "Game";
constexpr const char* kFootSteps = "Шаги трава";
constexpr float kLoadDelay = 0.1f;
constexpr int kOpeningScore = 80;
// The older layout kept the second world's stages 6 positions further on.
constexpr int kOldLayoutShift = 6;

constexpr Color kWhite{1, 1, 1, 1};

// One band of win counts, from its threshold on: the colour of the button
// and its badge, the campaign level-up buffs, and the bar's fill.
struct WinBand {
    Color colour;
    float crooglBuff, mobBuff;
    // The step is about one over the width of its band: 3 to 5 wins is 2 wide and has 0.5, 10 to
    // 25 is 15 wide and has 0.066. Changing the thresholds in LvlSelect means changing these too.
    float fillBase, fillStep;  // fill = base + step x (wins - threshold)
    bool tintsBar;
};
// Indexed by the result of Band, so it needs one row for each of the kBands bands, in the same
// order.
constexpr WinBand kBandLooks[] = {
    {{1, 1, 1, 1}, 1, 1, 0, 0.33f, false},
    {{0.3f, 1, 1, 1}, 1.5f, 1.25f, 0, 0.5f, false},
    {{0, 1, 0.4f, 1}, 2, 1.5f, 0, 0.2f, false},
    {{0.9f, 0, 1, 1}, 3, 2.25f, 0, 0.066f, false},
    {{1, 0.2f, 0.3f, 1}, 5, 3.5f, 1, 0, true},
};

// Stage points per difficulty for the campaign progress, by best score.
constexpr int PointsOf(int score) { return score >= 100 ? 3 : score >= 80 ? 2 : score >= 60 ? 1 : 0; }
// 36 stages at 3 points make 108 points for each difficulty.
constexpr int kMaxPoints = LvlSelect::kStageCount * keys::kDifficultyCount * PointsOf(100);

// Reads 0 for a stage outside the map or beyond the list. The lists are empty until Start fills
// them, so an earlier read gives 0 as well.
int ReadStageKey(const Prefs& prefs, std::span<const IntKey> list, int stage) {
    if (stage < 0 || stage >= LvlSelect::kStageCount || stage >= int(list.size())) return 0;
    return Read(prefs, list[stage]);
}

// Among a button's own parts, not the whole scene: the map's 36 buttons
// are found at every scene start.
SceneObject* Descendant(const SceneObject& root, const std::string& name) {
    // Depth first: where a name occurs twice, the one met first in the tree wins. The root itself
    // is not compared.
    for (SceneObject* child : root.Children()) {
        if (child->name == name) return child;
        if (SceneObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void LvlSelect::Start() {
    // The lists must be filled before MovePassesOfOldPlayers, which reads and writes through them.
    for (int d = 0; d < keys::kDifficultyCount; ++d) {
        listDif[d] = keys::StageScoreList(d);
        listDifLvlPasses[d] = keys::StagePassList(d);
    }
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    player = scene().Find<Player>();
    FindMapObjects();
    BindActions();
    MovePassesOfOldPlayers();
}

void LvlSelect::FindMapObjects() {
    for (int i = 0; i < kStageCount; ++i) {
        lvlBtns[i] = scene().FindObject(LvlBtnName(i));
        // A stage without a button keeps null in all its part arrays, so code that looks inside a
        // part has to test it first.
        if (lvlBtns[i] == nullptr) continue;
        lvlFaces_[i] = Descendant(*lvlBtns[i], LvlBtnPartName(i, kLvlBtnFace));
        lvlLocks_[i] = Descendant(*lvlBtns[i], LvlBtnPartName(i, kLvlBtnLock));
        lvlBarAreas_[i] = Descendant(*lvlBtns[i], LvlBtnPartName(i, kLvlBtnBar));
        stageLvlBar[i] = Descendant(*lvlBtns[i], LvlBtnPartName(i, kLvlBtnBarFill));
        lvlPassCount[i] = Descendant(*lvlBtns[i], LvlBtnPartName(i, kLvlBtnWins));
    }
    progressText_ = scene().FindObject(kCampainProgressText);
    mapTitle_ = scene().FindObject(kMapTitle);
    fastRunButton_ = scene().FindObject(kFastRunButton);
}

// The callbacks hold `this`, so they are good only while this component lives.
void LvlSelect::BindActions() {
    BtnSound* click = scene().Find<BtnSound>();
    Actions& actions = scene().actions();
    actions.AddWithInt("LvlSelect.SelectLvl",
                       BtnSound::Clicking(click, std::function<void(int)>([this](int stage) { SelectLvl(stage); })));
    actions.Add("LvlSelect.GoFastRun", BtnSound::Clicking(click, std::function<void()>([this] { GoFastRun(); })));
}

void LvlSelect::MovePassesOfOldPlayers() {
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::SaveLvlPassesForOldPlayers) != 0) return;
    // Marked as done before the move, because a second run would shift the moved values by another
    // six positions.
    Write(prefs, keys::SaveLvlPassesForOldPlayers, 1);
    // Positions 18 to 35 take the values of 24 to 41, so each list needs at least 42 keys. The
    // stages must go upwards: position 24 is the source for 18 and later the target of 30, and
    // going down would overwrite it before it was read.
    for (int i = 0; i < kWorldStages; ++i)
        for (const auto* lists : {&listDif, &listDifLvlPasses})
            for (std::span<const IntKey> list : *lists) {
                const IntKey& to = list[i + kWorldStages];
                const int value = Read(prefs, list[i + kWorldStages + kOldLayoutShift]);
                // A zero over an absent key reads the same and would cost
                // a new player's first start 108 store writes.
                if (value != 0 || prefs.HasKey(to.name)) Write(prefs, to, value);
            }
}

// Starting a stage.

bool LvlSelect::Busy() const { return loading_ || scene().LoadPending(); }

// Checks the range and a running load but not the lock; locked stages are held back by
// SetClickable, which turns off their button.
void LvlSelect::SelectLvl(int Lvl) {
    if (Lvl < 0 || Lvl >= kStageCount) return Refuse("Нет такого уровня: ", Lvl);
    // Tested before the settings are written, so that a second click cannot change the stage of a
    // load under way.
    if (Busy()) return;
    gameSettings->gameStartedOnce = true;
    gameSettings->gameType = 0;
    gameSettings->stageNumber = Lvl;
    LoadGameScene();
}

// Keeps gameType and does not look at whether the next stage is open.
void LvlSelect::GoNextLvl() {
    const int stage = gameSettings->stageNumber;
    if (stage < 0 || stage >= kStageCount - 1) return Refuse("Дальше уровней нет, текущий: ", stage);
    if (Busy()) return;
    gameSettings->stageNumber = stage + 1;
    LoadGameScene();
}

void LvlSelect::LoadGameScene() {
    if (Busy()) return;
    // Covers the delay below, during which no load has been asked for yet and LoadPending alone
    // would not show that a start is under way.
    loading_ = true;
    // Needs stageNumber and difLvl to be final, since the buffs come from that stage's wins.
    SetCampaiLvlUpBuffs();
    StopFootSteps();
    gameSettings->gameSessionStarted = true;
    scene().sequences().Start(this).Wait(kLoadDelay).Then([this] {
        // If the request is turned down, loading_ becomes false again and the map accepts another
        // start.
        loading_ = scene().RequestLoad(kGameScene, true);
    });
}

// The load is asked for first, from within a frame, so that it waits for
// the frame's end: when another load is already pending, nothing changes.
void LvlSelect::GoFastRun() {
    if (Busy()) return;
    loading_ = true;
    scene().sequences().Start(this).Then([this] {
        loading_ = scene().RequestLoad(kGameScene);
        if (!loading_) return;
        if (Worlds* worlds = scene().Find<Worlds>()) worlds->RandomWorld();
        // 1 is a FastRun, 0 a campaign stage. stageNumber and the campaign buffs keep their last
        // values.
        gameSettings->gameType = 1;
        gameSettings->gameSessionStarted = true;
        StopFootSteps();
    });
}

void LvlSelect::StopFootSteps() {
    if (player == nullptr || !player->footStepsPlaying) return;
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->Stop(kFootSteps);
    player->footStepsPlaying = false;
}

void LvlSelect::Refuse(const char* what, int value) const { services().log->Debug(what + std::to_string(value)); }

// Drawing the map.

void LvlSelect::ReloadCurrenDifCampainLvlProgress() {
    const int world = Read(*services().prefs, keys::WorldNumber);
    // With any other world number difLvl stays as it was, and the three steps below draw nothing
    // because FirstStageOfWorld gives them -1.
    if (world == 0) gameSettings->difLvl = ChosenDifficulty(*services().prefs, DifficultyChoice::Zelenera);
    if (world == 1) gameSettings->difLvl = ChosenDifficulty(*services().prefs, DifficultyChoice::Chernozem);
    ResetProgressUI();
    SetOpenedLvls();
    SetStars();
}

int LvlSelect::FirstStageOfWorld() const {
    const int world = Read(*services().prefs, keys::WorldNumber);
    // World 0 begins at stage 0, world 1 at stage 18.
    if (world == 0 || world == 1) return world * kWorldStages;
    services().log->Debug("Нет такого Мира");
    return -1;
}

void LvlSelect::ResetProgressUI() {
    const int first = FirstStageOfWorld();
    if (first < 0) return;
    ShowWorld(first / kWorldStages);
    for (int i = first; i < first + kWorldStages; ++i) {
        SetClickable(i, true);
        Show(lvlBarAreas_[i], LevelUpsOn());
        Show(lvlPassCount[i], true);
        SetText(lvlPassCount[i], "");
        Paint(i, kWhite);
        if (stageLvlBar[i] && stageLvlBar[i]->fill) stageLvlBar[i]->fill->amount = 0;
        // Takes back the tint that CountLvlsPasses gives the bar in the top band.
        if (stageLvlBar[i]) stageLvlBar[i]->tint = stagemap::kBar;
    }
}

// The title, the world's half of the buttons and scenery, the tabs, and
// the FastRun button, open from character level 15.
void LvlSelect::ShowWorld(int world) {
    for (int i = 0; i < kStageCount; ++i) Show(lvlBtns[i], i / kWorldStages == world);
    SetText(mapTitle_, kWorldNames[world]);
    for (int w = 0; w < 2; ++w) {
        Show(scene().FindObject(MapSceneryName(w)), w == world);
        Show(scene().FindObject(DiffBtnName(w)), w == world);
        SceneObject* tab = scene().FindObject(MapWorldTabName(w));
        if (tab && tab->shape) tab->shape->fill = w == world ? stagemap::kTabChosen : stagemap::kTabOther;
    }
    const bool fastRunOpen = gameManager->data.playerLvl >= kFastRunLevel;
    if (fastRunButton_ && fastRunButton_->button) fastRunButton_->button->interactable = fastRunOpen;
    Show(scene().FindObject(kFastRunNote), !fastRunOpen);
}

// Unlike LockCheck it does not ask for the previous stage's score, so the caller answers for that.
// The bar and the win badge are left as they are.
void LvlSelect::OpenStage(int stage) {
    if (stage < 0 || stage >= kStageCount) return;
    if (CampainBlocks::NextStageWaits(*services().prefs, stage - 1, gameSettings->difLvl)) return;
    SetClickable(stage, true);
}

void LvlSelect::SetClickable(int stage, bool clickable) {
    if (lvlBtns[stage] && lvlBtns[stage]->button) lvlBtns[stage]->button->interactable = clickable;
    Show(lvlFaces_[stage], clickable);
    Show(lvlLocks_[stage], !clickable);
}

void LvlSelect::SetOpenedLvls() {
    const int first = FirstStageOfWorld();
    if (first < 0) return;
    // The world's first stage gets no LockCheck and so stays open as ResetProgressUI left it.
    // UnwonCheck runs one stage behind, which is why the last stage needs its own call after the
    // loop.
    for (int i = first + 1; i < first + kWorldStages; ++i) {
        LockCheck(i);
        UnwonCheck(i - 1);
    }
    UnwonCheck(first + kWorldStages - 1);
}

// A stage opens when the one before it scored well enough and, where the
// campaign waits for a block there, once that block is active.
void LvlSelect::LockCheck(int stage) {
    // Both stages are judged on the current difficulty: a best score of 79 on stage 4 keeps stage
    // 5 locked, 80 opens it if no block is awaited.
    if (StageScore(gameSettings->difLvl, stage - 1) >= kOpeningScore &&
        !CampainBlocks::NextStageWaits(*services().prefs, stage - 1, gameSettings->difLvl))
        return;
    SetClickable(stage, false);
    // The win badge is left to UnwonCheck, so a locked stage that has wins still shows its count.
    Show(lvlBarAreas_[stage], false);
}

void LvlSelect::UnwonCheck(int stage) {
    if (StageWins(gameSettings->difLvl, stage) != 0) return;
    Show(lvlBarAreas_[stage], false);
    Show(lvlPassCount[stage], false);
}

void LvlSelect::SetStars() {
    const int first = FirstStageOfWorld();
    if (first < 0) return;
    for (int i = first; i < first + kWorldStages; ++i) CountLvlsPasses(i);
}

void LvlSelect::CountLvlsPasses(int i) {
    if (i < 0 || i >= kStageCount) return Refuse("Нет такого уровня: ", i);
    const int wins = StageWins(gameSettings->difLvl, i);
    if (wins > 0) SetText(lvlPassCount[i], std::to_string(wins));
    // Without level-ups the wins show as a plain white number, and the bar's fill is not touched.
    if (!LevelUpsOn()) {
        if (wins > 0) Paint(i, kWhite);
        return;
    }
    const int band = Band(wins);
    const WinBand& look = kBandLooks[band];
    Paint(i, look.colour);
    SceneObject* bar = stageLvlBar[i];
    // At zero wins the bar keeps the empty fill from ResetProgressUI.
    if (bar == nullptr || wins == 0) return;
    // 12 wins fall in the band from 10 on and fill 0.066 x 2 = 0.132. From 25 wins the base of 1
    // with no step keeps the bar full.
    if (bar->fill) bar->fill->amount = look.fillBase + look.fillStep * float(wins - Thresholds()[band]);
    if (look.tintsBar) bar->tint = look.colour;
}

void LvlSelect::Paint(int stage, Color colour) {
    if (lvlBtns[stage] && lvlBtns[stage]->button) lvlBtns[stage]->button->color = colour;
    if (lvlPassCount[stage]) lvlPassCount[stage]->tint = colour;
}

// Decides anew which bars are visible without a full redraw; whether a stage is open is read from
// its button, so the locks must already be drawn.
void LvlSelect::ResetLvlProgressBars() {
    const int first = FirstStageOfWorld();
    if (first < 0) return;
    for (int i = first; i < first + kWorldStages; ++i) {
        const bool clickable = lvlBtns[i] && lvlBtns[i]->button && lvlBtns[i]->button->interactable;
        Show(lvlBarAreas_[i], LevelUpsOn() && clickable && StageWins(gameSettings->difLvl, i) > 0);
    }
}

// Renews colours, counts and fills but not which bars are visible; that is the work of
// ResetLvlProgressBars.
void LvlSelect::SetCampainLvlsUpUI() {
    const int first = FirstStageOfWorld();
    if (first < 0) return;
    for (int i = first; i < first + kWorldStages; ++i) Paint(i, kWhite);
    SetStars();
}

// Buffs and progress.

std::array<int, LvlSelect::kBands> LvlSelect::Thresholds() const {
    // Must ascend, because Band stops climbing at the first threshold that is not reached.
    return {0, lvlPassesToUpLvlStatsFirstTime, lvlPassesToUpLvlStatsSecondTime, lvlPassesToUpLvlStatsThirdTime,
            lvlPassesToUpLvlStatsFourthTime};
}

// With the default thresholds 4 wins give band 1 (from 3, below 5), and 25 or more give band 4.
int LvlSelect::Band(int wins) const {
    const std::array<int, kBands> thresholds = Thresholds();
    int band = 0;
    while (band + 1 < kBands && wins >= thresholds[band + 1]) ++band;
    return band;
}

bool LvlSelect::LevelUpsOn() const { return gameManager->data.campainLvlsUp == 1; }

void LvlSelect::SetCampaiLvlUpBuffs() {
    const int wins = StageWins(gameSettings->difLvl, gameSettings->stageNumber);
    // Row 0 has both buffs at 1, so it stands for no buff when level-ups are off. With them on, 5
    // wins give 2 and 1.5.
    const WinBand& band = kBandLooks[LevelUpsOn() ? Band(wins) : 0];
    gameSettings->campainLvlCroogleBuff = band.crooglBuff;
    gameSettings->campainLvlMobBuff = band.mobBuff;
}

void LvlSelect::CountCampainProgress() {
    // Counted from scratch on each call, over all stages and difficulties of both worlds, so
    // repeated calls do not add up.
    CampainProgressCount = 0;
    for (int i = 0; i < kStageCount; ++i)
        for (int d = 0; d < keys::kDifficultyCount; ++d) CampainProgressCount += PointsOf(StageScore(d, i));
    SetText(progressText_, "Общий прогресс " + std::to_string(CampainProgressPercent()) + "%");
}

int LvlSelect::CampainProgressPercent() const {
    // Uses the total of the last CountCampainProgress and gives 0 before the first. In the default
    // rounding mode a half goes to the even number, so 12.5 becomes 12.
    return int(std::nearbyint(float(CampainProgressCount) / float(kMaxPoints) * 100.0f));
}

// The best difficulty decides and points are not added up: scores of 60 and 85 on two difficulties
// give 2 stars.
int LvlSelect::StageStars(int stage) const {
    int stars = 0;
    for (int d = 0; d < keys::kDifficultyCount; ++d) stars = std::max(stars, PointsOf(StageScore(d, stage)));
    return stars;
}

bool LvlSelect::StagePassed(int stage) const {
    for (int d = 0; d < keys::kDifficultyCount; ++d)
        if (StageWins(d, stage) > 0) return true;
    return false;
}

int LvlSelect::StageScore(int difficulty, int stage) const {
    // Checked here because the difficulty indexes the array of lists before ReadStageKey gets to
    // check the stage.
    if (difficulty < 0 || difficulty >= keys::kDifficultyCount) return 0;
    return ReadStageKey(*services().prefs, listDif[difficulty], stage);
}

int LvlSelect::StageWins(int difficulty, int stage) const {
    if (difficulty < 0 || difficulty >= keys::kDifficultyCount) return 0;
    return ReadStageKey(*services().prefs, listDifLvlPasses[difficulty], stage);
}

}  // namespace krugl
