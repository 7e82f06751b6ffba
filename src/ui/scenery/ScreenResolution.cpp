/*
 * Picks the framing row for the screen's aspect and applies it to the camera and the weather
 * object. Start does this once, after Awake has found the weather; CameraFollow then adds the
 * resulting follow offset to the player's position.
 */
#include "ui/scenery/ScreenResolution.h"

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {

// Rows run from the widest aspect down, since FramingFor takes the first that fits: 0.5625 gets
// the first row, 0.49 the third.
constexpr ScreenResolution::Framing kFramings[] = {
    {0.56f, 0.4f, 7.0f, 1.08f},
    {0.5f, 0.465f, 7.8f, 0.225f},
    {0.486f, 0.48f, 8.0f, std::nullopt},
    {0.473f, 0.494f, 8.2f, -0.225f},
    {0.46f, 0.506f, 8.5f, -0.42f},
};

}  // namespace

const ScreenResolution::Framing* ScreenResolution::FramingFor(float aspect) {
    for (const Framing& row : kFramings)
        if (aspect >= row.fromAspect) return &row;
    return nullptr;
}

float ScreenResolution::ScreenAspect() { return float(kScreenWidth) / float(kScreenHeight); }

void ScreenResolution::Awake() { weather = scene().FindObject(kWeather); }

void ScreenResolution::Start() { ApplyFraming(ScreenAspect()); }

// The weather hangs from the camera rig, so its offset is its place.
void ScreenResolution::ApplyFraming(float aspect) {
    const Framing* framing = FramingFor(aspect);
    if (framing == nullptr) return;
    Camera& camera = scene().camera();
    camera.orthographicSize = framing->orthographicSize;
    // Twice the orthographic size is the view's height. In the first row (0.4 - 0.5) * 2 * 7 gives
    // -1.4, which puts the player above the centre.
    camera.followOffset.y = (framing->targetScreenY - 0.5f) * 2 * framing->orthographicSize;
    if (weather != nullptr && framing->weatherOffset) weather->transform.position = {0, *framing->weatherOffset};
}

}  // namespace krugl
