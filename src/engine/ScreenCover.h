#pragma once
#include <cstddef>
#include <vector>

#include "engine/SceneObject.h"

namespace krugl {

// Whether the object, drawn, hides all that is drawn before it (the world
// and the screen objects beneath): a screen object whose opaque, upright
// shape spans the whole screen, its rounded corners beyond its edges.
bool CoversScreen(const SceneObject& object);

// What the screen's cover hides among the shown objects (in creation
// order): the last cover in drawing order (by z, then by creation) hides
// the world and every object drawn before it.
class CoverView {
public:
    explicit CoverView(const std::vector<const SceneObject*>& shown);
    bool Covered() const { return cover_ != none_; }
    bool Hidden(std::size_t i) const;

private:
    const std::vector<const SceneObject*>& shown_;
    std::size_t none_, cover_;
};

}  // namespace krugl
