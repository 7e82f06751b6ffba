#pragma once
#include <array>
#include <span>

#include "engine/Component.h"
#include "engine/Math.h"
#include "state/PrefKeys.h"

namespace krugl {

class GameManager;
class GameSettings;
class Player;
class SceneObject;

// The campaign map: the stage keys, the stage buttons of the current
// world (open or locked, win count, level-up bar), the campaign level-up
// buffs a stage's wins grant, the campaign progress, and the start of a
// stage or a FastRun by reloading the game scene.
class LvlSelect final : public Component {
public:
    static constexpr int kStageCount = 36;
    static constexpr int kWorldStages = kStageCount / 2;
    // FastRun opens at this character level.
    static constexpr int kFastRunLevel = 15;

    void Start() override;

    // Refused for a stage outside the map and while the scene is loading.
    void SelectLvl(int Lvl);
    // Refused from the last stage and while the scene is loading.
    void GoNextLvl();
    void LoadGameScene();
    void GoFastRun();
    // A stage is being started, or another load is already on its way.
    bool Busy() const;

    void ReloadCurrenDifCampainLvlProgress();
    void ResetProgressUI();
    void SetOpenedLvls();
    void SetStars();
    void CountLvlsPasses(int i);
    void ResetLvlProgressBars();
    void SetCampainLvlsUpUI();
    void CountCampainProgress();
    // The last count as a whole percentage.
    int CampainProgressPercent() const;
    // A map stage's stars, 0 to 3, by its best score over the difficulties.
    int StageStars(int stage) const;
    // Won at least once on some difficulty.
    bool StagePassed(int stage) const;
    void SetCampaiLvlUpBuffs();
    // The stage's button clickable, in its opened look; nothing for a
    // stage outside the map or one that waits for a campaign block.
    void OpenStage(int stage);

    // The stored best score and win count of a map stage; 0 outside the
    // map's stages and difficulties.
    int StageScore(int difficulty, int stage) const;
    int StageWins(int difficulty, int stage) const;

    std::array<std::span<const IntKey>, keys::kDifficultyCount> listDif{};
    std::array<std::span<const IntKey>, keys::kDifficultyCount> listDifLvlPasses{};
    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    Player* player = nullptr;
    std::array<SceneObject*, kStageCount> lvlBtns{};
    std::array<SceneObject*, kStageCount> lvlPassCount{};  // the win badges (part 2)
    std::array<SceneObject*, kStageCount> stageLvlBar{};   // the bars' fill images
    int CampainProgressCount = 0;
    int lvlPassesToUpLvlStatsFirstTime = 3;
    int lvlPassesToUpLvlStatsSecondTime = 5;
    int lvlPassesToUpLvlStatsThirdTime = 10;
    int lvlPassesToUpLvlStatsFourthTime = 25;

private:
    void FindMapObjects();
    void BindActions();
    void MovePassesOfOldPlayers();
    // The first stage of the world of "WorldNumber"; logs and gives -1 for
    // any other world.
    int FirstStageOfWorld() const;
    void ShowWorld(int world);
    void SetClickable(int stage, bool clickable);
    void LockCheck(int stage);
    void UnwonCheck(int stage);
    void Paint(int stage, Color colour);
    // Win-count bands: 0 below the first threshold, 4 from the fourth on.
    static constexpr int kBands = 5;
    std::array<int, kBands> Thresholds() const;  // where each band begins
    int Band(int wins) const;
    bool LevelUpsOn() const;
    void StopFootSteps();
    void Refuse(const char* what, int value) const;

    std::array<SceneObject*, kStageCount> lvlFaces_{};  // the opened look
    std::array<SceneObject*, kStageCount> lvlLocks_{};
    std::array<SceneObject*, kStageCount> lvlBarAreas_{};  // part 1
    SceneObject* progressText_ = nullptr;
    SceneObject* mapTitle_ = nullptr;
    SceneObject* fastRunButton_ = nullptr;
    bool loading_ = false;
};

}  // namespace krugl
