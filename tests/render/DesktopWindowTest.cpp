/*
 * Checks the desktop window's size across full screen and the placing of the 9:16 frame inside it.
 * The first test toggles a real window, so it needs a display, and one whose width differs from
 * the window's. The second only feeds sizes to the static functions FrameRect and WindowToLogical,
 * and needs neither.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace krugl {
namespace {

// F11 and F11 again: the window and the surface the frame is drawn into
// are the window's own size again, not the screen's, every time.
TEST(DesktopWindow, LeavingFullScreenGivesTheWindowItsSizeBack) {
    SdlWindow window(true);
    ASSERT_TRUE(window.Error().empty()) << window.Error();
    int width = 0, height = 0;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    SDL_DisplayMode screen;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &screen), 0);
    ASSERT_NE(screen.w, width) << "the screen must differ from the window for this test";
    // The second round shows that the size to return to was not overwritten by the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window.ToggleFullscreen();
        // A window system may report the change through events, so they are handled before the
        // size is read.
        window.Poll();
        int w = 0, h = 0;
        SDL_GetWindowSize(window.Handle(), &w, &h);
        EXPECT_EQ(w, screen.w);
        window.ToggleFullscreen();
        window.Poll();
        SDL_GetWindowSize(window.Handle(), &w, &h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        // Fetched anew in each round, since SDL drops a window's surface when the window is
        // resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window.Handle());
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        EXPECT_EQ(surface->w, width);
        EXPECT_EQ(surface->h, height);
    }
}

// The frame fills the window at 9:16 between bars, and a click maps back
// onto the very pixels it was drawn in.
TEST(DesktopWindow, TheFrameIsLetterboxedAndClicksMapOntoIt) {
    const struct {
        int width, height;
    } windows[] = {{540, 960}, {1080, 1920}, {1920, 1080}, {1000, 960}, {540, 1960}, {487, 865}, {389, 691}, {1, 1}};
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        const SDL_Rect frame = SdlWindow::FrameRect(window.width, window.height);
        EXPECT_GE(frame.x, 0);
        EXPECT_GE(frame.y, 0);
        EXPECT_LE(frame.x + frame.w, window.width);
        EXPECT_LE(frame.y + frame.h, window.height);
        // This is the left bar less the right one. An odd number of spare pixels cannot be halved,
        // so they may differ by 1.
        EXPECT_LE(std::abs(2 * frame.x + frame.w - window.width), 1) << "centred across";
        EXPECT_LE(std::abs(2 * frame.y + frame.h - window.height), 1) << "centred down";
        EXPECT_TRUE(frame.w == window.width || frame.h == window.height) << "as large as fits";
        // One pixel of width counts 16 here. In 1920x1080 the exact width is 607.5, and either 607
        // or 608 is off by 8.
        EXPECT_LE(std::abs(frame.w * 16 - frame.h * 9), 16) << "9:16 to a pixel";
        const auto logical = [&](int x, int y) {
            return SdlWindow::WindowToLogical({float(x) / float(window.width), float(y) / float(window.height)},
                                             window.width, window.height);
        };
        // The far corner lies one past the last pixel, so it maps to the full 540 by 960.
        const Vec2 topLeft = logical(frame.x, frame.y), bottomRight = logical(frame.x + frame.w, frame.y + frame.h);
        EXPECT_NEAR(topLeft.x, 0, 0.01f);
        EXPECT_NEAR(topLeft.y, 0, 0.01f);
        EXPECT_NEAR(bottomRight.x, 540, 0.01f);
        EXPECT_NEAR(bottomRight.y, 960, 0.01f);
    }
}

}  // namespace
}  // namespace krugl
