#pragma once
#include <string>

#include "engine/Math.h"

namespace krugl {

class Scene;
class SceneObject;

// Where a number pad stands and how big its keys are: five columns and
// three rows from `topLeft` in the parent's space.
struct PadLayout {
    Vec2 topLeft;
    float keyWidth, keyHeight, keyGap, rowGap;
    int labelSize, iconSize;
    int z;
};

// The digits, the sign, clear and check. A key is named `prefix` + its
// suffix ("Pad" + "7", "Pad" + "Check"), with "Label" or "Icon" after it
// for what it shows, and presses `actions` + its command
// ("MathManager." + "EnterNumber(7)").
void BuildNumberPad(Scene& scene, SceneObject& parent, const std::string& prefix, const std::string& actions,
                    const PadLayout& layout);

}  // namespace krugl
