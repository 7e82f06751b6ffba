#pragma once
#include <string>

#include "engine/Math.h"

namespace krugl {

class Scene;
class SceneObject;

// The objects this builder makes that others look up.
inline constexpr const char* kBuffOverview = "BuffOverview";
inline constexpr const char* kBuffOverviewNothing = "BuffOverviewNothing";
inline constexpr const char* kBuffOverviewAction = "Btn.BtnBaffDebaff";
// Lines 0 to 3 are the potions (HP, damage, croogls, speed), line 4 the
// debuff.
inline constexpr int kBuffLines = 5;
inline constexpr int kDebafLine = 4;
inline std::string BuffLineName(int line) { return "BuffLine" + std::to_string(line); }
inline std::string BuffPercentName(int line) { return "BuffPercent" + std::to_string(line); }
// The buttons that open the overview: [0] on the battle's HUD, [1] in the
// menu beside the debuff, [2] in the menu for the potions.
inline constexpr int kBuffIndicators = 3;
inline std::string BuffIndicatorName(int i) { return "BaffDebaffButton" + std::to_string(i); }
inline std::string BuffIndicatorIconName(int i) { return BuffIndicatorName(i) + "Icon"; }
// The indicator's pictures: what runs, what weakens, or both.
inline constexpr const char* kPotionsIcon = "icon_potions.svg";
inline constexpr const char* kDebafIcon = "icon_debaf.svg";
inline constexpr const char* kBuffsIcon = "icon_buffs.svg";

// The overview of what works on the hero now: a line per running potion
// and one for the debuff, over every window but the notices; and the
// battle's indicator. The menu's two are made with the menu.
void BuildBuffOverview(Scene& scene);
// One round indicator button, hidden until the refresh shows it.
SceneObject& MakeBuffIndicator(Scene& scene, int i, const char* icon, Vec2 centre, float size, int z,
                               SceneObject* parent = nullptr);
// Stacks the shown lines one under another in the overview's middle, or
// tells that nothing works now.
void StackBuffLines(Scene& scene);

}  // namespace krugl
