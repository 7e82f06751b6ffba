#pragma once
#include <optional>

#include "engine/Component.h"

namespace krugl {

class GameSettings;
class SceneObject;

// Which world the battle is in, Zelenera (0) or Chernozem (1), by the
// "WorldNumber" key: the campaign sets it from the stage at each load, a
// FastRun from its own draw. Shows that world's scenery, places its
// background and colours the monster's name for the light.
class Worlds final : public Component {
public:
    // The background's height for the screen's aspect; none below the
    // table, where the background stays.
    static std::optional<float> BackgroundY(float aspect, int world);

    void Awake() override;
    void Start() override;

    void GoWorld01();
    void GoWorld02();
    void RandomWorld();
    // Shows the arrow to Chernozem once the block that opens it is open.
    void ShowArrowToNextWorld();
    // The campaign block that opens the road to Chernozem is open.
    bool NextWorldOpen() const;
    // Background i at a random x, mirrored one time in two.
    void ChangeBackgroundPositionAndRotation(int i);

    SceneObject* worldBackground[2] = {};
    SceneObject* worldPlatform[2] = {};
    SceneObject* goNextWorldArrowBtn = nullptr;  // none until the world selection window comes
    SceneObject* mobName = nullptr;

private:
    SceneObject* nightSky_ = nullptr;
    void ShowWorld(int world);

    GameSettings* settings = nullptr;
};

}  // namespace krugl
