#pragma once
#include "engine/SceneObject.h"

namespace krugl {

// Whether the object, drawn, hides all that is drawn before it (the world
// and the screen objects beneath): a screen object whose opaque, upright
// shape spans the whole screen, its rounded corners beyond its edges.
bool CoversScreen(const SceneObject& object);

}  // namespace krugl
