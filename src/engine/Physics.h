#pragma once
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace krugl {

class SceneObject;

// A kinematic trigger body. It moves by its velocity each physics step
// (world units per second) and reports overlaps with other bodies.
struct Body {
    enum Kind { Circle, Box } kind = Circle;
    float radius = 0.5f;
    Vec2 size{1, 1};     // box
    Vec2 offset{0, 0};   // from the object's position
    Vec2 velocity{0, 0};
    bool enabled = true;
    // Called once when another body starts to overlap this one.
    std::function<void(SceneObject& other)> onTriggerEnter;
};

// Moves the bodies of active objects and reports each new overlap once per
// pair, to both bodies; a pair that separates and meets again is new.
class Physics {
public:
    void Step(const std::vector<SceneObject*>& objects, float dt);
    void Forget(const SceneObject* object);  // the object is being destroyed
    static bool Overlap(const SceneObject& a, const SceneObject& b);

private:
    std::set<std::pair<const SceneObject*, const SceneObject*>> touching_;
};

}  // namespace krugl
