#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Actions.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Lighting.h"
#include "engine/Physics.h"
#include "engine/SceneObject.h"
#include "engine/Sequences.h"
#include "engine/Time.h"
#include "engine/WeatherEffect.h"
#include "platform/Random.h"
#include "platform/Services.h"

namespace krugl {

class Survivors;

namespace detail {
template <class Member>
struct ClassOf;
template <class C, class R, class... A>
struct ClassOf<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct ClassOf<R (C::*)(A...) const> {
    using type = C;
};
template <class Member>
inline constexpr bool kFromComponent = std::is_same_v<typename ClassOf<Member>::type, Component>;
}  // namespace detail

// A loaded scene: its components in their fixed order, its objects, and
// the engine parts that act on them (actions, sequences, contacts, camera,
// lights, weather).
class Scene {
public:
    Scene(std::string name, const Services& services, Time& time, Survivors* survivors = nullptr);
    // Sequences go first, then the components (last added first), then
    // the objects: components may hold pointers to objects.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const Services& services() const { return services_; }
    Time& time() { return time_; }

    // Components, in the order added: this is the creation and start order.
    // One added after the creation phase awakes at once (and starts at
    // once when the scene has started).
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert((detail::kFromComponent<decltype(&T::Update)> &&
                       detail::kFromComponent<decltype(&T::FixedUpdate)>) ||
                          !detail::kFromComponent<decltype(&T::QuietFor)>,
                      "a component with its own Update or FixedUpdate says how long they stay quiet");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->ownUpdate_ = !detail::kFromComponent<decltype(&T::Update)>;
        component->ownFixedUpdate_ = !detail::kFromComponent<decltype(&T::FixedUpdate)>;
        AddComponent(std::move(component));
        return ref;
    }
    // The first instance of T in the order, which holds the survivors too.
    template <class T>
    T* Find() const {
        for (Component* c : order_)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    const std::vector<Component*>& Components() const { return order_; }

    // Lifecycle, run by the scene manager.
    //
    // RunCreation first settles the order: a survivor whose type the
    // Survivors holder already keeps is removed (it never awakes) and the
    // kept one takes its place; a survivor met for the first time passes
    // to the holder and keeps its place; kept survivors the builder did
    // not add go at the end. Then every component not carried over from an
    // earlier scene awakes, in order. So Find<T>() gives the right instance
    // in every Awake.
    void RunCreation();
    // OnSceneLoaded for the survivors carried over from an earlier scene,
    // in order; the manager calls it between creation and start.
    void RunSceneLoaded();
    // Start for every component not carried over, in order.
    void RunStart();
    bool Started() const { return started_; }
    // One frame of `time.deltaTime` (already scaled):
    //  1. fixed steps of Time::kFixedDelta as long as the carried time
    //     allows: every component's FixedUpdate, contacts, camera;
    //  2. every component's Update;
    //  3. sequences (scaled and real time);
    //  4. animators of active objects (not those at rest); weather;
    //  5. destroyed objects leave.
    void Frame();
    // Real seconds from the end of the last frame in which no frame would
    // change anything while no input comes (see Component::QuietFor): the
    // least of the components', the sequences', the bodies', the animators'
    // of shown objects, the weather's and the camera shake's. What a screen
    // cover hides may change its look (the animators' states still count).
    // With `blocker`, also which of them holds it shortest.
    double QuietFor(std::string* blocker = nullptr) const;

    // Objects.
    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // The object by name, not destroyed. A name the scene does not hold is
    // the caller's fault: it is logged once and kept in LookupMisses().
    SceneObject* FindObject(const std::string& name) const;
    // For an object that may be absent by design: a miss is no fault.
    SceneObject* FindOptional(const std::string& name) const;
    // The names FindObject missed in this scene, each once, in order.
    const std::vector<std::string>& LookupMisses() const { return misses_; }
    // The same for every scene of this process, for the test programs.
    static const std::vector<std::string>& LookupMissesEverywhere();
    // With its children: they turn inactive now and leave Objects() at the
    // end of the frame. Destroying twice is harmless.
    void Destroy(SceneObject* object);
    const std::vector<SceneObject*>& Objects() const { return objectList_; }  // in creation order
    // The objects active with all their parents, in creation order, into
    // `shown`. It walks down from the roots, so a closed window's objects
    // cost one look at its root.
    void ActiveObjects(std::vector<const SceneObject*>& shown) const;

    // Templates: named builders of object trees.
    using Template = std::function<SceneObject&(Scene&, SceneObject* parent)>;
    void AddTemplate(const std::string& name, Template build);
    // The template's root, under `parent` and at `position`; unknown
    // names log an error and give nullptr.
    SceneObject* Instantiate(const std::string& templateName, Vec2 position, SceneObject* parent = nullptr);

    // Input. "Top-most" ranks screen objects over world ones, then higher
    // z, then the later created.
    static bool Pressable(const SceneObject& object);
    bool Press(SceneObject& object);                  // presses a pressable button
    // A button a player can reach: pressable, on the screen and the
    // top-most target at the centre of its part of the screen (not under a
    // pointer blocker or another button).
    bool Reachable(const SceneObject& button) const;
    bool PressAction(const std::string& boundAction);  // the first reachable button bound to it
    bool PressKey(const std::string& key);             // the top-most reachable button with this key
    // The top-most pressable button under the point, unless an object that
    // blocks the pointer lies over it.
    SceneObject* ButtonAt(Vec2 screenPoint) const;
    // When the top-most of the input fields and ButtonAt's candidates under
    // the point is an active input field, focuses it (the others lose
    // focus and hear onEndEdit); else unfocuses all and presses ButtonAt.
    // A button not ShownBeforeInput takes the tap and does nothing.
    bool PointerDown(Vec2 screenPoint);
    SceneObject* FocusedInput() const;
    // Enter in a field: the focused field hears onSubmit, then loses focus
    // and hears onEndEdit.
    void EndEdit();
    // The keyboard: typed text goes to the focused field; a key edits the
    // focused field (Backspace, Return) or presses the button bound to it.
    // Digits and the minus belong to the field while one is focused.
    void TypeText(const std::string& utf8);
    void KeyDown(const std::string& key);
    // Keys and taps reach a button that came into sight during a frame only
    // once the next frame has run: they may have begun before it showed, and
    // an Enter meant for what was there must not press a window that opened
    // just then. What a press or an edit brings into sight takes the input
    // that follows at once. The scene looks at its buttons after each frame
    // and after each such handler.
    bool ShownBeforeInput(const SceneObject& button) const;
    // True while a press or a pointer runs a button's action or a field's
    // onSubmit or onEndEdit.
    bool RunningInputHandler() const { return inputHandlers_ > 0; }

    // Asks the scene manager to load a scene (this one again, too) once
    // the current frame or input handler is done; false when no manager
    // is there or a load is already pending.
    bool RequestLoad(const std::string& sceneName, bool background = false) {
        return loadRequest_ ? loadRequest_(sceneName, background) : false;
    }
    void SetLoadRequest(std::function<bool(const std::string&, bool)> request) { loadRequest_ = std::move(request); }
    // True while a load asked for is not yet done.
    bool LoadPending() const { return loadPending_ ? loadPending_() : false; }
    void SetLoadPendingQuery(std::function<bool()> query) { loadPending_ = std::move(query); }

    Actions& actions() { return actions_; }
    Sequences& sequences() { return sequences_; }
    Physics& physics() { return physics_; }
    Camera& camera() { return camera_; }
    Lighting& lighting() { return lighting_; }
    WeatherEffect& weather() { return weather_; }
    const Camera& camera() const { return camera_; }
    const Lighting& lighting() const { return lighting_; }
    const WeatherEffect& weather() const { return weather_; }

    // The screen rectangle (top-left, size) an object covers, for hit tests.
    struct Rect {
        Vec2 min, size;
        bool Contains(Vec2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
        }
    };
    // Size: the shape's, else the sprite's, else the text box, times the
    // scales up the parent chain.
    Rect ScreenRect(const SceneObject& object) const;
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;

private:
    void AddComponent(std::unique_ptr<Component> component);
    void SettleSurvivors();
    void ListUpdates(Component* component);  // at the end of updaters_ and fixedUpdaters_
    bool CarriedOver(const Component* component) const;
    void FixedSteps();
    void ListParts();
    void ListNewParts(bool checkSight);
    void CheckSight(SceneObject& object);
    void Animate(float dt);
    void DropFromParts(const std::vector<SceneObject*>& leaving);
    void RemoveDestroyed();
    void ForgetObject(const SceneObject* object);
    void MarkDestroyed(SceneObject* object);
    void Unfocus(SceneObject* keep);
    SceneObject* KeyTarget(const std::string& key) const;
    // Whether the lists follow every note so far.
    bool PartsListed() const;
    // What input may land on: the shown pointables while the lists are
    // current, else every object.
    const std::vector<SceneObject*>& PointerCandidates() const;
    void LookAtButtons(long long inputFrom);
    bool ActiveNow(SceneObject& object) const;
    class HandlerRun;
    void LogError(const std::string& text) const;
    Random& VisualRandom();

    std::string name_;
    Services services_;
    Time& time_;
    Survivors* survivors_;
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<Component*> order_;
    std::vector<Component*> carried_;  // survivors from an earlier scene
    // Those in the order with their own Update, and with their own FixedUpdate.
    std::vector<Component*> updaters_, fixedUpdaters_;
    bool created_ = false, started_ = false;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> objectList_;
    std::unordered_map<std::string, std::vector<SceneObject*>> byName_;  // each in creation order
    std::map<std::string, Template> templates_;
    mutable std::vector<std::string> misses_;
    std::vector<SceneObject*> leaving_;  // destroyed, to leave at the end of the frame
    std::uint64_t objectsChanged_ = 0;
    // Every object with an animator, a body or a button, in creation order,
    // and those of them active with all their parents. Objects made after
    // listedCreated_ and those in the notes are still to be listed. The
    // pointables are what a pointer or a key may land on: buttons, pointer
    // blockers and input fields, which all gain that part where they are made.
    std::vector<SceneObject*> animated_, bodied_, buttoned_, pointables_;
    std::vector<SceneObject*> shownAnimated_, shownBodied_, shownButtoned_, shownPointables_;
    ObjectNotes notes_;
    std::uint64_t listedCreated_ = 0, listings_ = 0;
    // Buttons found out of sight since the last look at them.
    std::vector<SceneObject*> outOfSight_;
    std::vector<SceneObject*> sightWalk_;
    // The shown animators not at rest, as of the listing and wakings counted.
    std::vector<SceneObject*> running_;
    std::uint64_t runningListing_ = ~std::uint64_t(0), runningWakes_ = 0;
    mutable std::vector<SceneObject*> roots_, walk_;
    mutable std::vector<const SceneObject*> quietShown_;
    mutable std::uint64_t rootsObjects_ = ~std::uint64_t(0), rootsParents_ = ~std::uint64_t(0);
    std::uint64_t createdCount_ = 0;
    float fixedCarry_ = 0;
    int inputHandlers_ = 0;
    long long framesRun_ = 0;

    Actions actions_;
    Sequences sequences_;
    Physics physics_;
    Camera camera_;
    Lighting lighting_;
    WeatherEffect weather_;
    Random ownVisualRandom_;
    std::function<bool(const std::string&, bool)> loadRequest_;  // when the services bring none
    std::function<bool()> loadPending_;
};

// Components that live across scene loads, held outside any scene.
class Survivors {
public:
    Component* Get(std::type_index type) const;
    void Adopt(std::type_index type, std::unique_ptr<Component> component);
    std::vector<Component*> All() const;  // in the order adopted
    void Clear() { held_.clear(); }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<Component>>> held_;
};

}  // namespace krugl
