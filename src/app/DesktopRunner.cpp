#include "app/DesktopRunner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/Assets.h"
#include "app/StartupProblem.h"
#include "game/Game.h"
#include "engine/Scene.h"
#include "platform/Clock.h"
#include "platform/Ads.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindow.h"

namespace krugl {
namespace {

// Keys go to a focused text field first, then to the button bound to them.
void Dispatch(const InputFrame& input, Scene& scene) {
    for (Vec2 p : input.pointerDowns) scene.PointerDown(p);
    for (const std::string& text : input.texts) scene.TypeText(text);
    for (const std::string& key : input.keys) scene.KeyDown(key);
}

std::uint64_t SeedFromClock(const Clock& clock) { return std::uint64_t(clock.UtcTicks()) * 0x9E3779B97F4A7C15ull; }

}  // namespace

int RunDesktop(const Options& options) {
    std::string why;
    if (!SdlWindow::DisplayAvailable(&why)) {
        std::fprintf(stderr, "krugl: %s\n", why.c_str());
        return 2;
    }
    // The software path without OpenGL: far less CPU and memory here.
    if (!std::getenv("SDL_FRAMEBUFFER_ACCELERATION")) setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    Log log;
    log.SetEcho(true);
    SdlWindow window(true);
    if (!window.Error().empty()) {
        std::fprintf(stderr, "krugl: %s\n", window.Error().c_str());
        return 2;
    }
    const std::string assetDir = ResolveAssetDir(options.assetDir);
    // A chosen data folder keeps its rasters beside it, so that such runs
    // touch nothing else.
    const std::string rasterDir =
        options.dataDir.empty() ? Files::DefaultCacheDir() + "/art" : options.dataDir + "/raster-cache";
    SdlRenderer renderer(window.Handle(), SDL_RENDERER_SOFTWARE, assetDir, rasterDir);
    SystemClock clock;
    SdlAudio audio(log);
    audio.Open();
    SdlVibration vibration(log);
    SdlUrlOpener url(log);
    NoAds ads;

    std::string error;
    const Devices devices{&log, &clock, &audio, &vibration, &url, &ads};
    const std::uint64_t seed = options.seed.value_or(SeedFromClock(clock));
    std::unique_ptr<Game> game = Game::Boot(options.dataDir, seed, options.testMode, devices, &error);
    if (!game) {
        std::fprintf(stderr, "krugl: %s\n", error.c_str());
        ShowStartupProblem(window, renderer, error);
        return 1;
    }
    if (const std::string missing = FindMissingAsset(*game->CurrentScene(), assetDir); !missing.empty()) {
        std::fprintf(stderr, "krugl: missing asset: %s\n", missing.c_str());
        return 1;
    }

    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    for (long long frame = 0; options.quitAfterFrames < 0 || frame < options.quitAfterFrames; ++frame) {
        const InputFrame input = window.Poll();
        if (input.quit) break;
        if (input.background) game->SaveProgress();
        Dispatch(input, *game->CurrentScene());

        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window) must not become one giant step.
        const float seconds = float(std::min((now - last) / frequency, 0.1));
        last = now;
        game->Frame(frame == 0 ? 0.0f : seconds);

        renderer.Render(*game->CurrentScene());
        if (!renderer.Failure().empty()) {
            std::fprintf(stderr, "krugl: %s\n", renderer.Failure().c_str());
            return 1;
        }
        renderer.Present();

        const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        const int rate = game->time().targetFrameRate;
        const double budget = rate > 0 ? 1.0 / rate : 0.0;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    // What was earned since the last save point (loot picked up, the
    // hit points) is kept too.
    game->SaveProgress();
    game.reset();
    // The window, the sound device and the pictures are the system's to take
    // back at once; closing the sound device first would wait for its
    // thread's current buffer, which only makes the window linger.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace krugl
