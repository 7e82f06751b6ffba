#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace krugl {

class GameSettings;
class SceneObject;
struct PointLight;

// The light of the four light phases (3 is night) over the world band.
// At each scene load after the run's first the phase moves on, when the
// day/night option is on.
class GlobalLightSettings final : public Component {
public:
    struct PointLook {
        float intensity;
        Color color;
    };
    // What a phase sets; what it leaves out stays as the scene has it.
    struct Phase {
        float intensity;
        std::optional<Color> color;
        // Both point lights; setting them also shows the monster's light
        // and the light ball.
        std::optional<PointLook> points;
        bool showMiddleLight;
    };
    static const Phase* PhaseFor(int dayNight);  // none outside 0..3

    void Awake() override;
    void Start() override;

    void NextPhase();
    // Logs "Похоже случилось затмение" for a phase that does not exist.
    void SetLights(int dayNight);

    SceneObject* lightPointLB = nullptr;   // where the light ball's light is
    SceneObject* mobPointLight = nullptr;  // the monster's light
    SceneObject* lightBall = nullptr;
    SceneObject* middleBgLight = nullptr;

private:
    PointLight* LightAt(const SceneObject* object) const;
    void SetPoint(const SceneObject* object, const PointLook& look);

    GameSettings* settings = nullptr;
};

}  // namespace krugl
