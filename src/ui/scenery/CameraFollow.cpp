#include "ui/scenery/CameraFollow.h"

#include "engine/Scene.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {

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
