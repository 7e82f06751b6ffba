#include <algorithm>

#include "engine/Scene.h"

namespace krugl {
namespace {

bool MadeBefore(const SceneObject* a, const SceneObject* b) { return a->CreationNumber() < b->CreationNumber(); }

void InsertInOrder(std::vector<SceneObject*>& list, SceneObject* object) {
    const auto at = std::lower_bound(list.begin(), list.end(), object, MadeBefore);
    if (at == list.end() || *at != object) list.insert(at, object);
}

void EraseFrom(std::vector<SceneObject*>& list, const SceneObject* object) {
    const auto at = std::lower_bound(list.begin(), list.end(), object, MadeBefore);
    if (at != list.end() && *at == object) list.erase(at);
}

}  // namespace

// The shown animators, bodies and buttons, listed anew whenever objects
// are made, destroyed, switched or moved to another parent, or gain parts.
void Scene::ListParts() {
    const Listing now{createdCount_, destroys_, SceneObject::ParentsChanged(), ActiveSwitch::Changes()};
    if (now == listed_ && gainedParts_.empty()) return;
    ListNewParts();
    listed_ = now;
    ++listings_;
    const auto shown = [this](const std::vector<SceneObject*>& all, std::vector<SceneObject*>& out) {
        out.clear();
        for (SceneObject* o : all)
            if (ActiveNow(*o)) out.push_back(o);
    };
    shown(animated_, shownAnimated_);
    shown(bodied_, shownBodied_);
    shown(buttoned_, shownButtoned_);
}

// The objects made since the last listing join the lists at their end, as
// the newest; an older one that gained a part takes its place among them.
void Scene::ListNewParts() {
    auto firstNew = objectList_.end();
    while (firstNew != objectList_.begin() && (*(firstNew - 1))->creationNumber_ > listedCreated_) --firstNew;
    for (auto it = firstNew; it != objectList_.end(); ++it) {
        SceneObject* o = *it;
        if (o->animator) animated_.push_back(o);
        if (o->body) bodied_.push_back(o);
        if (o->button) buttoned_.push_back(o);
    }
    for (SceneObject* o : gainedParts_) {
        if (o->creationNumber_ > listedCreated_) continue;
        if (o->animator) InsertInOrder(animated_, o);
        if (o->body) InsertInOrder(bodied_, o);
    }
    gainedParts_.clear();
    listedCreated_ = createdCount_;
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
    std::erase_if(gainedParts_, [](const SceneObject* o) { return o->destroyed_; });
    for (const SceneObject* o : leaving) {
        if (o->creationNumber_ > listedCreated_) continue;
        for (auto* list : {&animated_, &bodied_, &buttoned_, &shownAnimated_, &shownBodied_, &shownButtoned_, &running_})
            EraseFrom(*list, o);
    }
}

// ActiveInHierarchy, each object's answer kept for the listing: siblings
// ask their parents once between them.
bool Scene::ActiveNow(SceneObject& object) const {
    if (object.activeWalk_ == listings_) return object.activeThen_;
    const bool active = object.active && !object.destroyed_ && (object.parent_ == nullptr || ActiveNow(*object.parent_));
    object.activeWalk_ = listings_;
    object.activeThen_ = active;
    return active;
}

}  // namespace krugl
