#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kBattleLog = "BattleLog";
inline constexpr const char* kTimerFill = "TimerFill";
inline constexpr const char* kCrooglText = "CrooglText";
inline constexpr const char* kHpText = "HpText";
inline constexpr const char* kLevelText = "LevelText";
inline constexpr const char* kCrystalText = "CrystalText";
inline constexpr const char* kStageBanner = "StageBanner";
inline constexpr const char* kStageBannerTitle = "StageBannerTitle";
inline constexpr const char* kStageBannerWorld = "StageBannerWorld";
inline constexpr const char* kTaskText = "TaskText";
// The task worked step by step, under the task, after mistakes.
inline constexpr const char* kTaskStepsText = "TaskStepsText";
inline constexpr const char* kAnswerText = "AnswerText";
inline constexpr const char* kTestPanel = "TestPanel";
inline constexpr const char* kTestAnswerText = "TestAnswerText";
inline std::string HeartName(int i) { return "Heart" + std::to_string(i); }

// The battle screen, top to bottom: the HUD bar, the battle band (scenery,
// the player and the monster, the battle log over it), the hit-timer bar,
// the task, the typed answer and the number pad.
void BuildBattleScreen(Scene& scene);

// Shows the worked steps under the task, the task made smaller above them;
// empty steps give the task its whole panel back.
void ShowTaskSteps(Scene& scene, const std::string& steps);

// The battle log's height on the screen, between the HUD bar and the
// monster's panel; the stage banner and the gods' words stand over it.
inline constexpr float kBattleLogY = 156;

// The number pad's keys are the children of this object; the hint of the
// resting pad shows in the empty answer box.
inline constexpr const char* kPadName = "Pad";
inline constexpr const char* kPadRestHintName = "PadRestHint";

}  // namespace krugl
