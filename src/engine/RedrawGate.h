#pragma once
#include <cstdint>
#include <optional>

namespace krugl {

// Decides whether a frame is drawn and presented: only when its picture
// differs from the last one presented, or when the window lost that
// picture (exposed, resized, restored).
class RedrawGate {
public:
    // True when this frame is to be drawn; it is then the last presented.
    bool ShouldDraw(std::uint64_t fingerprint, bool windowAsked) {
        if (!windowAsked && presented_ == fingerprint) return false;
        presented_ = fingerprint;
        return true;
    }

private:
    std::optional<std::uint64_t> presented_;
};

}  // namespace krugl
