#pragma once
#include "engine/Component.h"

namespace krugl {

// The damage model. Every new task sets the base damage of the player's
// next hit and asks for a recompute.
class Damage final : public Component {
public:
    float baseDamage = 0;
    bool countDamage = false;
};

}  // namespace krugl
