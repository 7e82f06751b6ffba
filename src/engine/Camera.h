#pragma once
#include "engine/Math.h"
#include "engine/Screen.h"

namespace krugl {

class Random;

// The orthographic camera over the world. `orthographicSize` is half the
// visible height in world units; the width follows the screen's aspect.
class Camera {
public:
    Vec2 position{0, 0};
    float orthographicSize = 5.0f;
    // Screen rows from here down are covered by the screen's own opaque
    // panels: the world is neither drawn nor lit there.
    float coveredBelow = kScreenHeight;

    // Where the view is framed around what it follows, and how soon it
    // settles there (set by the scene's follower).
    Vec2 followOffset{0, 0};
    float smoothTime = 0.3f;

    // The view jumps by up to `amplitude` each way, fading linearly to
    // rest over `seconds`; a new shake replaces a running one.
    void Shake(float amplitude, float seconds);
    // Per physics step; `random` is the visual stream.
    void Step(float dt, Random& random);
    bool Shaking() const { return shakeLeft_ > 0; }
    Vec2 ShakeOffset() const { return shakeOffset_; }
    Vec2 ViewCentre() const { return position + shakeOffset_; }

    // The critically damped spring of game engines: eases towards
    // `target` without passing it.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

private:
    float shakeAmplitude_ = 0, shakeLeft_ = 0, shakeTotal_ = 0;
    Vec2 shakeOffset_{0, 0};
};

}  // namespace krugl
