#pragma once

namespace krugl {

class Scene;

inline constexpr const char* kGameSceneName = "Game";

// Builds the scene "Game". The order in which components are added here
// is the order of their creation and start phases.
void BuildGameScene(Scene& scene, bool testMode);

}  // namespace krugl
