#pragma once
#include <vector>

#include "engine/Math.h"

namespace krugl {

class SceneObject;

// A soft light at an object's position (world units), added over the
// global light. When that object is destroyed `at` becomes nullptr and
// the light is not drawn.
struct PointLight {
    SceneObject* at = nullptr;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float radius = 2;
    bool enabled = true;
};

// The scene's 2D lights. World objects are drawn multiplied by the global
// light (colour x intensity), brightened near point lights.
struct Lighting {
    Color globalColor{1, 1, 1, 1};
    float globalIntensity = 1;
    std::vector<PointLight> points;

    Color GlobalFactor() const {
        return {globalColor.r * globalIntensity, globalColor.g * globalIntensity,
                globalColor.b * globalIntensity, 1};
    }
};

}  // namespace krugl
