/*
 * Turns taps, keys and typed text into button presses and field edits, and maps objects to screen
 * rectangles for hit tests. PointerDown and KeyDown pick one target through TopMost, check with
 * ShownBeforeInput that it was there in time, then focus it or hand it to Press, which runs the
 * bound action. HandlerRun wraps actions and field handlers, so that LookAtButtons notes what they
 * brought into sight. Handlers may create, hide or destroy objects, so code after one must not
 * rely on what held before it.
 */
#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Screen.h"

namespace krugl {

namespace {

// Whether `a` is drawn beneath `b`: screen over world, then higher z.
bool Beneath(const SceneObject& a, const SceneObject& b) {
    bool aScreen = a.space == Space::Screen, bScreen = b.space == Space::Screen;
    // The space decides before z: a world object at z 10 is beneath a screen object at z 0.
    if (aScreen != bScreen) return bScreen;
    return a.z < b.z;
}

// The top-most object that `pick` accepts; the later created wins a tie.
template <class Pick>
SceneObject* TopMost(const std::vector<SceneObject*>& objects, Pick pick) {
    SceneObject* best = nullptr;
    // With equal z neither is beneath the other, so the later in the list replaces the earlier;
    // the list must therefore be in creation order.
    for (SceneObject* o : objects)
        if (pick(*o) && (best == nullptr || !Beneath(*o, *best))) best = o;
    return best;
}

// Whether an object active with all its parents is seen at all.
bool ShownWhileActive(const SceneObject& o) {
    float faded = 1;
    if (!o.material.empty())
        if (const auto fade = o.material.find("_Fade"); fade != o.material.end()) faded = fade->second;
    // One factor at zero hides the object, whatever the others are. A material without the fade
    // entry counts as 1.
    return o.tint.a * o.LookAlpha() * faded > 0;
}

bool Visible(const SceneObject& o) { return o.ActiveInHierarchy() && ShownWhileActive(o); }

// The top-most object under the point among pressable buttons, pointer
// blockers and, when asked, active input fields.
SceneObject* PointerTarget(const Scene& scene, const std::vector<SceneObject*>& candidates, Vec2 point,
                           bool fields) {
    return TopMost(candidates, [&](const SceneObject& o) {
        // A blocker faded to nothing lets the point through, while an input field need only be
        // active, even if it cannot be seen.
        bool candidate = Scene::Pressable(o) || (o.blocksPointer && Visible(o)) ||
                         (fields && o.input && o.ActiveInHierarchy());
        return candidate && scene.ScreenRect(o).Contains(point);
    });
}

}  // namespace

// Counts a handler the scene runs for its input while it runs; what the
// outermost one brought into sight is there for the next input.
class Scene::HandlerRun {
public:
    explicit HandlerRun(Scene& scene) : scene_(scene) { ++scene_.inputHandlers_; }
    ~HandlerRun() {
        // Only the outermost handler looks: when an action ends a nested one, the count goes from
        // 2 to 1 and nothing happens yet. Passing framesRun_ without adding one lets the next
        // input reach the new buttons at once.
        if (--scene_.inputHandlers_ == 0) scene_.LookAtButtons(scene_.framesRun_);
    }
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;

private:
    Scene& scene_;
};

bool Scene::Pressable(const SceneObject& object) {
    return object.button && object.button->interactable && Visible(object);
}

// Does not ask ShownBeforeInput; PointerDown and KeyDown do so before they call it.
bool Scene::Press(SceneObject& object) {
    if (!Pressable(object)) return false;
    // A copy: the action may change or destroy the button.
    const std::string action = object.button->action;
    if (!actions_.Has(action)) {
        LogError("Button " + object.name + ": unknown action '" + action + "'");
        return false;
    }
    if (object.animator) object.animator->Play("Pressed");
    // Lives until after Invoke has returned, so its look at the buttons sees what the action did.
    HandlerRun run(*this);
    return actions_.Invoke(action);
}

bool Scene::Reachable(const SceneObject& button) const {
    if (!Pressable(button)) return false;
    const Rect r = ScreenRect(button);
    // Cut to the screen before the centre is taken: a button from x -40 to 60 is tested at x 30,
    // not at 10.
    const float left = std::max(r.min.x, 0.0f), right = std::min(r.min.x + r.size.x, float(kScreenWidth));
    const float top = std::max(r.min.y, 0.0f), bottom = std::min(r.min.y + r.size.y, float(kScreenHeight));
    if (right <= left || bottom <= top) return false;
    return ButtonAt({(left + right) / 2, (top + bottom) / 2}) == &button;
}

bool Scene::PressAction(const std::string& boundAction) {
    ListParts();
    // Takes the first in creation order, not the top-most as PressKey does. It returns right after
    // the press, since the action may change the list being walked.
    for (SceneObject* o : PointerCandidates())
        if (o->button && o->button->action == boundAction && Reachable(*o)) return Press(*o);
    return false;
}

bool Scene::PressKey(const std::string& key) {
    ListParts();
    SceneObject* button = KeyTarget(key);
    return button != nullptr && Press(*button);
}

SceneObject* Scene::KeyTarget(const std::string& key) const {
    // The key is compared first because Reachable goes through all the candidates again.
    return TopMost(PointerCandidates(),
                   [&](const SceneObject& o) { return o.button && o.button->HasKey(key) && Reachable(o); });
}

bool Scene::ShownBeforeInput(const SceneObject& button) const {
    // Objects without a button pass, so fields and blockers respond at once.
    return !button.button || button.button->inputFromFrame <= framesRun_;
}

// A button is seen when active with all its parents and not faded out.
// One found out of sight stays unseen until it is shown again.
void Scene::LookAtButtons(long long inputFrom) {
    ListParts();
    // A button hidden and shown again between two looks is active here, so it is not marked and
    // takes input without delay.
    for (SceneObject* o : outOfSight_)
        if (o->button && !ActiveNow(*o)) o->button->hiddenAtLastLook = true;
    outOfSight_.clear();
    for (SceneObject* o : shownButtoned_) {
        Button& button = *o->button;
        const bool seen = ShownWhileActive(*o);
        // Only the change from unseen to seen sets the frame; a button that stays in sight keeps
        // its earlier one.
        if (seen && button.hiddenAtLastLook) button.inputFromFrame = inputFrom;
        button.hiddenAtLastLook = !seen;
    }
}

SceneObject* Scene::ButtonAt(Vec2 screenPoint) const {
    // Fields are left out, so one lying over a button does not make it unreachable. A blocker on
    // top wins the pick, fails Pressable and gives nullptr.
    SceneObject* top = PointerTarget(*this, PointerCandidates(), screenPoint, false);
    return top != nullptr && Pressable(*top) ? top : nullptr;
}

bool Scene::PointerDown(Vec2 screenPoint) {
    ListParts();
    SceneObject* top = PointerTarget(*this, PointerCandidates(), screenPoint, true);
    // Returns before Unfocus, so a tap that comes too early leaves the focus as it was.
    if (top != nullptr && !ShownBeforeInput(*top)) return false;
    if (top != nullptr && top->input) {
        // The other fields hear onEndEdit before this one gains the focus.
        Unfocus(top);
        top->input->focused = true;
        return true;
    }
    Unfocus(nullptr);
    // Checked after Unfocus, whose handlers may have disabled the button. A tap on a blocker ends
    // here with the focus gone.
    return top != nullptr && Pressable(*top) && Press(*top);
}

void Scene::Unfocus(SceneObject* keep) {
    // By index: onEndEdit may create objects.
    for (std::size_t i = 0; i < objectList_.size(); ++i) {
        SceneObject* o = objectList_[i];
        if (o == keep || !o->input || !o->input->focused) continue;
        // Cleared before the handler runs, so a handler that ends the edit again does not hear
        // onEndEdit twice. The handler gets a copy of the text because it may change the field.
        o->input->focused = false;
        HandlerRun run(*this);
        if (o->input->onEndEdit) o->input->onEndEdit(std::string(o->input->text));
    }
}

void Scene::EndEdit() {
    if (SceneObject* field = FocusedInput(); field && field->input->onSubmit) {
        HandlerRun run(*this);
        field->input->onSubmit(std::string(field->input->text));
    }
    Unfocus(nullptr);
}

void Scene::TypeText(const std::string& utf8) {
    if (SceneObject* field = FocusedInput()) field->input->Insert(utf8);
}

void Scene::KeyDown(const std::string& key) {
    SceneObject* field = FocusedInput();
    // With a field focused these keys are swallowed, as their characters arrive through TypeText;
    // with none they may press a button. Other keys, such as Escape, reach buttons in both cases.
    const bool typed = key == "-" || (key.size() == 1 && key[0] >= '0' && key[0] <= '9');
    if (field && key == "Backspace") field->input->Backspace();
    else if (field && key == "Return") EndEdit();
    else if (field && typed) return;
    else if (SceneObject* button = KeyTarget(key); button && ShownBeforeInput(*button)) Press(*button);
}

SceneObject* Scene::FocusedInput() const {
    // A focused field that is hidden is passed over here but keeps its flag until Unfocus, which
    // clears inactive fields too.
    for (SceneObject* o : objectList_)
        if (o->input && o->input->focused && o->ActiveInHierarchy()) return o;
    return nullptr;
}

// The size is half the visible height: a screen 720 high and a size of 5 give 72 pixels per unit.
float Scene::PixelsPerUnit() const { return kScreenHeight / (2 * camera_.orthographicSize); }

Vec2 Scene::WorldToScreen(Vec2 world) const {
    Vec2 view = camera_.ViewCentre();
    float ppu = PixelsPerUnit();
    // World y grows upwards and screen y downwards, hence the minus. A point at the view's centre
    // lands in the middle of the screen.
    return {kScreenWidth / 2.0f + (world.x - view.x) * ppu, kScreenHeight / 2.0f - (world.y - view.y) * ppu};
}

Scene::Rect Scene::ScreenRect(const SceneObject& object) const {
    // An object with no shape, sprite or text keeps a zero size, and such a rectangle contains no
    // point.
    Vec2 size{0, 0};
    if (object.shape)
        size = object.shape->size;
    else if (object.sprite)
        size = object.sprite->size;
    else if (object.text)
        size = object.text->box;
    Vec2 scaled = size * object.WorldScale();
    // A mirrored object has a negative scale; without the absolute value its rectangle would
    // contain nothing.
    size = {std::fabs(scaled.x), std::fabs(scaled.y)};
    Vec2 centre = object.WorldPosition();
    if (object.space == Space::World) {
        centre = WorldToScreen(centre);
        size = size * PixelsPerUnit();
    }
    return {centre - size * 0.5f, size};
}

}  // namespace krugl
