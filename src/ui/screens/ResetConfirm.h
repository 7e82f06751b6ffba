#pragma once
#include "engine/Component.h"

namespace krugl {

class GameSettings;
class ResetStats;
class Scene;
class SceneObject;

// The question before starting over, over the options window: it tells
// what goes and what stays. Confirmed, the request is saved and the game
// starts again at once, so that the reset runs and a new player begins.
class ResetConfirm final : public Component {
public:
    static constexpr const char* kWindow = "ResetConfirm";
    static constexpr const char* kText = "ResetConfirmText";
    static constexpr const char* kYes = "ResetConfirmYes";
    static constexpr const char* kKeep = "ResetConfirmKeep";
    static constexpr const char* kOpenAction = "ResetConfirm.Open";

    static void Build(Scene& scene);

    void Awake() override;

    void Open();
    void Keep();
    void Confirm();

private:
    SceneObject* window_ = nullptr;
    ResetStats* resetStats_ = nullptr;
    GameSettings* gameSettings_ = nullptr;
    bool confirmed_ = false;
};

}  // namespace krugl
