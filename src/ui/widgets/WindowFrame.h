#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace krugl {

class Scene;

// Every window sits over a dimming backdrop (the named object, hidden
// until opened) on a paper panel that plays "Show" when it opens.
inline constexpr int kWindowZ = 40;

// The names the builders below give to the parts they add.
inline std::string WindowPanelName(const std::string& window) { return window + "Panel"; }
inline std::string CaptionName(const std::string& button) { return button + "Label"; }

// The panel ("<name>Panel"), centred on the screen's upper part; its
// children take positions relative to its centre. A window that opens
// over others is made with a higher `z`.
SceneObject& MakeWindow(Scene& scene, const std::string& name, Vec2 size, int z = kWindowZ);
// A window of the window table: a title on top and a round close button
// (Escape) in its corner that runs `closeAction`.
SceneObject& MakeTableWindow(Scene& scene, const std::string& name, const std::string& title, Vec2 size,
                             const std::string& closeAction, int z = kWindowZ);
// The short notices over every window (the windows lie from 40 to 60):
// a title and a few lines; the caller adds its buttons below them, at
// y = 100, with z = kNoticeZ + 2.
inline constexpr int kNoticeZ = 70;
SceneObject& MakeNotice(Scene& scene, const std::string& name, const std::string& title, int titleSize,
                        const std::string& text);
SceneObject& MakeCaptionButton(Scene& scene, const std::string& name, const std::string& caption, Vec2 at,
                               Vec2 size, Color face, const std::string& action, const std::string& key,
                               SceneObject& parent, int z = kWindowZ + 2);

}  // namespace krugl
