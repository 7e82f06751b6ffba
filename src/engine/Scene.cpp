/*
 * Keeps a scene's components and objects and moves them through creation, start and frames.
 * AddComponent fills the order that RunCreation, RunSceneLoaded and RunStart walk in that
 * sequence; survivors from an earlier scene skip Awake and Start. Frame then runs fixed steps,
 * Updates, sequences, animators and weather. Destroying only marks an object: it stays in memory
 * until RemoveDestroyed at the end of the frame, so pointers taken during a frame hold until then.
 * Creation numbers, rising with each object, keep the lists sorted.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/Log.h"

namespace krugl {

// The services are copied, but `time` and `survivors` are kept by reference and pointer and must
// outlive the scene. Without `survivors`, surviving components are treated like the others.
Scene::Scene(std::string name, const Services& services, Time& time, Survivors* survivors)
    : name_(std::move(name)), services_(services), time_(time), survivors_(survivors) {}

// Survivors in order_ and carried_ belong to the holder and live on; only those in owned_ are
// freed here. They are popped one by one because clear() promises no order of destruction.
Scene::~Scene() {
    sequences_.Clear();
    // Emptied first, so that a destructor's Find meets no freed component.
    order_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    carried_.clear();
    while (!owned_.empty()) owned_.pop_back();
    objectList_.clear();
    objects_.clear();
}

// The scene is set before Awake, which may already use it. Between creation and start, a new
// component awakes here and RunStart starts it with the rest.
void Scene::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->scene_ = this;
    owned_.push_back(std::move(component));
    order_.push_back(c);
    ListUpdates(c);
    if (!created_) return;
    c->Awake();
    if (started_) c->Start();
}

bool Scene::CarriedOver(const Component* component) const {
    return std::find(carried_.begin(), carried_.end(), component) != carried_.end();
}

// Leaves one component per surviving type in order_. If a builder adds two of a new type, the
// first passes to the holder; the second then finds it there and in order_, so the second's slot
// is erased and the second freed.
void Scene::SettleSurvivors() {
    if (survivors_ == nullptr) return;
    // Taken before the loop, so it names those from earlier scenes. One adopted below is new and
    // must still awake, so it does not enter carried_.
    const std::vector<Component*> heldBefore = survivors_->All();
    for (std::size_t i = 0; i < owned_.size();) {
        Component* c = owned_[i].get();
        if (!c->SurvivesLoads()) {
            ++i;
            continue;
        }
        std::type_index type(typeid(*c));
        auto place = std::find(order_.begin(), order_.end(), c);
        if (Component* kept = survivors_->Get(type)) {
            if (std::find(order_.begin(), order_.end(), kept) != order_.end()) {
                order_.erase(place);
            } else {
                *place = kept;
                carried_.push_back(kept);
            }
            // The duplicate is freed by the erase below, so its sequences must stop first.
            sequences_.StopAll(c);
        } else {
            // Ownership moves but the address does not, so the pointer in order_ stays valid; the
            // erase below then removes an empty slot.
            survivors_->Adopt(type, std::move(owned_[i]));
        }
        owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Component* kept : heldBefore) {
        if (std::find(order_.begin(), order_.end(), kept) != order_.end()) continue;
        order_.push_back(kept);
        carried_.push_back(kept);
    }
    // Rebuilt from the settled order: the lists still name freed duplicates and lack the kept
    // survivors.
    updaters_.clear();
    fixedUpdaters_.clear();
    for (Component* c : order_) ListUpdates(c);
}

void Scene::ListUpdates(Component* component) {
    if (component->ownUpdate_) updaters_.push_back(component);
    if (component->ownFixedUpdate_) fixedUpdaters_.push_back(component);
}

void Scene::RunCreation() {
    if (created_) return;
    SettleSurvivors();
    // By index: an Awake may add components, which awake in this pass.
    for (std::size_t i = 0; i < order_.size(); ++i)
        if (!CarriedOver(order_[i])) order_[i]->Awake();
    // Set after the loop: were it set before, a component added by an Awake would awake in
    // AddComponent and again when the loop reached it.
    created_ = true;
}

void Scene::RunSceneLoaded() {
    for (std::size_t i = 0; i < carried_.size(); ++i) carried_[i]->OnSceneLoaded();
}

void Scene::RunStart() {
    if (started_) return;
    started_ = true;
    // Components added from here on start as they are added.
    const std::size_t count = order_.size();
    // The fixed count prevents a second Start. With three components, a fourth added by a Start
    // has started in AddComponent, and the loop still ends at three.
    for (std::size_t i = 0; i < count; ++i)
        if (!CarriedOver(order_[i])) order_[i]->Start();
}

void Scene::Frame() {
    // Read once, so Updates, sequences, animators and weather get the same step even if a
    // component changes the time on the way.
    const float dt = time_.deltaTime;
    FixedSteps();
    // By index: an Update may add components, which update in this pass.
    for (std::size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->Update(dt);
    sequences_.Advance(dt, time_.unscaledDeltaTime);
    ListParts();
    Animate(dt);
    weather_.Step(dt, VisualRandom());
    RemoveDestroyed();
    ++framesRun_;
    // A button that comes into sight in frame 5 gets 6 here, so taps and keys reach it only once
    // frame 6 has run.
    LookAtButtons(framesRun_ + 1);
}

void Scene::FixedSteps() {
    constexpr float kStep = Time::kFixedDelta;
    // Frame times are sums of floats: a carry a hair short of a step is one.
    constexpr float kTolerance = 1e-6f;
    // What is left over carries to the next frame. Were the step 0.02, a carry of 0.05 would run
    // two steps and keep 0.01.
    fixedCarry_ += time_.deltaTime;
    while (fixedCarry_ >= kStep - kTolerance) {
        fixedCarry_ -= kStep;
        for (std::size_t i = 0; i < fixedUpdaters_.size(); ++i) fixedUpdaters_[i]->FixedUpdate(kStep);
        // A FixedUpdate may create, move or hide objects, so the shown bodies are listed anew
        // before the contacts of each step.
        ListParts();
        physics_.Step(shownBodied_, kStep);
        camera_.Step(kStep, VisualRandom());
    }
}

void Scene::ActiveObjects(std::vector<const SceneObject*>& shown) const {
    // The roots are gathered again only when an object came or went, or a parent changed, since
    // the last call. Both marks start at a value no count has reached, so the first call gathers
    // them.
    if (rootsObjects_ != objectsChanged_ || rootsParents_ != SceneObject::ParentsChanged()) {
        rootsObjects_ = objectsChanged_;
        rootsParents_ = SceneObject::ParentsChanged();
        roots_.clear();
        for (SceneObject* o : objectList_)
            if (o->parent_ == nullptr) roots_.push_back(o);
    }
    shown.clear();
    // A stack, filled in reverse so that the first root is looked at first. An inactive or
    // destroyed object is dropped before its children are pushed, which leaves out its whole
    // branch.
    walk_.assign(roots_.rbegin(), roots_.rend());
    while (!walk_.empty()) {
        const SceneObject* o = walk_.back();
        walk_.pop_back();
        if (!o->active || o->destroyed_) continue;
        shown.push_back(o);
        walk_.insert(walk_.end(), o->children_.rbegin(), o->children_.rend());
    }
    std::sort(shown.begin(), shown.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->creationNumber_ < b->creationNumber_;
    });
}

SceneObject& Scene::CreateObject(const std::string& name, SceneObject* parent) {
    ++objectsChanged_;
    objects_.push_back(std::make_unique<SceneObject>(name));
    SceneObject* object = objects_.back().get();
    // Numbers rise and objects are appended, so objects_, objectList_ and each list in byName_
    // stay in creation order, as EraseLeaving's search and FindOptional's choice need.
    object->creationNumber_ = ++createdCount_;
    object->notes_ = &notes_;
    objectList_.push_back(object);
    byName_[object->name].push_back(object);
    if (parent != nullptr) object->SetParent(parent);
    return *object;
}

namespace {

std::vector<std::string>& MissesOfAllScenes() {
    // Shared by all scenes and outliving them. FindObject filters repeats per scene, so a name
    // missed in two scenes stands here twice.
    static std::vector<std::string> misses;
    return misses;
}

}  // namespace

SceneObject* Scene::FindObject(const std::string& name) const {
    SceneObject* object = FindOptional(name);
    if (object == nullptr && std::find(misses_.begin(), misses_.end(), name) == misses_.end()) {
        misses_.push_back(name);
        MissesOfAllScenes().push_back(name);
        LogError("Нет объекта сцены: " + name);
    }
    return object;
}

SceneObject* Scene::FindOptional(const std::string& name) const {
    const auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;
    // The oldest one not destroyed wins, so a new object can take over the name of one destroyed
    // earlier in the same frame.
    for (SceneObject* o : named->second)
        if (!o->destroyed_) return o;
    return nullptr;
}

const std::vector<std::string>& Scene::LookupMissesEverywhere() { return MissesOfAllScenes(); }

void Scene::Destroy(SceneObject* object) {
    if (object == nullptr || object->destroyed_) return;
    MarkDestroyed(object);
    object->NoteSightChange();
}

void Scene::MarkDestroyed(SceneObject* object) {
    // The flag is tested before it is set, so each object enters leaving_ once, however often it
    // or a parent is destroyed.
    if (!object->destroyed_) leaving_.push_back(object);
    object->destroyed_ = true;
    for (SceneObject* child : object->children_) MarkDestroyed(child);
}

namespace {

// Erases `leaving` from `list`: both in creation order, and every one of
// `leaving` in `list`. Only the part from the first leaving object on is
// looked at, and there only the addresses; the leaving are mostly new.
template <class Entry, class ObjectOf>
void EraseLeaving(std::vector<Entry>& list, const std::vector<SceneObject*>& leaving, ObjectOf objectOf) {
    const auto madeBefore = [&](const Entry& entry, const SceneObject* o) {
        return objectOf(entry)->CreationNumber() < o->CreationNumber();
    };
    // `leaving` must not be empty. With objects 1 to 5 and 3 and 5 leaving, the search starts at
    // 3, 4 moves into its slot, and the last two slots are erased.
    auto kept = std::lower_bound(list.begin(), list.end(), leaving.front(), madeBefore);
    std::size_t next = 0;
    for (auto it = kept; it != list.end(); ++it) {
        // For the owning list, moving an entry down frees the object it replaces, so from here on
        // the leaving may be compared but not read.
        if (next < leaving.size() && objectOf(*it) == leaving[next]) {
            ++next;
            continue;
        }
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    list.erase(kept, list.end());
}

}  // namespace

void Scene::RemoveDestroyed() {
    if (leaving_.empty()) return;
    // Objects put under a destroyed one after it was destroyed go too.
    for (std::size_t i = 0; i < leaving_.size(); ++i)
        for (SceneObject* child : leaving_[i]->children_)
            if (!child->destroyed_) MarkDestroyed(child);
    std::sort(leaving_.begin(), leaving_.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->creationNumber_ < b->creationNumber_;
    });
    // Forgetting reads parents and names, so it runs for all of them before any is freed. objects_
    // comes last because erasing from it frees them, while the search in objectList_ still reads
    // their numbers.
    for (SceneObject* o : leaving_) ForgetObject(o);
    DropFromParts(leaving_);
    ++objectsChanged_;
    EraseLeaving(objectList_, leaving_, [](const SceneObject* o) { return o; });
    EraseLeaving(objects_, leaving_, [](const std::unique_ptr<SceneObject>& o) { return o.get(); });
    leaving_.clear();
}

void Scene::ForgetObject(const SceneObject* object) {
    physics_.Forget(object);
    if (const auto named = byName_.find(object->name); named != byName_.end()) {
        std::erase(named->second, object);
        if (named->second.empty()) byName_.erase(named);
    }
    for (PointLight& light : lighting_.points)
        if (light.at == object) light.at = nullptr;
    SceneObject* parent = object->parent_;
    // A destroyed parent leaves in the same pass, so only a living one needs the child taken off
    // its list.
    if (parent != nullptr && !parent->destroyed_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    }
}

void Scene::AddTemplate(const std::string& name, Template build) { templates_[name] = std::move(build); }

SceneObject* Scene::Instantiate(const std::string& templateName, Vec2 position, SceneObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end() || !it->second) {
        LogError("Unknown template: " + templateName);
        return nullptr;
    }
    // A builder may ignore `parent`, hence the check after it. The position replaces whatever the
    // builder set on the root.
    SceneObject& root = it->second(*this, parent);
    if (root.Parent() != parent) root.SetParent(parent);
    root.transform.position = position;
    return &root;
}

void Scene::LogError(const std::string& text) const {
    if (services_.log != nullptr) services_.log->Error(text);
}

Random& Scene::VisualRandom() {
    // Given by reference, so weather and camera draw from one running sequence.
    return services_.visualRandom != nullptr ? *services_.visualRandom : ownVisualRandom_;
}

}  // namespace krugl
