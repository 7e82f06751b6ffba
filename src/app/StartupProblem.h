#pragma once
#include <string>

namespace krugl {

class Renderer;
class SdlWindow;

// Tells the player, in the game's own window, why the game cannot start
// (another game holds the data folder, the folder cannot be used), until
// the player closes it: its button, Enter, Escape or the window's close;
// with a frame limit (--quit-after-frames), at most that many frames.
void ShowStartupProblem(SdlWindow& window, Renderer& renderer, const std::string& text, long long frameLimit = -1);

}  // namespace krugl
