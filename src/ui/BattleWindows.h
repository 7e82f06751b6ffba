#pragma once

namespace krugl {

class Scene;

// The windows a battle ends in: the session end window, the offer to
// continue after a death, and the scene of the very first death.
void BuildBattleWindows(Scene& scene);

}  // namespace krugl
