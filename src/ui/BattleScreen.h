#pragma once

namespace krugl {

class Scene;

// The battle screen, top to bottom: the HUD bar, the battle band (scenery,
// the player and the monster, the battle log over it), the hit-timer bar,
// the task, the typed answer and the number pad.
void BuildBattleScreen(Scene& scene);

}  // namespace krugl
