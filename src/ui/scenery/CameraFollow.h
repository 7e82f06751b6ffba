#pragma once
#include "engine/Component.h"

namespace krugl {

class SceneObject;

// Keeps the camera on the player every physics step: its x eases towards
// the player's by critically damped smoothing, its y is tied to the
// player's. The framing is the camera's follow offset (the player left of
// the view's centre, his height on the screen); the portal walk changes
// both the offset and the camera's smoothing time. The camera rig, which
// carries the weather and the moonlight, goes with the camera.
class CameraFollow final : public Component {
public:
    void Awake() override;
    void Start() override;  // the camera starts where it belongs
    void FixedUpdate(float dt) override;
    double QuietFor() const override;

    float velocity = 0;
    float smoothTimeX = 0.3f;

private:
    void PlaceRig();

    SceneObject* player = nullptr;
    SceneObject* rig = nullptr;
};

}  // namespace krugl
