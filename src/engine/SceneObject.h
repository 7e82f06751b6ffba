#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace krugl {

class Animator;
struct Body;

// Where an object lives: World objects are in world units (y up) seen
// through the camera; Screen objects are in logical pixels of the 540x960
// portrait screen (y down), drawn over the world.
enum class Space { World, Screen };

enum class Align { Left, Center, Right };

struct Transform {
    Vec2 position;  // relative to the parent
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false;
};

// A picture from assets/art, drawn centred on the object at `size`
// (world units or pixels, by the object's space).
struct Sprite {
    std::string image;
    Vec2 size{1, 1};
};

// A filled rounded rectangle or circle, the game's panels and button faces.
struct Shape {
    enum Kind { RoundedRect, Circle } kind = RoundedRect;
    Vec2 size{100, 100};
    float radius = 16;
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
    bool shadow = false;
};

struct Text {
    std::string text;  // UTF-8, may hold line breaks
    int fontSize = 28;
    bool bold = true;
    Color color{1, 1, 1, 1};
    Align align = Align::Center;
    Vec2 box{0, 0};  // wrap and align inside this box; {0,0} = no box
    bool outline = false;
    bool shrinkToFit = false;  // one line in the box's width, the font made smaller when needed
};

// Partial fill of the object's sprite or shape (bars, timers).
struct ImageFill {
    enum Method { Horizontal, Vertical } method = Horizontal;
    float amount = 1;  // 0..1
};

struct Button {
    bool interactable = true;
    Color color{1, 1, 1, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
    std::string overrideImage;  // shown instead of the sprite when set
    std::string action;         // e.g. "MathManager.EnterNumber(7)"
    // Keyboard keys that press it, apart by spaces: "7", "Return Escape".
    std::string key;
    // Kept by the scene: a key or tap acts on the button from this frame
    // on, so one that began before the button came into sight misses it.
    long long inputFromFrame = 0;
    bool hiddenAtLastLook = false;

    bool HasKey(const std::string& name) const;
};

// Setting `isOn` through Set() fires the handler, also from code.
struct Toggle {
    bool isOn = false;
    std::function<void(bool)> onValueChanged;
    void Set(bool value) {
        isOn = value;
        if (onValueChanged) onValueChanged(value);
    }
};

// A text entry field. Lengths are counted in characters (UTF-8 code
// points), not bytes.
struct InputField {
    std::string text;
    int characterLimit = 0;  // 0 = none
    bool focused = false;
    // Called when the field loses focus, with its text.
    std::function<void(const std::string&)> onEndEdit;
    // Called when Enter is pressed in the field, with its text, before it
    // loses focus.
    std::function<void(const std::string&)> onSubmit;

    static int CharacterCount(const std::string& utf8);
    // Whether every character is well-formed and one that Insert keeps.
    static bool AllTypable(const std::string& utf8);
    // Appends typed UTF-8 text up to the limit. Control characters (below
    // 0x20, 0x7F and U+0085) and line breaks (also U+2028, U+2029) are
    // dropped, and so are bytes that are not well-formed UTF-8.
    void Insert(const std::string& utf8);
    void Backspace();  // removes one whole character
};

// Changes an animator lays over the object while a state plays; the
// object's own fields stay as the logic left them. Only the animator
// writes it once it runs: a resting one does not write it again.
struct AnimatedLook {
    Vec2 offset;
    Vec2 scale{1, 1};
    float alpha = 1;
    Color flash{1, 1, 1, 0};  // mixed over the picture by flash.a
    std::string frame;        // replaces the sprite's image when set
};

class SceneObject;

// What a scene's objects tell it between its listings of their parts.
struct ObjectNotes {
    std::vector<SceneObject*> gainedParts;  // given an animator or a body
    // Switched, destroyed or given another parent: whether they and theirs
    // are shown may have changed.
    std::vector<SceneObject*> sightChanged;
};

// An object's own on/off switch, read and set as a bool. A change is told
// to the object's scene.
class ActiveSwitch {
public:
    explicit ActiveSwitch(SceneObject& owner) : owner_(owner) {}
    ActiveSwitch(const ActiveSwitch&) = delete;
    ActiveSwitch& operator=(bool on);
    ActiveSwitch& operator=(const ActiveSwitch& other) { return *this = other.on_; }
    operator bool() const { return on_; }  // NOLINT: read as a bool

private:
    SceneObject& owner_;
    bool on_ = true;
};

class SceneObject {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string name;  // the scene finds objects by it
    ActiveSwitch active{*this};
    Space space = Space::World;
    Transform transform;
    int z = 0;  // drawing order within a space; higher on top
    Color tint{1, 1, 1, 1};
    std::string tag;
    // A screen object that stops touches from reaching the buttons beneath
    // it, such as the backdrop of an open window.
    bool blocksPointer = false;

    std::optional<Sprite> sprite;
    std::optional<Shape> shape;
    std::optional<Text> text;
    std::optional<ImageFill> fill;
    std::optional<Button> button;
    std::optional<Toggle> toggle;
    std::optional<InputField> input;
    std::unique_ptr<Animator> animator;
    std::unique_ptr<Body> body;
    std::map<std::string, float> material;  // "_Fade": 1 whole .. 0 gone
    AnimatedLook look;

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    // Keeps `transform.position` as it is, now relative to the new parent.
    // A parent inside this object's own subtree is refused.
    void SetParent(SceneObject* parent);
    // Moves this object to position `index` among its parent's children
    // (clamped to the list); 0 is the first.
    void SetSiblingIndex(int index);

    // Active with every parent active, and not destroyed.
    bool ActiveInHierarchy() const;
    // The parent's world position plus the own position scaled by the
    // parents' scales (rotation is not applied to children).
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    Vec2 WorldScale() const;  // own scale times the parents' scales
    // The animated alpha of this object times its parents': a panel that
    // fades out takes its texts and buttons with it.
    float LookAlpha() const;
    bool Destroyed() const { return destroyed_; }

    // Each gives the existing part when there is one. The scene lists the
    // parts of an object it made at its next frame, and notes the parts given
    // later through these two; a button comes with its object.
    Animator& AddAnimator();
    Body& AddBody();
    // Counts the changes of parent, so that a scene knows its roots.
    static std::uint64_t ParentsChanged() { return parentsChanged_; }
    // The object's place in its scene's creation order.
    std::uint64_t CreationNumber() const { return creationNumber_; }

private:
    friend class Scene;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    bool destroyed_ = false;
    std::uint64_t creationNumber_ = 0;
    // Whether active with all its parents, as the scene last asked in its
    // listing numbered activeListing_.
    std::uint64_t activeListing_ = 0;
    bool activeThen_ = false;
    ObjectNotes* notes_ = nullptr;  // the scene's
    void NoteSightChange() {
        if (notes_) notes_->sightChanged.push_back(this);
    }
    friend class ActiveSwitch;
    static inline std::uint64_t parentsChanged_ = 0;
};

inline ActiveSwitch& ActiveSwitch::operator=(bool on) {
    if (on != on_) {
        on_ = on;
        owner_.NoteSightChange();
    }
    return *this;
}

}  // namespace krugl
