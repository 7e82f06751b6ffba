#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace krugl {

class Scene;

// Every window sits over a dimming backdrop (the named object, hidden
// until opened) on a paper panel that plays "Show" when it opens.
inline constexpr int kWindowZ = 40;

// The panel ("<name>Panel"), centred on the screen's upper part; its
// children take positions relative to its centre.
SceneObject& MakeWindow(Scene& scene, const std::string& name, Vec2 size);
SceneObject& MakeCaptionButton(Scene& scene, const std::string& name, const std::string& caption, Vec2 at,
                               Vec2 size, Color face, const std::string& action, const std::string& key,
                               SceneObject& parent);

}  // namespace krugl
