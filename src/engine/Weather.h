#pragma once
#include <vector>

#include "engine/Math.h"

namespace krugl {

class Random;

// Rain and snow particles over the world band. Intensity 0 stops new
// particles (the falling ones land); 1 is a full downpour.
class Weather {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;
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
    void Emit(bool snow, float dt, float intensity, float& carry, Random& random);
    std::vector<Particle> particles_;
    float rainCarry_ = 0, snowCarry_ = 0;
};

}  // namespace krugl
