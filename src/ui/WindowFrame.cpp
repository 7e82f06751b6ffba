/*
 * Builds the common frame of the windows, a hidden backdrop with a paper panel on it, and the
 * captioned buttons placed inside.
 */
#include "ui/WindowFrame.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/Animations.h"
#include "ui/Style.h"
#include "ui/Widgets.h"

namespace krugl {
namespace {

constexpr Vec2 kCentre{270, 400};

}  // namespace

SceneObject& MakeWindow(Scene& scene, const std::string& name, Vec2 size) {
    SceneObject& backdrop = MakePanel(scene, name, kCentre, {540, 960}, style::kBackdrop, 0, kWindowZ);
    // Centres the 540 by 960 backdrop on (270, 480), so it spans the whole area from (0, 0) to
    // (540, 960).
    backdrop.transform.position = {270, 480};
    backdrop.blocksPointer = true;
    // Placed relative to the backdrop's centre: (270, 400) less (270, 480) is (0, -80).
    SceneObject& panel = MakePanel(scene, name + "Panel", kCentre - Vec2{270, 480}, size, style::kPaper, 30,
                                   kWindowZ + 1, &backdrop);
    panel.shape->outline = style::kInk;
    panel.shape->outlineWidth = 4;
    panel.shape->shadow = true;
    panel.AddAnimator().SetController(PanelAnimations());
    backdrop.active = false;
    // Callers fill the panel, but showing the window means activating the backdrop, found by the
    // plain name.
    return panel;
}

SceneObject& MakeCaptionButton(Scene& scene, const std::string& name, const std::string& caption, Vec2 at,
                               Vec2 size, Color face, const std::string& action, const std::string& key,
                               SceneObject& parent) {
    SceneObject& button = MakeButton(scene, name, at, size, face, action, key, kWindowZ + 2, &parent);
    // Depths step up from backdrop to panel, button and label, so the caption is drawn over its
    // button.
    MakeText(scene, name + "Label", caption, {0, -1}, size, style::kTextMedium, style::kInk, kWindowZ + 3, &button);
    return button;
}

}  // namespace krugl
