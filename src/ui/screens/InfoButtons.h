#pragma once
#include <string>

namespace krugl {

class Scene;

// The round «?» that opens help page `page` on the screen it explains;
// the map's own (page 4) is built with the map.
inline std::string InfoButtonName(int page) { return "InfoButton" + std::to_string(page); }
std::string AboutPageOpener(int page);

// Onto the panels of the battle and the windows, all built before this.
void BuildInfoButtons(Scene& scene);

}  // namespace krugl
