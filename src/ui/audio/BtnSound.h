#pragma once
#include <functional>

#include "engine/Component.h"

namespace krugl {

// The ordinary button sound, bound to the scene's buttons as
// "BtnSound.PlayButtonSound".
class BtnSound final : public Component {
public:
    void Awake() override;
    void PlayButtonSound();

    // A button's action that clicks first, as every button of the game does.
    static std::function<void()> Clicking(BtnSound* sound, std::function<void()> act);
    static std::function<void(int)> Clicking(BtnSound* sound, std::function<void(int)> act);
};

}  // namespace krugl
