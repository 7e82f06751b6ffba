/*
 * Checks how a finished frame reaches a window: whether a GPU may be used, where the 540 by 960
 * picture lies in a window of another size, and which pixels the window then shows. The table
 * tests call the deciding functions directly with plain values. The window tests set the
 * environment, open an SdlWindow, hand its handle to an SdlRenderer, and then present.
 * PresentPathTest compares the window with the fixture's screenshot, so Draw must have run on the
 * same scene state before the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/sdl/GpuChoice.h"
#include "platform/sdl/SdlWindow.h"
#include "support/ScopedEnv.h"

namespace krugl {
namespace {

TEST(GpuChoice, TheEnvironmentCanAskForTheSoftwarePath) {
    struct Case {
        const char *renderDriver, *framebufferAcceleration;
        bool allowed;
    };
    // Null stands for a variable that is not set. Either variable alone is enough to refuse the
    // GPU: in the last case the acceleration value does so although the driver is opengl. Letter
    // case does not matter, as "SOFTWARE" shows.
    const Case cases[] = {{nullptr, nullptr, true},      {"opengl", nullptr, true},   {nullptr, "1", true},
                          {"software", nullptr, false},  {"SOFTWARE", "1", false},    {nullptr, "0", false},
                          {nullptr, "false", false},     {"opengl", "software", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GpuAllowed(c.renderDriver, c.framebufferAcceleration), c.allowed)
            << (c.renderDriver ? c.renderDriver : "-") << " " << (c.framebufferAcceleration ? c.framebufferAcceleration : "-");
    }
}

TEST(GpuChoice, AnOpenGlThatRasterisesOnTheCpuIsNoGpu) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    };
    // The word LLVM alone decides nothing: it appears both in the llvmpipe name, which is a CPU
    // rasteriser, and in the Radeon name, which is a GPU. A null name counts as CPU.
    const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                          {"softpipe", true},
                          {"Mesa X11 swrast", true},
                          {"GDI Generic Software Rasterizer", true},
                          {nullptr, true},
                          {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                          {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.7)", false}};
    for (const Case& c : cases) EXPECT_EQ(RasterisesOnCpu(c.glRenderer), c.cpu) << (c.glRenderer ? c.glRenderer : "-");
}

// A machine with no card or render node has no GPU to ask for.
TEST(GpuChoice, OnlyACardOrRenderNodeTellsOfAGpu) {
    struct Case {
        std::vector<std::string> names;
        bool gpu;
    };
    // Other entries neither count as a GPU nor hide one: "by-path" alone gives false, while
    // "by-path" beside "card0" gives true.
    const Case cases[] = {{{}, false},
                          {{"by-path"}, false},
                          {{"renderD128"}, true},
                          {{"by-path", "card0"}, true},
                          {{"controlD64"}, false}};
    for (const Case& c : cases) EXPECT_EQ(NamesGpuNode(c.names), c.gpu) << c.names.size();
}

// The window's surface takes the frame as it is when it holds it at
// scale 1, bars or not, enlarges it at a whole scale, and stretches it at
// any other.
TEST(SdlWindow, AFrameIsCopiedEnlargedOrStretchedByItsScale) {
    struct Case {
        int width, height;
        SDL_Rect frame;
        int scale;
    };
    // The frame keeps the 9 to 16 shape and is centred. At 1920 by 1080 the height limits it: 1080
    // * 9 / 16 is 607.5, taken as 608, and (1920 - 608) / 2 gives x 656. At 539 by 960 the width
    // limits it, to 958 rows with y 1. Scale 0 means that no whole scale fits exactly, so the
    // frame is stretched.
    const Case cases[] = {{540, 960, {0, 0, 540, 960}, 1},      {700, 960, {80, 0, 540, 960}, 1},
                          {540, 1000, {0, 20, 540, 960}, 1},    {546, 972, {0, 0, 546, 971}, 0},
                          {541, 961, {0, 0, 541, 961}, 0},      {1080, 1920, {0, 0, 1080, 1920}, 2},
                          {1200, 1920, {60, 0, 1080, 1920}, 2}, {1620, 2880, {0, 0, 1620, 2880}, 3},
                          {1920, 1080, {656, 0, 608, 1080}, 0}, {539, 960, {0, 1, 539, 958}, 0}};
    for (const Case& c : cases) {
        const SDL_Rect frame = SdlWindow::FrameRect(c.width, c.height);
        EXPECT_EQ(frame.x, c.frame.x) << c.width << "x" << c.height;
        EXPECT_EQ(frame.y, c.frame.y) << c.width << "x" << c.height;
        EXPECT_EQ(frame.w, c.frame.w) << c.width << "x" << c.height;
        EXPECT_EQ(frame.h, c.frame.h) << c.width << "x" << c.height;
        EXPECT_EQ(SdlWindow::WholeScale(frame), c.scale) << c.width << "x" << c.height;
    }
}

// A new window fills 90% of the desktop's height, unless that is within a
// tenth of a whole scale of the frame that fits, which it then takes.
TEST(SdlWindow, ANewWindowTakesAWholeScaleWhenItIsNearOne) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    // For 1080 rows, 90% is 972, or 1.01 times 960, so the window takes 960. For 1920 rows it is
    // 1728, or 1.8 times, too far from 2, and stays. A width of 400 is the tighter limit, giving
    // 360 by 640. A desktop size of zero gives the plain 540 by 960.
    const Case cases[] = {{0, 0, 540, 960},         {1920, 1080, 540, 960},   {1920, 1050, 540, 960},
                          {1366, 768, 388, 691},    {2560, 1440, 729, 1296},  {3840, 2160, 1080, 1920},
                          {1080, 1920, 972, 1728},  {400, 1080, 360, 640}};
    for (const Case& c : cases) {
        const SDL_Point size = SdlWindow::StartSize(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.x, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.y, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

// SDL's dummy video driver has no OpenGL: no GPU to present with.
TEST(SdlRenderer, WithoutAGpuOrWhenToldTheWindowIsPresentedThroughItsSurface) {
    struct Case {
        const char *videoDriver, *renderDriver, *framebufferAcceleration;
    };
    const Case cases[] = {{"dummy", nullptr, nullptr}, {"dummy", "software", nullptr}, {"dummy", nullptr, "0"}};
    for (const Case& c : cases) {
        // Declared before the window and renderer, so it is destroyed after both. The variables
        // must be set before the window is made, since SDL picks its video driver when video
        // starts.
        ScopedEnv env;
        env.Set("SDL_VIDEODRIVER", c.videoDriver);
        env.Set("SDL_RENDER_DRIVER", c.renderDriver);
        env.Set("SDL_FRAMEBUFFER_ACCELERATION", c.framebufferAcceleration);
        SdlWindow window(true);
        ASSERT_TRUE(window.Error().empty()) << window.Error();
        // Acceleration is asked for here, so it is the environment or the driver that turns the
        // renderer to the surface.
        SdlRenderer renderer(window.Handle(), SDL_RENDERER_ACCELERATED, KRUGL_ASSET_DIR);
        ASSERT_TRUE(renderer.Failure().empty()) << renderer.Failure();
        EXPECT_FALSE(renderer.PresentsThroughTexture()) << (c.renderDriver ? c.renderDriver : "-");
        // SDL does not let a window use a renderer and its window surface together, so no renderer
        // may be left attached when the surface path is taken.
        EXPECT_EQ(SDL_GetRenderer(window.Handle()), nullptr);
        renderer.Present();
        EXPECT_NE(SDL_GetWindowSurface(window.Handle()), nullptr);
    }
}

// What the window shows, inside the letterbox and in its bars, on the
// surface path and through a texture (of SDL's software renderer, which
// every machine has).
class PresentPathTest : public RenderFixture {
protected:
    // The path is "surface" or "texture". It labels failures, and
    // BothPathsShowTheScreenshotsPicture also compares it with the path the renderer really took.
    struct Case {
        const char* path;
        Uint32 rendererFlags;
        int width, height;
    };

    // The shapes cover rows 50 to 250, 655 to 745 and 478 to 482. With coveredBelow at 600 that
    // puts two above the kept rows and one among them. The closing Draw takes the screenshot that
    // ExpectShows reads through Pixel.
    void SetUp() override {
        ScreenShape({100, 150}, {120, 200}, Color::Rgb(220, 40, 30));
        ScreenShape({400, 700}, {160, 90}, Color::Rgb(30, 160, 60), 20);
        ScreenShape({270, 480}, {540, 4}, Color::Rgb(250, 230, 10));
        Draw();
    }

    // The window's pixels, frame and bars, against the screenshot.
    void ExpectShows(SDL_Window* window, int width, int height, const std::string& path) {
        // The window's surface can have another pixel format, so it is converted to ARGB8888 to
        // make the shifts below hold. The copy is owned here and freed after the loop.
        SDL_Surface* shown = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(shown, nullptr) << SDL_GetError();
        EXPECT_EQ(shown->w, width) << path;
        EXPECT_EQ(shown->h, height) << path;
        const SDL_Rect frame = SdlWindow::FrameRect(shown->w, shown->h);
        // Mismatches are counted and reported once, since a 1200 by 1920 window has over two
        // million pixels.
        int wrong = 0, wrongBars = 0;
        for (int y = 0; y < shown->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
            for (int x = 0; x < shown->w; ++x) {
                const Rgb p{int((row[x] >> 16) & 0xFF), int((row[x] >> 8) & 0xFF), int(row[x] & 0xFF)};
                const SDL_Point at{x, y};
                if (!SDL_PointInRect(&at, &frame)) {
                    wrongBars += !(p == Rgb{14, 10, 24});
                } else {
                    // WholeScale can be 0, which would divide by zero below. At 1200 by 1920 the
                    // scale is 2 and frame.x is 60, so window pixel (63, 5) is held against
                    // screenshot pixel (1, 2).
                    const int scale = std::max(SdlWindow::WholeScale(frame), 1);
                    wrong += !(p == Pixel((x - frame.x) / scale, (y - frame.y) / scale));
                }
            }
        }
        SDL_FreeSurface(shown);
        EXPECT_EQ(wrong, 0) << path;
        EXPECT_EQ(wrongBars, 0) << path;
    }
};

TEST_F(PresentPathTest, BothPathsShowTheScreenshotsPicture) {
    // Each size here gives a scale of 1 or 2, because the pixel by pixel comparison only fits a
    // frame that is copied or enlarged whole, not one that is stretched.
    const Case cases[] = {{"surface", SDL_RENDERER_SOFTWARE, 540, 960},
                          {"surface", SDL_RENDERER_SOFTWARE, 700, 960},
                          {"surface", SDL_RENDERER_SOFTWARE, 540, 1000},
                          {"surface", SDL_RENDERER_SOFTWARE, 1080, 1920},
                          {"surface", SDL_RENDERER_SOFTWARE, 1200, 1920},
                          {"texture", 0, 540, 960},
                          {"texture", 0, 700, 960},
                          {"texture", 0, 540, 1000}};
    for (const Case& c : cases) {
        ScopedEnv env;
        // The driver is the same for both paths; the flags in the case tell them apart, the
        // software flag giving the surface and 0 the texture.
        env.Set("SDL_RENDER_DRIVER", "software");
        SdlWindow window(true);
        ASSERT_TRUE(window.Error().empty()) << window.Error();
        SDL_SetWindowSize(window.Handle(), c.width, c.height);
        SdlRenderer presenter(window.Handle(), c.rendererFlags, assets.Path());
        ASSERT_TRUE(presenter.Failure().empty()) << presenter.Failure();
        ASSERT_EQ(presenter.PresentsThroughTexture(), std::strcmp(c.path, "texture") == 0) << c.path;
        presenter.Render(*scene);
        presenter.Present();
        ExpectShows(window.Handle(), c.width, c.height, c.path);
    }
}

// With the desk's rows kept, a frame sends only the rows above them; the
// window shows the whole picture all the same, and all of it again once
// told that it lost it.
TEST_F(PresentPathTest, OnlyTheChangedRowsAreSentUntilTheWindowLosesItsPicture) {
    // This must be set before the first frame, as it marks the rows from 600 down as hidden from
    // the world and so able to be kept.
    scene->camera().coveredBelow = 600;
    SceneObject& top = *scene->FindObject("Shape");
    const Case cases[] = {{"surface", SDL_RENDERER_SOFTWARE, 540, 960},
                          {"surface", SDL_RENDERER_SOFTWARE, 1200, 1920},
                          {"texture", 0, 700, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.width << "x" << c.height);
        ScopedEnv env;
        env.Set("SDL_RENDER_DRIVER", "software");
        SdlWindow window(true);
        ASSERT_TRUE(window.Error().empty()) << window.Error();
        SDL_SetWindowSize(window.Handle(), c.width, c.height);
        SdlRenderer presenter(window.Handle(), c.rendererFlags, assets.Path());
        auto show = [&] {
            presenter.Render(*scene);
            presenter.Present();
        };
        // Of three like frames only the last restores the kept rows, so the count is exactly 1.
        for (int frame = 0; frame < 3; ++frame) show();
        ASSERT_EQ(presenter.BandsRestored(), 1u);
        // The fixture's own renderer takes a new screenshot after the move, while the presenter
        // shows the same scene from its kept rows. Both must follow the move or the comparison
        // would be of two different scenes.
        top.transform.position.x += 7;
        Draw();
        show();
        ExpectShows(window.Handle(), c.width, c.height, c.path);
        // What follows paints on the window's surface directly, which belongs to the surface path
        // only.
        if (presenter.PresentsThroughTexture()) continue;

        SDL_Surface* screen = SDL_GetWindowSurface(window.Handle());
        // Magenta over the whole surface makes visible which rows the next frame sends: rows it
        // skips stay magenta.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
        show();
        const SDL_Rect frame = SdlWindow::FrameRect(c.width, c.height);
        const int scale = SdlWindow::WholeScale(frame);
        // Row 700 lies below the 600 limit. At 1200 by 1920 that is window row 1400, and the
        // column read is 60 + 10. The pitch is in bytes, so it is divided by 4 to step in pixels.
        const auto* below = static_cast<const Uint32*>(screen->pixels) + (frame.y + 700 * scale) * screen->pitch / 4;
        EXPECT_EQ(below[frame.x + 10] & 0xFFFFFF, 0xFF00FFu) << "the rows below the world were not sent again";
        // After this the next frame has to send the kept rows and the bars as well, since
        // ExpectShows counts wrong pixels in both.
        presenter.ShowWhole();
        show();
        ExpectShows(window.Handle(), c.width, c.height, c.path);
    }
}

}  // namespace
}  // namespace krugl
