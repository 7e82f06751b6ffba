#include "ui/scenery/CameraFollow.h"

#include <cmath>

#include "engine/Scene.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {
constexpr float kArrived = 1e-4f;       // world units
constexpr float kArrivedSpeed = 1e-3f;  // world units a second
}  // namespace

void CameraFollow::Awake() {
    player = scene().FindObject(kPlayerFigure);
    rig = scene().FindObject(kCameraRig);
    scene().camera().smoothTime = smoothTimeX;
}

void CameraFollow::Start() {
    if (player == nullptr) return;
    Camera& camera = scene().camera();
    camera.position = player->WorldPosition() + camera.followOffset;
    velocity = 0;
    PlaceRig();
}

void CameraFollow::FixedUpdate(float dt) {
    if (player == nullptr) return;
    Camera& camera = scene().camera();
    const Vec2 goal = player->WorldPosition() + camera.followOffset;
    camera.position.x = Camera::SmoothDamp(camera.position.x, goal.x, velocity, camera.smoothTime, dt);
    // The spring's last steps round about the goal for good; a hundredth of
    // a pixel from it, it has arrived.
    if (std::abs(camera.position.x - goal.x) < kArrived && std::abs(velocity) < kArrivedSpeed) {
        camera.position.x = goal.x;
        velocity = 0;
    }
    camera.position.y = goal.y;
    PlaceRig();
}

// Settled on the player, the spring stays where it is.
double CameraFollow::QuietFor() const {
    if (player == nullptr) return kQuietForever;
    const Camera& camera = scene().camera();
    const Vec2 goal = player->WorldPosition() + camera.followOffset;
    const bool settled = velocity == 0 && camera.position == goal && (rig == nullptr || rig->transform.position == goal);
    return settled ? kQuietForever : scene().time().RealSeconds(0);
}

void CameraFollow::PlaceRig() {
    if (rig != nullptr) rig->transform.position = scene().camera().position;
}

}  // namespace krugl
