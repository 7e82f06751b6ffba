#pragma once

namespace krugl {

class Scene;

// The windows the menu's bottom bar and buttons lead to: the character
// sheet, the inventory, the scrolls, the options, the shop, the world
// selection and the permanent bonuses.
void BuildTableWindows(Scene& scene);

}  // namespace krugl
