#include <algorithm>

#include "engine/Scene.h"

namespace krugl {
namespace {

bool Pointable(const SceneObject& o) { return o.button || o.blocksPointer || o.input; }

bool MadeBefore(const SceneObject* a, const SceneObject* b) { return a->CreationNumber() < b->CreationNumber(); }

// Puts `object` in a list in creation order, or takes it out.
void SetListed(std::vector<SceneObject*>& list, SceneObject* object, bool listed) {
    const auto at = std::lower_bound(list.begin(), list.end(), object, MadeBefore);
    const bool there = at != list.end() && *at == object;
    if (listed && !there) list.insert(at, object);
    if (!listed && there) list.erase(at);
}

}  // namespace

// The shown animators, bodies and buttons follow what the objects told:
// only the objects made since, those that gained parts, and the trees of
// those switched, destroyed or moved are looked at. A new object's own
// tree is new too. When much changed, as when a scene is built, every
// object with parts is looked at once instead.
bool Scene::PartsListed() const {
    return listedCreated_ == createdCount_ && notes_.gainedParts.empty() && notes_.sightChanged.empty();
}

const std::vector<SceneObject*>& Scene::PointerCandidates() const {
    return PartsListed() ? shownPointables_ : objectList_;
}

void Scene::ListParts() {
    if (PartsListed()) return;
    ++listings_;
    const std::uint64_t madeBefore = listedCreated_;
    constexpr std::size_t kMuchChanged = 64;
    const bool much = createdCount_ - listedCreated_ + notes_.sightChanged.size() > kMuchChanged;
    ListNewParts(!much);
    if (much) {
        notes_.sightChanged.clear();
        shownAnimated_.clear();
        shownBodied_.clear();
        shownButtoned_.clear();
        shownPointables_.clear();
        for (SceneObject* o : animated_)
            if (ActiveNow(*o)) shownAnimated_.push_back(o);
        for (SceneObject* o : bodied_)
            if (ActiveNow(*o)) shownBodied_.push_back(o);
        for (SceneObject* o : buttoned_) (ActiveNow(*o) ? shownButtoned_ : outOfSight_).push_back(o);
        for (SceneObject* o : pointables_)
            if (ActiveNow(*o)) shownPointables_.push_back(o);
        return;
    }
    sightWalk_.clear();
    for (SceneObject* o : notes_.sightChanged)
        if (o->creationNumber_ <= madeBefore) sightWalk_.push_back(o);
    notes_.sightChanged.clear();
    while (!sightWalk_.empty()) {
        SceneObject* o = sightWalk_.back();
        sightWalk_.pop_back();
        CheckSight(*o);
        sightWalk_.insert(sightWalk_.end(), o->children_.begin(), o->children_.end());
    }
}

// The objects made since the last listing join the lists at their end, as
// the newest; an older one that gained a part takes its place among them.
void Scene::ListNewParts(bool checkSight) {
    auto firstNew = objectList_.end();
    while (firstNew != objectList_.begin() && (*(firstNew - 1))->creationNumber_ > listedCreated_) --firstNew;
    for (auto it = firstNew; it != objectList_.end(); ++it) {
        SceneObject* o = *it;
        if (o->animator) animated_.push_back(o);
        if (o->body) bodied_.push_back(o);
        if (o->button) buttoned_.push_back(o);
        if (Pointable(*o)) pointables_.push_back(o);
        if (checkSight) CheckSight(*o);
    }
    for (SceneObject* o : notes_.gainedParts) {
        if (o->creationNumber_ > listedCreated_) continue;
        if (o->animator) SetListed(animated_, o, true);
        if (o->body) SetListed(bodied_, o, true);
        if (checkSight) CheckSight(*o);
    }
    notes_.gainedParts.clear();
    listedCreated_ = createdCount_;
}

void Scene::CheckSight(SceneObject& object) {
    const bool shown = ActiveNow(object);
    if (object.animator) SetListed(shownAnimated_, &object, shown);
    if (object.body) SetListed(shownBodied_, &object, shown);
    if (Pointable(object)) SetListed(shownPointables_, &object, shown);
    if (!object.button) return;
    SetListed(shownButtoned_, &object, shown);
    if (!shown) outOfSight_.push_back(&object);
}

// Resting animators are left alone until one wakes or the lists change.
void Scene::Animate(float dt) {
    if (runningListing_ != listings_ || runningWakes_ != Animator::Wakes()) {
        runningListing_ = listings_;
        runningWakes_ = Animator::Wakes();
        running_.clear();
        for (SceneObject* o : shownAnimated_)
            if (!o->animator->Resting()) running_.push_back(o);
    }
    std::size_t kept = 0;
    for (SceneObject* o : running_) {
        o->animator->Update(dt, *o);
        if (!o->animator->Resting()) running_[kept++] = o;
    }
    running_.resize(kept);
}

// Objects about to be freed leave every list, so that none holds them.
void Scene::DropFromParts(const std::vector<SceneObject*>& leaving) {
    const auto destroyed = [](const SceneObject* o) { return o->destroyed_; };
    std::erase_if(notes_.gainedParts, destroyed);
    std::erase_if(notes_.sightChanged, destroyed);
    std::erase_if(outOfSight_, destroyed);
    for (SceneObject* o : leaving) {
        if (o->creationNumber_ > listedCreated_) continue;
        for (auto* list : {&animated_, &bodied_, &buttoned_, &pointables_, &shownAnimated_, &shownBodied_,
                           &shownButtoned_, &shownPointables_, &running_})
            SetListed(*list, o, false);
    }
}

// ActiveInHierarchy, each object's answer kept for the listing: siblings
// ask their parents once between them.
bool Scene::ActiveNow(SceneObject& object) const {
    if (object.activeListing_ == listings_) return object.activeThen_;
    const bool active = object.active && !object.destroyed_ && (object.parent_ == nullptr || ActiveNow(*object.parent_));
    object.activeListing_ = listings_;
    object.activeThen_ = active;
    return active;
}

}  // namespace krugl
