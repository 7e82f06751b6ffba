/*
 * Each step moves and culls the existing particles, then adds new rain and snow to the same list,
 * so newborns stay on the top edge until the next step.
 */
#include "engine/Weather.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace krugl {

void Weather::Step(float dt, Random& visualRandom) {
    Move(dt);
    Emit(false, dt, rainIntensity, rainCarry_, visualRandom);
    Emit(true, dt, snowIntensity, snowCarry_, visualRandom);
}

void Weather::Move(float dt) {
    float bottom = areaCentre.y - areaSize.y / 2;
    for (Particle& p : particles_) {
        p.life += dt;
        // The size shifts the phase, so flakes of different sizes don't sway in unison.
        float sway = p.snow ? 0.4f * std::sin(p.life * 1.7f + p.size * 50) : 0;
        p.position = p.position + Vec2{p.velocity.x + sway, p.velocity.y} * dt;
    }
    std::erase_if(particles_, [bottom](const Particle& p) { return p.position.y < bottom; });
}

void Weather::Emit(bool snow, float dt, float intensity, float& carry, Random& random) {
    float rate = (snow ? kSnowPerSecond : kRainPerSecond) * Clamp01(intensity);
    if (rate <= 0) {
        carry = 0;
        return;
    }
    // The fraction carries over between steps: snow at full intensity with dt 0.02 adds 0.8, so
    // the first step spawns none and the second reaches 1.6, spawns one and keeps 0.6.
    carry += rate * dt;
    // At the cap the carry still drains, so missed births don't burst out later.
    for (; carry >= 1; carry -= 1)
        if (particles_.size() < kMaxParticles) particles_.push_back(Spawn(snow, random));
}

Weather::Particle Weather::Spawn(bool snow, Random& random) const {
    float x = random.Range(areaCentre.x - areaSize.x / 2, areaCentre.x + areaSize.x / 2);
    Vec2 top{x, areaCentre.y + areaSize.y / 2};
    if (snow) return {top, {random.Range(-0.3f, 0.3f), -random.Range(0.8f, 1.4f)}, 0, random.Range(0.05f, 0.12f), true};
    return {top, {-1.5f, -random.Range(14.0f, 18.0f)}, 0, random.Range(0.25f, 0.4f), false};
}

}  // namespace krugl
