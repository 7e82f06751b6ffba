#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace krugl {

class SceneObject;

// A kinematic trigger body. It moves by its velocity each physics step
// (world units per second) and reports overlaps with other bodies. Sizes
// are world units; the object's scale does not change them.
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
// pair, to both bodies; a pair that separates and meets again is new. A
// body that is disabled or whose object is inactive takes part in no
// pair, so it meets its neighbours anew when it comes back.
//
// The new pairs of a step are found first, then reported in the order of
// the objects; a report is skipped when an earlier report of the same
// step destroyed either object or disabled either body.
class Physics {
public:
    void Step(const std::vector<SceneObject*>& objects, float dt);
    void Forget(const SceneObject* object);  // the object is being destroyed
    // Whether a step would neither move a body nor report a pair.
    bool Settled(const std::vector<SceneObject*>& objects) const;
    static bool Overlap(const SceneObject& a, const SceneObject& b);

private:
    using Key = std::pair<std::uintptr_t, std::uintptr_t>;
    struct Placed {
        SceneObject* object;
        Vec2 centre;
    };
    void FindNewPairs();

    // Kept between steps so that a step allocates nothing once warmed up.
    std::vector<Key> touching_;  // sorted
    std::vector<Key> nowTouching_;
    std::vector<Placed> placed_;
    std::vector<std::pair<SceneObject*, SceneObject*>> entered_;
};

}  // namespace krugl
