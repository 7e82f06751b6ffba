#pragma once
#include <string>

#include "engine/Math.h"

namespace krugl {

class Component;
class Scene;
class SceneObject;

// A damage number that rises from a point of the screen and fades out
// within 0.6 s, then leaves.
SceneObject& ShowFloatingNumber(Scene& scene, const Component& owner, const std::string& text, Vec2 screenPoint,
                                Color colour);

}  // namespace krugl
