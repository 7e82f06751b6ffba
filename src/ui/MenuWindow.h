#pragma once

namespace krugl {

class Scene;

// The main menu (the character, the currencies and the way into the
// campaign) and the bottom bar that leads to the other windows.
void BuildMenuWindow(Scene& scene);
void BuildBottomBar(Scene& scene);
void BuildMenuBackground(Scene& scene);

}  // namespace krugl
