#pragma once
#include "engine/Component.h"

namespace krugl {

class SceneObject;

// Shows the stage banner at the start of a battle and fades it out, a
// hundredth each frame, then hides it.
class UIAppearEffect final : public Component {
public:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    float fade = 1;
    SceneObject* image = nullptr;

private:
    void PassFade(SceneObject& object);
    bool running_ = false;
};

}  // namespace krugl
