#pragma once
#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

// The cats hidden about the screens: each meows when found, and the first
// find of each gives the player a few crystals, once for good.
class Mau final : public Component {
public:
    void Awake() override;
    void BtnMau(int mau);

private:
    OncePerFrame press_;
};

}  // namespace krugl
