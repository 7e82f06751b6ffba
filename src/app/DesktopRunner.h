#pragma once
#include "app/Options.h"

namespace krugl {

// Plays the game in a window: mouse, touch and keyboard in, picture and
// sound out, about 60 frames per second. Returns the exit code.
int RunDesktop(const Options& options);

}  // namespace krugl
