#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace krugl {

class Random;

// Rain and snow particles over the world band. Intensity 0 stops new
// particles (the falling ones land); 1 is a full downpour. Particles are
// born along the top of the area and die below its bottom: rain falls
// fast as slanted streaks (`size` is the streak length), snow drifts down
// slowly, swaying sideways (`size` is the flake's diameter).
class Weather {
public:
    static constexpr float kRainPerSecond = 120;  // at intensity 1
    static constexpr float kSnowPerSecond = 40;
    static constexpr std::size_t kMaxParticles = 600;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;  // seconds since birth
        float size;
        bool snow;
    };

    float rainIntensity = 0;
    float snowIntensity = 0;
    // The area particles fall in, in world units.
    Vec2 areaCentre{0, 0};
    Vec2 areaSize{12, 10};

    void Step(float dt, Random& visualRandom);
    const std::vector<Particle>& Particles() const { return particles_; }
    void Clear() { particles_.clear(); }

private:
    void Move(float dt);
    void Emit(bool snow, float dt, float intensity, float& carry, Random& random);
    Particle Spawn(bool snow, Random& random) const;
    std::vector<Particle> particles_;
    float rainCarry_ = 0, snowCarry_ = 0;
};

}  // namespace krugl
