#pragma once
#include <optional>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// Frames the camera for the screen's shape: the player's height on the
// screen, the camera's size and the weather's height over the band. Our
// logical screen is always the 540x960 portrait one, letterboxed, so the
// first row holds; the rest serve any other shape.
class ScreenResolution final : public Component {
public:
    struct Framing {
        float fromAspect;      // width / height, this row holds from here up
        float targetScreenY;   // the player's height, 0 the screen's top .. 1 its bottom
        float orthographicSize;
        std::optional<float> weatherOffset;  // none: the weather stays
    };
    // The row for an aspect; none below the table, where nothing changes.
    static const Framing* FramingFor(float aspect);
    static float ScreenAspect();

    void Awake() override;
    void Start() override;
    void ApplyFraming(float aspect);

    SceneObject* weather = nullptr;
};

}  // namespace krugl
