/*
 * Keeps the object tree and works out what parents pass down: being active, world scale, world
 * position and animated alpha. None of these results is stored; each call walks the parent links
 * to the root, so a change higher up shows at once. Changes of parent and newly gained parts are
 * noted for the scene, which updates its lists from those notes.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Physics.h"

namespace krugl {

bool Button::HasKey(const std::string& name) const {
    if (name.empty()) return false;
    for (std::size_t at = 0; at < key.size();) {
        // After the last space find gives npos, so min ends the last name at the string's end:
        // "Return Escape" splits at 0 to 6 and 7 to 13. Whole names are compared, so "Ret" does
        // not match.
        const std::size_t end = std::min(key.find(' ', at), key.size());
        if (key.compare(at, end - at, name) == 0) return true;
        at = end + 1;
    }
    return false;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetParent(SceneObject* parent) {
    // Meeting this object on the way up means the new parent is itself or a descendant; accepting
    // it would close a loop and the walks to the root would never end.
    for (SceneObject* p = parent; p != nullptr; p = p->parent_)
        if (p == this) return;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    ++parentsChanged_;
    NoteSightChange();
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts among the other siblings: with three others, 9 is
    // clamped to 3, the last place.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + at, this);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_)
        if (!o->active || o->destroyed_) return false;
    return true;
}

Vec2 SceneObject::WorldScale() const {
    Vec2 scale = transform.scale;
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) scale = scale * p->transform.scale;
    return scale;
}

Vec2 SceneObject::WorldPosition() const {
    if (parent_ == nullptr) return transform.position;
    return parent_->WorldPosition() + parent_->WorldScale() * transform.position;
}

void SceneObject::SetWorldPosition(Vec2 p) {
    if (parent_ == nullptr) {
        transform.position = p;
        return;
    }
    // Undoes WorldPosition: with the parent at 10 and scale 2, a world x of 16 gives a local x of
    // 3.
    Vec2 scale = parent_->WorldScale();
    Vec2 local = p - parent_->WorldPosition();
    // A parent squashed to zero leaves that axis where it was.
    if (scale.x != 0) transform.position.x = local.x / scale.x;
    if (scale.y != 0) transform.position.y = local.y / scale.y;
}

float SceneObject::LookAlpha() const {
    float alpha = look.alpha;
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) alpha *= p->look.alpha;
    return alpha;
}

Animator& SceneObject::AddAnimator() {
    if (!animator) {
        animator = std::make_unique<Animator>();
        // An object the scene has already listed joins its animator list only through this note.
        if (notes_) notes_->gainedParts.push_back(this);
    }
    return *animator;
}

Body& SceneObject::AddBody() {
    if (!body) {
        body = std::make_unique<Body>();
        if (notes_) notes_->gainedParts.push_back(this);
    }
    return *body;
}

}  // namespace krugl
