#pragma once
#include "engine/Component.h"

namespace krugl {

// The ordinary button sound, bound to the scene's buttons as
// "BtnSound.PlayButtonSound".
class BtnSound final : public Component {
public:
    void Awake() override;
    void PlayButtonSound();
};

}  // namespace krugl
