/*
 * Opens the game's window and turns SDL events into input frames, with pointer positions in frame
 * pixels. Poll and WaitUntil both pass events to OnEvent; WaitUntil gathers them in pending_, and
 * the next Poll starts from there, so the input that ended a wait is not lost. FrameRect decides
 * where the frame lies in a window, and the pointer conversion inverts that same rectangle, so the
 * two must change together. A failed start leaves window_ null and the reason in error_.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/Screen.h"

namespace krugl {
namespace {

// A new window takes 90% of the usable desktop height at 9:16.
constexpr float kDesktopShare = 0.9f;
constexpr float kSnapTolerance = 0.1f;

// Tells whether the window may no longer show the last frame after this event; OnEvent passes the
// answer on as the redraw flag.
bool LosesPicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

}  // namespace

// With 1920x1040 usable, h is 936 and w 526; the nearest whole scale is 1 and 936 is only 24 from
// 960, so the window opens at 540x960.
SDL_Point SdlWindow::StartSize(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) return {kScreenWidth, kScreenHeight};
    int h = int(float(usableHeight) * kDesktopShare);
    int w = h * kScreenWidth / kScreenHeight;
    // On a narrow desktop the width sets the size instead: 600x1200 usable gives 607x1080 at
    // first, then 540x960.
    if (w > usableWidth) {
        w = int(float(usableWidth) * kDesktopShare);
        h = w * kScreenHeight / kScreenWidth;
    }
    // A frame at a whole scale is copied or doubled, not stretched: a
    // window within a tenth of one takes it, if the desktop has room.
    const int scale = int(std::lround(float(h) / kScreenHeight));
    const int snappedW = scale * kScreenWidth, snappedH = scale * kScreenHeight;
    // The bound is strict: at scale 1, heights from 865 to 1055 snap to 960.
    const bool near = std::abs(h - snappedH) < int(float(snappedH) * kSnapTolerance);
    if (scale >= 1 && near && snappedW <= usableWidth && snappedH <= usableHeight) return {snappedW, snappedH};
    return {w, h};
}

// Only desktop Linux is checked, by environment variables, where an empty value counts as unset.
// `why` may be null and is written only when the answer is false.
bool SdlWindow::DisplayAvailable(std::string* why) {
#if defined(__linux__) && !defined(__ANDROID__)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    if (why) *why = "Нет дисплея: не заданы DISPLAY и WAYLAND_DISPLAY (без окна: --headless)";
    return false;
#else
    (void)why;
    return true;
#endif
}

// The largest 9:16 rectangle that fits, centred. A 1920x1080 window gives scale 1.125 and a
// 608x1080 frame at x 656. Sizes are kept at 1 or more, so WindowToLogical never divides by zero,
// even for an empty window.
SDL_Rect SdlWindow::FrameRect(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
    const float scale = std::min(float(w) / kScreenWidth, float(h) / kScreenHeight);
    const int frameWidth = std::clamp(int(std::lround(kScreenWidth * scale)), 1, w);
    const int frameHeight = std::clamp(int(std::lround(kScreenHeight * scale)), 1, h);
    return {(w - frameWidth) / 2, (h - frameHeight) / 2, frameWidth, frameHeight};
}

// Zero means the frame is no exact multiple and has to be stretched: 1080x1920 gives 2, but
// 608x1080 gives 0.
int SdlWindow::WholeScale(const SDL_Rect& frame) {
    const int scale = frame.w / kScreenWidth;
    return scale >= 1 && frame.w == scale * kScreenWidth && frame.h == scale * kScreenHeight ? scale : 0;
}

// Takes a position as a share of the window. In a 1920x1080 window (0.5, 0.5) becomes (270, 480).
// Nothing is clamped, so a point on the bars lands outside the frame, with a negative x on the
// left one.
Vec2 SdlWindow::WindowToLogical(Vec2 normalised, int windowWidth, int windowHeight) {
    const SDL_Rect frame = FrameRect(windowWidth, windowHeight);
    const float w = float(std::max(windowWidth, 1)), h = float(std::max(windowHeight, 1));
    return {(normalised.x * w - float(frame.x)) * kScreenWidth / float(frame.w),
            (normalised.y * h - float(frame.y)) * kScreenHeight / float(frame.h)};
}

const char* SdlWindow::KeyName(SDL_Keycode key) {
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (key >= SDLK_0 && key <= SDLK_9) return kDigits[key - SDLK_0];
    // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 lies outside this range and has its
    // own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kDigits[key - SDLK_KP_1 + 1];
    switch (key) {
        case SDLK_KP_0: return "0";
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return "-";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "Escape";  // a phone's back button
        case SDLK_F11: return "F11";
        default: return nullptr;
    }
}

SdlWindow::SdlWindow(bool softwareRendering) {
    // The hint has to be in place before the window's surface is first requested, since SDL reads
    // it when it sets that surface up.
    if (softwareRendering) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video_) {
        error_ = std::string("Не удалось открыть окно: ") + SDL_GetError();
        return;
    }
    // Starts empty; if SDL has no bounds to give, StartSize answers an empty area with the frame's
    // own size.
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    const SDL_Point size = StartSize(usable.w, usable.h);
    window_ = SDL_CreateWindow("Кругл", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) error_ = std::string("Не удалось открыть окно: ") + SDL_GetError();
}

SdlWindow::~SdlWindow() {
    // The window goes before the video subsystem it belongs to, which is released only if its
    // start succeeded.
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        // The size is read before the switch, as afterwards it would be the screen's; the way back
        // needs it.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Back from full screen SDL may go on reporting the screen's size (X11
    // does), and the frame would be drawn for a window no longer there:
    // its right side and its bottom bar cut off.
    if (windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

// A renderer with a logical size has already turned mouse positions into
// its own units; a window drawn through its surface has not.
Vec2 SdlWindow::MouseToLogical(int x, int y) const {
    if (SDL_GetRenderer(window_) != nullptr) return {float(x), float(y)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return WindowToLogical({float(x) / float(std::max(w, 1)), float(y) / float(std::max(h, 1))}, w, h);
}

InputFrame SdlWindow::Poll() {
    InputFrame frame = std::move(pending_);
    // A move may leave flags such as quit set, so the reset keeps them from turning up again in
    // the next Poll.
    pending_ = {};
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(event, frame);
    return frame;
}

// A mouse's motion or a key let go wakes the wait too, but only what the
// game hears ends it.
bool SdlWindow::WaitUntil(Uint64 deadline) {
    // The deadline is in performance counter ticks, not milliseconds.
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= deadline) return false;
        // Recomputed on each pass, so ignored events do not lengthen the wait. It rounds down:
        // 25,000 ticks at 10,000,000 per second give 2 ms, and less than one millisecond left ends
        // the wait.
        const int ms = int((deadline - now) * 1000 / perSecond);
        if (ms <= 0) return false;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, ms) == 0) return false;
        OnEvent(event, pending_);
        if (!pending_.Empty()) return true;
    }
}

// Only adds to the frame and clears nothing, so several events between two polls add up.
void SdlWindow::OnEvent(const SDL_Event& event, InputFrame& frame) {
    switch (event.type) {
        case SDL_QUIT: frame.quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse clicks; they are taken as fingers.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                frame.pointerDowns.push_back(MouseToLogical(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            frame.pointerDowns.push_back(WindowToLogical({event.tfinger.x, event.tfinger.y}, w, h));
            break;
        }
        case SDL_KEYDOWN: {
            // A held key counts once, so holding F11 does not flip the window back and forth;
            // repeated characters still arrive as text input.
            if (event.key.repeat) break;
            const char* name = KeyName(event.key.keysym.sym);
            if (!name) break;
            if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            frame.keys.emplace_back(name);
            break;
        }
        case SDL_TEXTINPUT: frame.texts.emplace_back(event.text.text); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING: frame.background = true; break;
        case SDL_APP_DIDENTERFOREGROUND: frame.foreground = true; break;
        case SDL_WINDOWEVENT:
            // Minimising counts as going to the background. Leaving the maximised state also
            // arrives as RESTORED, so foreground can be set with no background before it.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) frame.background = true;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) frame.foreground = true;
            frame.redraw = frame.redraw || LosesPicture(event.window.event);
            break;
        default: break;
    }
}

}  // namespace krugl
