#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace krugl {

class Random;

// Rain and snow particles over the world band, and a haze over it.
// Intensity 0 stops new particles (the falling ones land); 1 is a full
// downpour. Particles are born along the top of the area and die below its
// bottom: rain falls fast as slanted streaks (`size` is the streak length),
// snow drifts down slowly, swaying sideways (`size` is the flake's
// diameter). The wind blows both sideways, to the left; the fog is the
// haze's strength, drawn over the band.
class WeatherEffect {
public:
    static constexpr float kRainPerSecond = 240;  // at intensity 1
    static constexpr float kSnowPerSecond = 40;
    static constexpr std::size_t kMaxParticles = 600;
    // Sideways speed, units a second, at wind 1 beyond the calm one.
    static constexpr float kRainWindSpeed = 6;
    static constexpr float kSnowWindSpeed = 1.6f;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;  // seconds since birth
        float size;
        bool snow;
    };

    float rainIntensity = 0;
    float snowIntensity = 0;
    float wind = 0;       // 0 calm .. 1 storm; acts on particles born from then on
    float fog = 0;        // 0 clear .. 1 thick
    float snowLevel = 1;  // the flakes' size, 1 as drawn by default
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
