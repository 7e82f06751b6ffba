#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace krugl {

class Game;
class Scene;
class SceneObject;

// Holds the game to its quiet times in the headless driver: a frame whose
// picture changes within the quiet time an earlier frame claimed, since
// the last input, is a fault. The desktop loop would have slept through it.
class QuietCheck {
public:
    // After each frame: the fault, if this frame changed the picture too soon.
    std::optional<std::string> AfterFrame(const Game& game);
    // Input, a pref set by hand or a clock moved: a claim no longer binds.
    void Forget() { claim_.reset(); }

private:
    struct Shown {
        const SceneObject* object;
        std::uint64_t look;
    };
    struct Claim {
        double until = 0;  // the game's real time
        std::uint64_t picture = 0;
        long long frame = 0;
        std::string holder;        // who claimed the shortest quiet
        std::vector<Shown> shown;  // to name what changed
    };
    static std::vector<Shown> ShownObjects(const Scene& scene);
    static std::string WhatChanged(const std::vector<Shown>& before, const std::vector<Shown>& now);
    std::optional<Claim> claim_;
};

}  // namespace krugl
