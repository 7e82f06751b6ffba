#pragma once
#include <span>

namespace krugl {

class Scene;

// The battle band in world units: per world a parallax background and a
// platform, the player with his spells, the monster carrier with the
// portal, the lights of the light phases, the weather, and the templates
// of balls, shields and effects.
void BuildBattleWorld(Scene& scene);

// A scenery layer object and how much it moves with the camera (1 keeps
// to the camera, 0 stays in the world).
struct ParallaxLayerSetting {
    const char* object;
    float parallaxEffect;
};
std::span<const ParallaxLayerSetting> ParallaxLayers();

}  // namespace krugl
