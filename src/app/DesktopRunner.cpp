#include "app/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/Assets.h"
#include "app/DesktopBoot.h"
#include "app/FrameSchedule.h"
#include "app/ReplayRecorder.h"
#include "app/StartupProblem.h"
#include "engine/FrameFingerprint.h"
#include "engine/RedrawGate.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindow.h"
#include "services/PracticeAds.h"

namespace krugl {
namespace {

constexpr const char* kLastPlay = "last-play.krec";
constexpr const char* kPreviousPlay = "previous-play.krec";

// Keys go to a focused text field first, then to the button bound to them.
void Dispatch(const InputFrame& input, Scene& scene, ReplayRecorder* recorder) {
    if (recorder) {
        if (input.background) {
            recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Background));
            recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Hide));
        }
        if (input.foreground) recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Show));
        for (Vec2 p : input.pointerDowns) recorder->Add(ReplayEvent::DownAt(p));
        for (const std::string& text : input.texts) recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Text, text));
        for (const std::string& key : input.keys) recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Key, key));
    }
    for (Vec2 p : input.pointerDowns) scene.PointerDown(p);
    for (const std::string& text : input.texts) scene.TypeText(text);
    for (const std::string& key : input.keys) scene.KeyDown(key);
}

std::uint64_t SeedFromClock(const Clock& clock) { return std::uint64_t(clock.UtcTicks()) * 0x9E3779B97F4A7C15ull; }

int LocalUtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 0;
    return std::clamp(int(local.tm_gmtoff / 60), -14 * 60, 14 * 60);
}

// The game's wall clock moves on with its steps, so that a replay of the
// steps reads the same clock. It jumps to the system's when the two part
// by more than a second: a stall, a sleep, the clock set.
std::int64_t NextReading(std::int64_t reading, float step, std::int64_t system) {
    const std::int64_t stepped = reading + std::llround(double(step) * Clock::kTicksPerSecond);
    return std::llabs(system - stepped) > Clock::kTicksPerSecond ? system : stepped;
}

// --record FILE, else the data folder's last play (the one before it kept
// beside it). A recording that cannot be written is told on the terminal;
// without --record the game plays on unrecorded.
std::unique_ptr<ReplayRecorder> StartRecording(const Options& options, const Game& game,
                                               const ReplayHeader& header, Log& log, bool* refused) {
    std::string path = options.record;
    if (path.empty()) {
        const Files& files = game.files();
        if (files.Exists(kLastPlay)) files.Rename(kLastPlay, kPreviousPlay);
        path = files.PathOf(kLastPlay);
    }
    std::string error;
    std::unique_ptr<ReplayRecorder> recorder = ReplayRecorder::Open(path, header, log, &error);
    if (!recorder) {
        std::fprintf(stderr, "krugl: %s\n", error.c_str());
        *refused = !options.record.empty();
    }
    return recorder;
}

}  // namespace

int RunDesktop(const Options& options) {
    std::string why;
    if (!SdlWindow::DisplayAvailable(&why)) {
        std::fprintf(stderr, "krugl: %s\n", why.c_str());
        return 2;
    }
    Log log;
    log.SetEcho(true);
    const std::string assetDir = ResolveAssetDir(options.assetDir);
    const SystemClock system;
    const int utcOffsetMinutes = LocalUtcOffsetMinutes();
    ManualClock clock(system.UtcTicks(), utcOffsetMinutes);
    SdlAudio audio(log);
    audio.Open();
    SdlVibration vibration(log);
    SdlUrlOpener url(log);
    // No adverts from strangers in a child's game: a practice round earns the rewards.
    PracticeAds ads;

    ReplayHeader header;
    header.seed = options.seed.value_or(SeedFromClock(clock));
    header.testMode = options.testMode;
    header.ads = "practice";
    header.startTicks = clock.UtcTicks();
    header.utcOffsetMinutes = utcOffsetMinutes;
    const std::string dataDir = options.dataDir.empty() ? Files::DefaultDir() : options.dataDir;
    DesktopBoot boot({.dataDir = dataDir,
                      .assetDir = assetDir,
                      .seed = header.seed,
                      .testMode = options.testMode,
                      .devices = {&log, &clock, &audio, &vibration, &url, &ads}});

    SdlWindow window(true);
    if (!window.Error().empty()) {
        std::fprintf(stderr, "krugl: %s\n", window.Error().c_str());
        return 2;
    }
    BootedGame& booted = boot.Wait();
    // A chosen data folder keeps its rasters beside it, so that such runs
    // touch nothing else. Made after the boot, which opened that folder.
    const std::string rasterDir =
        options.dataDir.empty() ? Files::DefaultCacheDir() + "/art" : options.dataDir + "/raster-cache";
    SdlRenderer renderer(window.Handle(), SDL_RENDERER_ACCELERATED, assetDir, rasterDir);
    if (!booted.game) {
        std::fprintf(stderr, "krugl: %s\n", booted.error.c_str());
        ShowStartupProblem(window, renderer, booted.error, options.quitAfterFrames);
        return 1;
    }
    if (!booted.missingAsset.empty()) {
        std::fprintf(stderr, "krugl: missing asset: %s\n", booted.missingAsset.c_str());
        return 1;
    }
    std::unique_ptr<Game>& game = booted.game;
    JsonLinesAnalytics& analytics = *booted.analytics;
    // Opened only now, with the data folder held: a second game refused
    // above must not write over the running one's recording.
    bool refused = false;
    std::unique_ptr<ReplayRecorder> recorder = StartRecording(options, *game, header, log, &refused);
    if (refused) return 2;

    RedrawGate gate;
    FrameSchedule schedule(SDL_GetPerformanceFrequency());
    bool early = false;  // this frame was woken by input before its time
    for (long long frame = 0; options.quitAfterFrames < 0 || frame < options.quitAfterFrames;
         frame += schedule.Slots(early)) {
        const int rate = game->time().targetFrameRate;
        const float step = schedule.Step(SDL_GetPerformanceCounter(), rate);

        const InputFrame input = window.Poll();
        if (input.quit) break;
        if (input.background) {
            game->SaveProgress();
            analytics.ViewShown(false);
        }
        if (input.foreground) analytics.ViewShown(true);
        Dispatch(input, *game->CurrentScene(), recorder.get());
        clock.Set(NextReading(clock.UtcTicks(), step, system.UtcTicks()));
        if (recorder) recorder->Frame(step, clock.UtcTicks());
        game->Frame(step);

        // A frame that would look as the one on the screen is not drawn;
        // after one, the loop sleeps through the game's quiet time.
        const Scene& scene = *game->CurrentScene();
        if (input.redraw) renderer.ShowWhole();
        double quiet = 0;
        if (options.alwaysDraw || gate.ShouldDraw(FrameFingerprint(scene), input.redraw)) {
            renderer.Render(scene);
            if (!renderer.Failure().empty()) {
                std::fprintf(stderr, "krugl: %s\n", renderer.Failure().c_str());
                return 1;
            }
            renderer.Present();
        } else {
            quiet = game->QuietFor();
        }
        early = window.WaitUntil(schedule.Plan(SDL_GetPerformanceCounter(), rate, quiet, early));
    }
    // What was earned since the last save point (loot picked up, the
    // hit points) is kept too.
    game->SaveProgress();
    recorder.reset();
    game.reset();
    // The window, the sound device and the pictures are the system's to take
    // back at once; closing the sound device first would wait for its
    // thread's current buffer, which only makes the window linger.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace krugl
