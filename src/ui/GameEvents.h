#pragma once
#include "engine/Component.h"

namespace krugl {

class Player;

// Story events: what follows when the player has faded in at a stage's
// start and when a monster has been slain.
class GameEvents final : public Component {
public:
    void Start() override;
    void StartPlayerMonologueAfterHeAppears(int stage);
    void StartPlayerMonologueAfterMonsterSlayed(int mobClass);

private:
    Player* player = nullptr;
};

}  // namespace krugl
