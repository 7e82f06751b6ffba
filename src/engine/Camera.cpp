/*
 * Eases a value towards its target and shakes the view for a while. Shake stores a strength and a
 * time; each Step takes dt off that time and draws a new random offset, which ViewCentre adds to
 * the position.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace krugl {

float Camera::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output reaches or passes the target from either side: going from 0 to 10, a
    // 10.2 becomes 10 and the velocity is dropped, so there is no swing back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// A shake without an end, or of no finite strength, is no shake.
void Camera::Shake(float amplitude, float seconds) {
    // The negated test also turns away NaN; a running shake is then left as it was.
    if (!(seconds > 0) || !std::isfinite(seconds) || !std::isfinite(amplitude)) return;
    shakeAmplitude_ = amplitude;
    shakeLeft_ = shakeTotal_ = seconds;
}

void Camera::Step(float dt, Random& random) {
    if (shakeLeft_ <= 0) return;
    shakeLeft_ -= dt;
    if (shakeLeft_ <= 0) {
        shakeLeft_ = 0;
        shakeOffset_ = {0, 0};
        return;
    }
    // With amplitude 0.4 and 0.5 of 2 seconds left, each axis moves by at most 0.1.
    float amplitude = shakeAmplitude_ * shakeLeft_ / shakeTotal_;
    shakeOffset_ = {random.Range(-amplitude, amplitude), random.Range(-amplitude, amplitude)};
}

}  // namespace krugl
