#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;

// Answer resolution: turns the verdict of the player's answer into battle
// events. The task engine writes the verdict to matchBtn just before it
// calls HitMatchButtonOne. For now a verdict is counted into the session's
// right and wrong answers.
class Hit final : public Component {
public:
    static constexpr int kRight = 1;
    static constexpr int kWrong = 10;

    void Start() override;
    void HitMatchButtonOne();

    int matchBtn = 0;

private:
    GameManager* gameManager = nullptr;
};

}  // namespace krugl
