#pragma once
#include <string>

namespace krugl {

class Scene;

// The parts of the driver's `state` line that show the game's own records,
// under their members' names.
void AddGameState(const Scene& scene, class JsonObject& state);

}  // namespace krugl
