#pragma once
#include "engine/Math.h"

namespace krugl {

class Scene;

// The campaign map, hidden until opened: the world's title and tabs, the
// 36 stage buttons "LvlBtn0".."LvlBtn35" (18 per world, the other
// world's half inactive), the campaign progress, FastRun and close.
// A stage button's children, first to last: "_Face" (its number, the
// opened look), "_Lock", "_Bar" with its fill "_BarFill", "_Wins".
void BuildStageMapWindow(Scene& scene);

namespace stagemap {
inline constexpr Color kTabChosen = Color::Rgb(255, 214, 102);
inline constexpr Color kTabOther = Color::Rgb(215, 208, 235);
inline constexpr Color kBar = Color::Rgb(255, 176, 59);
}  // namespace stagemap

}  // namespace krugl
