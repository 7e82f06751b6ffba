#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace krugl {

class SceneObject;

// The world rows as drawn up to the objects that stayed as they were: in
// a battle the scenery beneath the moving figures stays put, so a frame
// copies it back and draws only from the first object that changed. The
// rows are kept where the objects began to differ from the last frame,
// and given back only while the same objects lie beneath, seen from the
// same place.
class RendererWorldCache {
public:
    struct View {
        Vec2 centre;
        float size;
        int rows;  // the world's rows from the top of the frame
        bool operator==(const View&) const = default;
    };
    // The world objects in drawing order, before they are drawn.
    void Look(const View& view, const std::vector<const SceneObject*>& order);
    // Copies the kept rows into the frame and gives how many of the
    // objects they hold; 0 when they do not fit this frame.
    std::size_t Restore(SDL_Surface& frame) const;
    // Whether the rows are to be kept once this many objects are drawn.
    bool KeepsAfter(std::size_t drawn) const { return drawn == keepAt_; }
    void Keep(const SDL_Surface& frame);

private:
    // How many of this frame's objects the kept rows hold: 0 when none.
    std::size_t Fits() const;

    View view_{}, lastView_{}, keptView_{};
    std::vector<std::uint64_t> keys_, lastKeys_, keptKeys_;
    std::size_t keepAt_ = 0;
    std::vector<Uint32> rows_;
};

}  // namespace krugl
