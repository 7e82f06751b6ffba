#include "engine/WeatherEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace krugl {

// A long step (a window that slept under a cover, a stall) goes in frame-
// long pieces, so that the particles born in it are spread as over frames.
void WeatherEffect::Step(float dt, Random& visualRandom) {
    constexpr float kLongestPiece = 1.0f / 60;
    const int pieces = std::max(1, int(std::ceil(dt / kLongestPiece - 1e-3f)));
    const float piece = dt / float(pieces);
    for (int i = 0; i < pieces; ++i) {
        Move(piece);
        Emit(false, piece, rainIntensity, rainCarry_, visualRandom);
        Emit(true, piece, snowIntensity, snowCarry_, visualRandom);
    }
}

void WeatherEffect::Move(float dt) {
    float bottom = areaCentre.y - areaSize.y / 2;
    for (Particle& p : particles_) {
        p.life += dt;
        float sway = p.snow ? 0.4f * std::sin(p.life * 1.7f + p.size * 50) : 0;
        p.position = p.position + Vec2{p.velocity.x + sway, p.velocity.y} * dt;
    }
    std::erase_if(particles_, [bottom](const Particle& p) { return p.position.y < bottom; });
}

void WeatherEffect::Emit(bool snow, float dt, float intensity, float& carry, Random& random) {
    float rate = (snow ? kSnowPerSecond : kRainPerSecond) * Clamp01(intensity);
    if (rate <= 0) {
        carry = 0;
        return;
    }
    carry += rate * dt;
    for (; carry >= 1; carry -= 1)
        if (particles_.size() < kMaxParticles) particles_.push_back(Spawn(snow, random));
}

// Born a little to the windward side too, so that slanted rain still
// covers the area's downwind edge.
WeatherEffect::Particle WeatherEffect::Spawn(bool snow, Random& random) const {
    const float blow = Clamp01(wind);
    const float drift = snow ? kSnowWindSpeed * blow : kRainWindSpeed * blow;
    const float fall = snow ? random.Range(0.8f, 1.4f) : random.Range(14.0f, 18.0f);
    const float windward = drift * areaSize.y / fall;
    float x = random.Range(areaCentre.x - areaSize.x / 2, areaCentre.x + areaSize.x / 2 + windward);
    Vec2 top{x, areaCentre.y + areaSize.y / 2};
    if (snow) {
        const float size = random.Range(0.05f, 0.12f) * std::max(snowLevel, 0.0f);
        return {top, {random.Range(-0.3f, 0.3f) - drift, -fall}, 0, size, true};
    }
    return {top, {-1.5f - drift, -fall}, 0, random.Range(0.25f, 0.4f), false};
}

}  // namespace krugl
