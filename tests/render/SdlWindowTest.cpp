/*
 * Exercises the window layer from both ends: its static helpers are called directly with tables of
 * values, and a real window is fed synthetic events through SDL's queue. Pushed events come back
 * out of Poll as an InputFrame holding pointer positions, key names and a redraw flag. WaitUntil
 * sits between two polls and reports whether something worth polling arrived before the deadline.
 * Two smaller cases cover the link opener and the vibration fallback, both judged by what they
 * log.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindow.h"
#include "support/ScopedEnv.h"

namespace krugl {
namespace {

TEST(SdlWindow, TouchPointsMapIntoTheLetterboxedScreen) {
    struct Case {
        Vec2 normalised;
        int width, height;
        Vec2 logical;
    };
    // The 540 x 960 screen is scaled by the smaller of width / 540 and height / 960, then centred.
    // A 1000 x 960 window keeps scale 1 with bars of (1000 - 540) / 2 = 230, so pixel 230 is
    // logical x 0. A 1080 x 1920 window has scale 2, so 0.25 * 1080 / 2 = 135.
    const Case cases[] = {
        {{0.5f, 0.5f}, 540, 960, {270, 480}},
        {{0.25f, 1.0f}, 1080, 1920, {135, 960}},
        {{0.5f, 0.0f}, 1000, 960, {270, 0}},        // bars left and right
        {{230 / 1000.0f, 0.5f}, 1000, 960, {0, 480}},  // the left edge of the screen
        {{0.0f, 0.5f}, 540, 1960, {0, 480}},        // bars above and below
        {{1.0f, 500 / 1960.0f}, 540, 1960, {540, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 p = SdlWindow::WindowToLogical(c.normalised, c.width, c.height);
        EXPECT_NEAR(p.x, c.logical.x, 0.5f) << c.width << "x" << c.height;
        EXPECT_NEAR(p.y, c.logical.y, 0.5f) << c.width << "x" << c.height;
    }
}

TEST(SdlWindow, AWindowDrawnThroughItsSurfaceTakesClicksInScreenPixels) {
    SdlWindow window(true);
    ASSERT_TRUE(window.Error().empty()) << window.Error();
    SdlRenderer renderer(window.Handle(), SDL_RENDERER_SOFTWARE, KRUGL_ASSET_DIR);
    ASSERT_TRUE(renderer.Failure().empty()) << renderer.Failure();
    // The resize comes after the renderer is built, and SDL invalidates a window surface when the
    // window changes size, so Present below has to cope with the new one.
    SDL_SetWindowSize(window.Handle(), 1000, 960);  // bars left and right
    int w = 0, h = 0;
    SDL_GetWindowSize(window.Handle(), &w, &h);
    ASSERT_EQ(w, 1000);
    // A quarter of 1000 is pixel 250, less the bar of 230 gives x 20; three quarters down is y
    // 720.
    const Vec2 expected = SdlWindow::WindowToLogical({0.25f, 0.75f}, w, h);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Mouse events carry window pixels, whereas touches carry fractions. The same spot given
    // either way must land on the same logical point.
    click.button.x = w / 4;
    click.button.y = h * 3 / 4;
    SDL_PushEvent(&click);
    const InputFrame input = window.Poll();
    ASSERT_EQ(input.pointerDowns.size(), 1u);
    EXPECT_NEAR(input.pointerDowns[0].x, expected.x, 2);
    EXPECT_NEAR(input.pointerDowns[0].y, expected.y, 2);
    renderer.Present();  // into the window's surface, without a window renderer
    EXPECT_TRUE(renderer.Failure().empty());
}

TEST(SdlWindow, KeysMapToTheGameNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // Keypad keys share the names of their main-block twins, and the Android back button arrives
    // as Escape, so code that reads the names needs no second case for them.
    const Case cases[] = {{SDLK_0, "0"},         {SDLK_9, "9"},         {SDLK_KP_0, "0"},
                          {SDLK_KP_7, "7"},      {SDLK_MINUS, "-"},     {SDLK_KP_MINUS, "-"},
                          {SDLK_BACKSPACE, "Backspace"}, {SDLK_RETURN, "Return"}, {SDLK_KP_ENTER, "Return"},
                          {SDLK_ESCAPE, "Escape"}, {SDLK_AC_BACK, "Escape"}, {SDLK_F11, "F11"}};
    for (const Case& c : cases) {
        ASSERT_NE(SdlWindow::KeyName(c.key), nullptr) << c.name;
        EXPECT_STREQ(SdlWindow::KeyName(c.key), c.name);
    }
    // Unmapped keys give a null pointer, not an empty string, so the result has to be checked
    // before it is used as text.
    EXPECT_EQ(SdlWindow::KeyName(SDLK_a), nullptr);
    EXPECT_EQ(SdlWindow::KeyName(SDLK_KP_PLUS), nullptr);
}

// The window events after which the window no longer shows the frame
// last presented: the next one is drawn whatever it shows.
TEST(SdlWindow, AnExposedResizedOrRestoredWindowAsksForItsPictureAgain) {
    SdlWindow window(true);
    ASSERT_TRUE(window.Error().empty()) << window.Error();
    // Creating the window queues events of its own; draining them first keeps them out of the
    // first case's answer.
    window.Poll();
    struct Case {
        Uint8 event;
        bool redraw;
    };
    // The cases that ask for no redraw follow those that do, so a flag carried over from an
    // earlier Poll would fail them.
    const Case cases[] = {{SDL_WINDOWEVENT_EXPOSED, true},      {SDL_WINDOWEVENT_SIZE_CHANGED, true},
                          {SDL_WINDOWEVENT_RESIZED, true},      {SDL_WINDOWEVENT_RESTORED, true},
                          {SDL_WINDOWEVENT_SHOWN, true},        {SDL_WINDOWEVENT_MAXIMIZED, true},
                          {SDL_WINDOWEVENT_MOVED, false},       {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                          {SDL_WINDOWEVENT_ENTER, false}};
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = c.event;
        event.window.windowID = SDL_GetWindowID(window.Handle());
        SDL_PushEvent(&event);
        EXPECT_EQ(window.Poll().redraw, c.redraw) << int(c.event);
    }
}

// A key ends the wait between two frames at once and is polled after it;
// a mouse's motion, which the game does not hear, lets the wait run on.
TEST(SdlWindow, AKeyEndsTheWaitForTheNextFrameAndAMotionDoesNot) {
    SdlWindow window(true);
    ASSERT_TRUE(window.Error().empty()) << window.Error();
    window.Poll();
    // Counter ticks per second, so second / 20 is a wait of 50 ms.
    const Uint64 second = SDL_GetPerformanceFrequency();

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_PushEvent(&motion);
    // False means the deadline passed without anything the game listens to.
    EXPECT_FALSE(window.WaitUntil(SDL_GetPerformanceCounter() + second / 20));
    EXPECT_TRUE(window.Poll().Empty());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_7;
    SDL_PushEvent(&key);
    // With ten seconds to go, true can only come from the key; a wait that slept through it would
    // end in false.
    EXPECT_TRUE(window.WaitUntil(SDL_GetPerformanceCounter() + 10 * second));
    // The wait only announces the key. It must stay available for this Poll, otherwise the press
    // would be lost between frames.
    const InputFrame input = window.Poll();
    ASSERT_EQ(input.keys.size(), 1u);
    EXPECT_EQ(input.keys[0], "7");
    // The key has been consumed and the deadline is already here, so there is nothing left to
    // report.
    EXPECT_FALSE(window.WaitUntil(SDL_GetPerformanceCounter()));
}

TEST(SdlWindow, DisplayIsAvailableOnlyWithADisplayOrAChosenDriver) {
    struct Case {
        const char *display, *wayland, *driver;
        bool available;
    };
    // An empty variable counts the same as an unset one, as the last case shows. A chosen driver
    // is enough without any display.
    const Case cases[] = {{nullptr, nullptr, nullptr, false},
                          {":0", nullptr, nullptr, true},
                          {nullptr, "wayland-0", nullptr, true},
                          {nullptr, nullptr, "dummy", true},
                          {"", "", "", false}};
    for (const Case& c : cases) {
        ScopedEnv env;
        env.Set("DISPLAY", c.display);
        env.Set("WAYLAND_DISPLAY", c.wayland);
        env.Set("SDL_VIDEODRIVER", c.driver);
        std::string why;
        EXPECT_EQ(SdlWindow::DisplayAvailable(&why), c.available) << (c.display ? c.display : "-");
        // The reason is filled in exactly when the answer is no, so a caller may print it whenever
        // it is not empty.
        EXPECT_EQ(why.empty(), c.available) << why;
    }
}

TEST(SdlUrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    // An address needs a lower-case http or https scheme and something after the slashes, and a
    // space anywhere in it, as in the --flag case, rules it out.
    const Case cases[] = {{"https://example.org/page", true}, {"http://example.org", true},
                          {"file:///etc/passwd", false},     {"https://", false},
                          {"javascript:alert(1)", false},    {"HTTPS://example.org", false},
                          {"https://a.org/ --flag", false},  {"", false}};
    for (const Case& c : cases) EXPECT_EQ(SdlUrlOpener::IsWebAddress(c.url), c.web) << c.url;

    Log log;
    SdlUrlOpener opener(log);
    opener.Open("file:///etc/passwd");
    // A refused address leaves one log line that quotes it in full.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Ссылка отклонена: file:///etc/passwd");
}

TEST(SdlVibration, WithoutAHapticDeviceLogsTheLength) {
    Log log;
    SdlVibration vibration(log);
    // With a real device the call would go to the hardware, not the log, so the rest is skipped
    // there.
    if (SDL_NumHaptics() > 0) GTEST_SKIP() << "this machine has a haptic device";
    vibration.Vibrate(40);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Вибрация 40 мс");
}

}  // namespace
}  // namespace krugl
