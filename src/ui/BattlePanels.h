#pragma once

namespace krugl {

class Scene;

// The battle's screen pieces around the band: the monster's panel, the
// player's hit-point bar, the spell and combo buttons and the first
// answer's hint.
void BuildBattlePanels(Scene& scene);

}  // namespace krugl
