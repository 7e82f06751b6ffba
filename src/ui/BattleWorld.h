#pragma once

namespace krugl {

class Scene;

// The battle band in world units: scenery tiled along the path, the
// player with his spells, the monster carrier with the portal, and the
// templates of balls, shields and effects.
void BuildBattleWorld(Scene& scene);

}  // namespace krugl
