/*
 * Builds windows as nested screen objects: a backdrop, a paper panel inside it, and the title,
 * texts and buttons inside the panel. MakeWindow lays the base, and the table window and the
 * notice add their parts to the panel it returns. Callers hold the panel, while the window is
 * shown or hidden through its parent, the backdrop, which carries the plain name. Each layer takes
 * a higher z than the one it lies on.
 */
#include "ui/widgets/WindowFrame.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

// The panel's centre on the 540 x 960 screen, 80 pixels above the middle at y = 480.
constexpr Vec2 kCentre{270, 400};

}  // namespace

SceneObject& MakeWindow(Scene& scene, const std::string& name, Vec2 size, int z) {
    SceneObject& backdrop = MakePanel(scene, name, kCentre, {540, 960}, style::kBackdrop, 0, z);
    // Centred here, the 540 x 960 backdrop covers the screen from corner to corner; at kCentre it
    // would leave 80 pixels bare at the bottom.
    backdrop.transform.position = {270, 480};
    backdrop.blocksPointer = true;
    // A child's position counts from its parent's centre, so kCentre becomes {0, -80} here.
    SceneObject& panel = MakePanel(scene, WindowPanelName(name), kCentre - Vec2{270, 480}, size, style::kPaper, 30,
                                   z + 1, &backdrop);
    panel.shape->outline = style::kInk;
    panel.shape->outlineWidth = 4;
    panel.shape->shadow = true;
    panel.AddAnimator().SetController(PanelAnimations());
    backdrop.active = false;
    return panel;
}

SceneObject& MakeTableWindow(Scene& scene, const std::string& name, const std::string& title, Vec2 size,
                             const std::string& closeAction, int z) {
    SceneObject& panel = MakeWindow(scene, name, size, z);
    // The ribbon's centre lies on the panel's top edge, so half of its 58 pixels stand above the
    // panel.
    SceneObject& ribbon = MakePanel(scene, name + "Ribbon", {0, -size.y / 2}, {300, 58}, style::kDesk, 24, z + 2,
                                    &panel);
    ribbon.shape->outline = style::kInk;
    ribbon.shape->outlineWidth = 3;
    MakeText(scene, name + "Title", title, {0, -1}, {290, 50}, 32, style::kWhite, z + 3, &ribbon);
    SceneObject& close = MakeButton(scene, name + "Close", {size.x / 2 - 26, -size.y / 2 + 26}, {54, 54},
                                    style::kClear, closeAction, "Escape", z + 3, &panel);
    // Half of the 54-pixel side, which turns the button's rounded square into a circle.
    close.shape->radius = 27;
    MakeIcon(scene, name + "CloseIcon", "icon_close.svg", {0, 0}, 50, z + 4, &close);
    return panel;
}

SceneObject& MakeNotice(Scene& scene, const std::string& name, const std::string& title, int titleSize,
                        const std::string& text) {
    SceneObject& panel = MakeWindow(scene, name, {420, 320}, kNoticeZ);
    MakeText(scene, name + "Title", title, {0, -104}, {400, 56}, titleSize, style::kInk, kNoticeZ + 2, &panel);
    MakeText(scene, name + "Text", text, {0, -16}, {380, 110}, style::kTextSmall, style::kInk, kNoticeZ + 2, &panel);
    return panel;
}

SceneObject& MakeCaptionButton(Scene& scene, const std::string& name, const std::string& caption, Vec2 at,
                               Vec2 size, Color face, const std::string& action, const std::string& key,
                               SceneObject& parent, int z) {
    SceneObject& button = MakeButton(scene, name, at, size, face, action, key, z, &parent);
    MakeText(scene, CaptionName(name), caption, {0, -1}, size, style::kTextMedium, style::kInk, z + 1, &button);
    return button;
}

}  // namespace krugl
