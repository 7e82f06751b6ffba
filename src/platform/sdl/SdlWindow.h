#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Math.h"

namespace krugl {

// What the player did since the last poll.
struct InputFrame {
    bool quit = false;
    bool background = false;  // the game went to the background or was minimised
    bool foreground = false;  // and came back, or the window was restored
    std::vector<Vec2> pointerDowns;  // logical 540x960 pixels
    std::vector<std::string> keys;   // "0".."9", "-", "Backspace", "Return", "Escape", "F11"
    std::vector<std::string> texts;  // typed UTF-8 text
    bool redraw = false;  // the window lost its picture: exposed, resized, restored

    bool Empty() const {
        return !quit && !background && !foreground && !redraw && pointerDowns.empty() && keys.empty() &&
               texts.empty();
    }
};

// The game's desktop window: 9:16, resizable, sized to fit the desktop.
// It owns SDL's video subsystem; a renderer made on it must go first.
class SdlWindow {
public:
    // Whether a window can be opened at all, asked before SDL starts; when
    // not, `why` gets one line telling the player.
    static bool DisplayAvailable(std::string* why);
    // Where the 540x960 screen is drawn in a window (or its surface) of
    // this size: as large as fits at 9:16, centred, the rest bars.
    static SDL_Rect FrameRect(int windowWidth, int windowHeight);
    // A new window's size on a desktop whose usable area is this large
    // (0 when unknown).
    static SDL_Point StartSize(int usableWidth, int usableHeight);
    // The whole number of window pixels a frame placed so gives each of
    // its pixels across and down; 0 when it is no whole number.
    static int WholeScale(const SDL_Rect& frame);
    // A point in normalised window coordinates (0..1) to logical pixels of
    // the letterboxed 540x960 screen in a window of this size.
    static Vec2 WindowToLogical(Vec2 normalised, int windowWidth, int windowHeight);
    Vec2 MouseToLogical(int x, int y) const;
    static const char* KeyName(SDL_Keycode key);

    // `softwareRendering` keeps SDL from copying frames through OpenGL.
    explicit SdlWindow(bool softwareRendering);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    const std::string& Error() const { return error_; }  // empty when the window is open

    InputFrame Poll();
    // Sleeps until the performance counter reaches `deadline`, or less
    // when something Poll reports comes first (true then; Poll gives it).
    bool WaitUntil(Uint64 deadline);
    // Full screen and back to the window's size before it.
    void ToggleFullscreen();

private:
    void OnEvent(const SDL_Event& event, InputFrame& frame);

    InputFrame pending_;  // what came while waiting
    SDL_Window* window_ = nullptr;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    bool video_ = false;
    std::string error_;
};

}  // namespace krugl
