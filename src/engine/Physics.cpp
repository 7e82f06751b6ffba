/*
 * Moves trigger bodies and tells both sides when two of them begin to overlap. Step moves every
 * body that takes part, fixes their centres, lets FindNewPairs compare this step's overlaps with
 * the last step's, and only then calls the handlers. The sorted list touching_ carries the memory
 * from one step to the next; Settled reads it and Forget prunes it. Distances are compared
 * strictly, so bodies that merely meet at an edge do not overlap.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace krugl {

namespace {

bool Takes(const SceneObject& o) { return o.body && o.body->enabled && o.ActiveInHierarchy(); }

// Measures from the circle's centre to the nearest point of the box. A circle at (2, 0) of radius
// 0.6 against a 3 by 3 box at the origin: the nearest point is (1.5, 0), and 0.25 < 0.36, so they
// overlap.
bool CircleBox(Vec2 circle, float radius, Vec2 box, Vec2 size) {
    float nearX = std::clamp(circle.x, box.x - size.x / 2, box.x + size.x / 2);
    float nearY = std::clamp(circle.y, box.y - size.y / 2, box.y + size.y / 2);
    float dx = circle.x - nearX, dy = circle.y - nearY;
    return dx * dx + dy * dy < radius * radius;
}

bool Touch(const Body& a, Vec2 ca, const Body& b, Vec2 cb) {
    if (a.kind == Body::Circle && b.kind == Body::Circle) {
        Vec2 d = ca - cb;
        float reach = a.radius + b.radius;
        return d.x * d.x + d.y * d.y < reach * reach;
    }
    if (a.kind == Body::Box && b.kind == Body::Box)
        return std::fabs(ca.x - cb.x) < (a.size.x + b.size.x) / 2 && std::fabs(ca.y - cb.y) < (a.size.y + b.size.y) / 2;
    if (a.kind == Body::Circle) return CircleBox(ca, a.radius, cb, b.size);
    return CircleBox(cb, b.radius, ca, a.size);
}

Vec2 Centre(const SceneObject& o) { return o.WorldPosition() + o.body->offset; }

// Pairs are remembered as plain numbers, which can be ordered and compared without touching the
// object.
std::uintptr_t Address(const SceneObject* o) { return reinterpret_cast<std::uintptr_t>(o); }

// Reports `other` to `self` unless an earlier report ended either of them.
void Report(SceneObject& self, SceneObject& other) {
    if (!Takes(self) || !Takes(other) || !self.body->onTriggerEnter) return;
    // A copy: the handler may remove or replace the body it belongs to.
    const std::function<void(SceneObject&)> handler = self.body->onTriggerEnter;
    handler(other);
}

}  // namespace

// Tests the shapes alone: a disabled body or an inactive object still counts here.
bool Physics::Overlap(const SceneObject& a, const SceneObject& b) {
    if (!a.body || !b.body) return false;
    return Touch(*a.body, Centre(a), *b.body, Centre(b));
}

void Physics::Step(const std::vector<SceneObject*>& objects, float dt) {
    placed_.clear();
    for (SceneObject* o : objects) {
        if (!Takes(*o)) continue;
        o->transform.position = o->transform.position + o->body->velocity * dt;
        placed_.push_back({o, {}});
    }
    // Placed after every move, since a child moves with its parent.
    for (Placed& p : placed_) p.centre = Centre(*p.object);
    FindNewPairs();
    // Handlers run inside this loop and the pointers are read again after them, so the objects'
    // memory must last until it ends, and a handler must not call Step, which clears this list.
    for (auto [a, b] : entered_) {
        Report(*a, *b);
        Report(*b, *a);
    }
}

void Physics::FindNewPairs() {
    nowTouching_.clear();
    entered_.clear();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        for (std::size_t j = i + 1; j < placed_.size(); ++j) {
            const Placed& a = placed_[i];
            const Placed& b = placed_[j];
            if (!Touch(*a.object->body, a.centre, *b.object->body, b.centre)) continue;
            std::uintptr_t p = Address(a.object), q = Address(b.object);
            // The smaller address goes first, so a pair has one key whatever the order of the
            // objects.
            Key key = p < q ? Key{p, q} : Key{q, p};
            nowTouching_.push_back(key);
            if (!std::binary_search(touching_.begin(), touching_.end(), key)) entered_.push_back({a.object, b.object});
        }
    }
    std::sort(nowTouching_.begin(), nowTouching_.end());
    // The swap comes before any handler runs, so a Forget called from one prunes the list that the
    // next step will read.
    std::swap(touching_, nowTouching_);
}

bool Physics::Settled(const std::vector<SceneObject*>& objects) const {
    std::vector<const SceneObject*> taking;
    for (const SceneObject* o : objects) {
        if (!Takes(*o)) continue;
        if (o->body->velocity.x != 0 || o->body->velocity.y != 0) return false;
        taking.push_back(o);
    }
    for (std::size_t i = 0; i < taking.size(); ++i) {
        for (std::size_t j = i + 1; j < taking.size(); ++j) {
            // An overlap already in touching_ has been dealt with; one that is not there would be
            // reported by the next step.
            if (!Overlap(*taking[i], *taking[j])) continue;
            std::uintptr_t p = Address(taking[i]), q = Address(taking[j]);
            if (!std::binary_search(touching_.begin(), touching_.end(), p < q ? Key{p, q} : Key{q, p})) return false;
        }
    }
    return true;
}

void Physics::Forget(const SceneObject* object) {
    std::uintptr_t address = Address(object);
    // A new object may be given the same address, and a key left behind would swallow its first
    // report. Erasing keeps the rest in order, as the binary search needs.
    std::erase_if(touching_, [address](const Key& key) { return key.first == address || key.second == address; });
}

}  // namespace krugl
