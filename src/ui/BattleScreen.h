#pragma once

namespace krugl {

class Scene;

// The battle screen, top to bottom: the HUD bar, the battle band (scenery,
// the player and the monster, the battle log over it), the hit-timer bar,
// the task, the typed answer and the number pad.
void BuildBattleScreen(Scene& scene);

// The battle log's height on the screen, between the HUD bar and the
// monster's panel; the stage banner and the gods' words stand over it.
inline constexpr float kBattleLogY = 156;

// The number pad's keys are the children of this object; the hint of the
// resting pad shows in the empty answer box.
inline constexpr const char* kPadName = "Pad";
inline constexpr const char* kPadRestHintName = "PadRestHint";

}  // namespace krugl
