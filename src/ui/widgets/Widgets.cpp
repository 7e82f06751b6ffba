/*
 * Builds panels, texts, icons and buttons as screen-space scene objects. One helper creates the
 * object in the scene and sets its space, position and z; each builder then attaches its own part:
 * a shape, a text or a sprite. A button is a panel with more added, so a change to the panel's
 * shape reaches the buttons too. The reference returned is to the scene's own object, which
 * callers go on adjusting.
 */
#include "ui/widgets/Widgets.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/widgets/Style.h"

namespace krugl {
namespace {

SceneObject& MakeScreenObject(Scene& scene, const std::string& name, Vec2 position, int z,
                              SceneObject* parent) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.space = Space::Screen;
    o.transform.position = position;
    o.z = z;
    return o;
}

}  // namespace

SceneObject& MakePanel(Scene& scene, const std::string& name, Vec2 centre, Vec2 size, Color fill,
                       float radius, int z, SceneObject* parent) {
    SceneObject& o = MakeScreenObject(scene, name, centre, z, parent);
    Shape shape;
    shape.size = size;
    shape.radius = radius;
    shape.fill = fill;
    o.shape = shape;
    return o;
}

SceneObject& MakeText(Scene& scene, const std::string& name, const std::string& text, Vec2 centre,
                      Vec2 box, int fontSize, Color color, int z, SceneObject* parent, Align align) {
    SceneObject& o = MakeScreenObject(scene, name, centre, z, parent);
    Text t;
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.box = box;
    t.align = align;
    o.text = t;
    return o;
}

SceneObject& MakeIcon(Scene& scene, const std::string& name, const std::string& image, Vec2 centre,
                      float size, int z, SceneObject* parent) {
    SceneObject& o = MakeScreenObject(scene, name, centre, z, parent);
    // The one size is both width and height, so the sprite's box is a square.
    o.sprite = Sprite{image, {size, size}};
    return o;
}

SceneObject& MakeButton(Scene& scene, const std::string& name, Vec2 centre, Vec2 size, Color face,
                        const std::string& action, const std::string& key, int z, SceneObject* parent) {
    SceneObject& o = MakePanel(scene, name, centre, size, face, 22, z, parent);
    // MakePanel has already filled in the shape, and these lines change it in place; on an object
    // without a shape there would be nothing to reach through the arrow.
    o.shape->outline = style::kInk;
    o.shape->outlineWidth = 3;
    o.shape->shadow = true;
    Button b;
    b.action = action;
    b.key = key;
    o.button = b;
    o.AddAnimator().SetController(ButtonAnimations());
    return o;
}

}  // namespace krugl
