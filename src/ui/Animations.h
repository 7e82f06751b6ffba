#pragma once
#include <memory>

#include "engine/Animator.h"

namespace krugl {

// Animator data shared by every object of a kind.
std::shared_ptr<const AnimatorController> ButtonAnimations();  // "Pressed" squash
std::shared_ptr<const AnimatorController> IdleAnimations();    // gentle breathing

}  // namespace krugl
