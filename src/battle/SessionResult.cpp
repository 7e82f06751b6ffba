/*
 * Closes a battle session: works out the score and the croogls bonus, fills the end window and
 * records progress. SessionResult leads and calls EndWindowUpdates first, because the stars and
 * the stage progress are judged by the sessionScore it sets. A win then branches by gameType, and
 * a campaign win also counts the pass, may lock the next stage and may store a new best score. The
 * save comes last so that it takes in the changes made to data on the way.
 */
#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "battle/WindowsForBattle.h"
#include "economy/CampainBlocks.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Analytics.h"
#include "platform/Random.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/LvlSelect.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/BattleWindows.h"

namespace krugl {
namespace {

constexpr Color kDefeatColour{0.82f, 0.17f, 0.27f, 1};
constexpr Color kStageMapTint{0.34f, 1, 0, 1};
// The same mark that earns the second star and the middle bonus band.
constexpr int kNextStageScore = 80;
constexpr const char* kStarPictures[] = {"stars_0.svg", "stars_1.svg", "stars_2.svg", "stars_3.svg"};

// Star-bonus factor ranges by score band (60-79, 80-99, 100) and
// difficulty (easy, hard, impossible or other).
struct FactorRange {
    float lo, hi;
};
constexpr FactorRange kStarBonus[3][3] = {
    {{0.05f, 0.15f}, {0.15f, 0.25f}, {0.25f, 0.35f}},
    {{0.2f, 0.3f}, {0.4f, 0.6f}, {0.9f, 1.1f}},
    {{0.4f, 0.6f}, {0.9f, 1.1f}, {1.4f, 1.6f}},
};

// Scores below 60 fall into band 0 as well, so the caller must rule them out first.
int ScoreBand(float score) { return score >= 100 ? 2 : score >= 80 ? 1 : 0; }

constexpr float kSmoothCountDelay = 0.2f;

// Whether the end window counts `value` up from 0 rather than writing it.
bool Counted(const SmoothNumbersUpdate* counter, int value) {
    // If the counter's threshold is 10, a value of 7 is written at once and 10 is counted up.
    return counter != nullptr && counter->endwinSmoothCrooglsTiksToUpdate <= float(value);
}

// The counter must not be null here; the caller ensures it, since Counted is false without one.
void StartSmoothCount(GameManager& owner, SmoothNumbersUpdate* counter) {
    owner.scene().sequences().Start(&owner).Wait(kSmoothCountDelay).Then(
        [counter] { counter->crooglsReceivedChanged = true; });
}

}  // namespace

void GameManager::SessionResult() {
    const int stage = gameSettings->stageNumber;
    EndWindowUpdates();
    WindowsForBattle* ui = scene().Find<WindowsForBattle>();
    AudioManager* audio = scene().Find<AudioManager>();
    Prefs& prefs = *services().prefs;
    // A win means that the two counts are exactly equal; any other outcome is shown as a defeat.
    if (gameSettings->mobsSlayed == gameSettings->mobsOnStage) {
        SetStarsInEndWindow();
        if (gameSettings->gameType == 1) {
            SetText(scene().FindObject(kEndTitle), "Победа");
            Write(prefs, keys::CompletedFustRuns, SaturatingAdd(Read(prefs, keys::CompletedFustRuns), 1));
        } else {
            SetText(scene().FindObject(kEndTitle), "Победа!");
            const IntKey wins = keys::StagePasses(gameSettings->difLvl, stage);
            // An empty name means there is no pass counter for this difficulty and stage, so
            // nothing is written.
            if (!wins.name.empty()) Write(prefs, wins, SaturatingAdd(Read(prefs, wins), 1));
            NextBtnCheckCampainBlocks();
            // Replaying an earlier stage must not lower the furthest one reached.
            if (data.latestStage < stage) data.latestStage = stage;
            CountAndSaveStageProgress(stage);
            if (Analytics* analytics = services().analytics) analytics->LogAppEvent("stage_completed", {});
        }
        if (audio) audio->Play("Победа");
    } else {
        SceneObject* title = scene().FindObject(kEndTitle);
        SetText(title, "Поражение");
        if (title && title->text) title->text->color = kDefeatColour;
        if (ui) ui->LockNextStage();
        if (Analytics* analytics = services().analytics; analytics && gameSettings->gameType == 0)
            analytics->LogAppEvent("stage_lost", {});
        if (audio) audio->Play("Поражение");
    }
    saveManager->Save();
}

void GameManager::EndWindowUpdates() {
    // After a win this carries the remaining points into the next battle. After a death it is 0,
    // and PlayerMaxHPCount refills it because Death raised the DebafApplied flag.
    if (Player* player = scene().Find<Player>()) data.remainingHP = player->playerCurrentHP;
    UpdateWindowsHP();
    if (WindowsForBattle* ui = scene().Find<WindowsForBattle>()) ui->RefreshPortrait();
    totalAnswers = rightAnswers + wrongAnswers;
    // Rounded before any threshold is tested, so 79.6 percent counts as 80. A session without
    // answers scores 0 instead of dividing by zero.
    sessionScore = totalAnswers > 0 ? std::nearbyint(rightAnswers / totalAnswers * 100.0f) : 0.0f;
    SetText(scene().FindObject(kEndScoreText), std::to_string(int(sessionScore)) + "%");
    BonusStarsCroogls();
}

void GameManager::BonusStarsCroogls() {
    starBonus = 0;
    if (sessionScore >= 60) {
        // Any difficulty other than 0 or 1 uses the third column, which keeps the index inside the
        // table.
        const int difficulty = gameSettings->difLvl == 0 || gameSettings->difLvl == 1 ? gameSettings->difLvl : 2;
        const FactorRange range = kStarBonus[ScoreBand(sessionScore)][difficulty];
        const float factor = services().random->Range(range.lo, range.hi);
        // A score of 85 on difficulty 1 draws a factor from 0.4 to 0.6, so 200 croogls bring a
        // bonus of about 80 to 120.
        starBonus = SaturatingRound(factor * float(sessionCrooglsRecieved));
        data.croogls = SaturatingAdd(data.croogls, starBonus);
    }
    ShowEndWindowCroogls();
    if (WindowsForBattle* ui = scene().Find<WindowsForBattle>()) {
        ui->RefreshMenu();
        ui->RefreshHud();
    }
}

// The stage's croogls and the star bonus: counted up from 0 when the
// counter can step them, written as they are otherwise.
void GameManager::ShowEndWindowCroogls() {
    SmoothNumbersUpdate* counter = scene().Find<SmoothNumbersUpdate>();
    const bool stageCounted = Counted(counter, sessionCrooglsRecieved);
    const bool starsCounted = Counted(counter, starBonus);
    SetText(scene().FindObject(kEndCrooglsText), stageCounted ? "0" : std::to_string(sessionCrooglsRecieved));
    SetText(scene().FindObject(kEndBonusText),
            starBonus == 0 || starsCounted ? "0" : "+" + std::to_string(starBonus));
    // One start serves both numbers, and a value already written in full needs none.
    if (stageCounted || starsCounted) StartSmoothCount(*this, counter);
}

void GameManager::SetStarsInEndWindow() {
    SceneObject* stars = scene().FindObject(kEndStars);
    if (stars == nullptr || !stars->sprite) return;
    // Gives 0 to 3 stars at the marks 60, 80 and 100, matching the order of kStarPictures.
    const int index = sessionScore >= 100 ? 3 : sessionScore >= 80 ? 2 : sessionScore >= 60 ? 1 : 0;
    stars->sprite->image = kStarPictures[index];
    stars->active = true;
}

void GameManager::CountAndSaveStageProgress(int stage) {
    Prefs& prefs = *services().prefs;
    const IntKey best = keys::StageScore(gameSettings->difLvl, stage);
    // Equal or lower scores leave here, so the map is touched just for a new best: 85 after 70 is
    // stored and opens the next stage, 82 after 85 changes nothing.
    if (best.name.empty() || Read(prefs, best) >= int(sessionScore)) return;
    Write(prefs, best, int(sessionScore));
    if (sessionScore < kNextStageScore) return;
    if (LvlSelect* map = scene().Find<LvlSelect>()) map->OpenStage(stage + 1);
}

// After a campaign win: the next stage waits for the block the stage asks
// for, and there is none after the last stage.
void GameManager::NextBtnCheckCampainBlocks() {
    const int stage = gameSettings->stageNumber;
    // Tested first, so NextStageWaits is not asked about a stage with none after it.
    if (stage >= LvlSelect::kStageCount - 1 ||
        CampainBlocks::NextStageWaits(*services().prefs, stage, gameSettings->difLvl))
        NextStageBtnDisable();
}

void GameManager::NextStageBtnDisable() {
    WindowsForBattle* ui = scene().Find<WindowsForBattle>();
    if (ui == nullptr) return;
    ui->LockNextStage();
    // The map button is tinted on this path alone; a defeat locks the next stage without it.
    if (SceneObject* map = scene().FindObject(kMapButton); map && map->button) map->button->color = kStageMapTint;
}

}  // namespace krugl
