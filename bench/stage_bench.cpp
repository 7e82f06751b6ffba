// One whole stage 0 of a new player, played headless by a bot that
// answers every task right as soon as it may, from the first frame to the
// session end window (the boot before it is not timed), its data folder on
// a memory disk. Goals: at least 20,000 times faster than real time, and at
// most 20 us of battle logic per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "tasks/MathManager.h"
#include "ui/UIManager.h"

namespace krugl {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 60 * 600;

struct StageRun {
    long frames = 0;
    bool finished = false;
};

// Shared by the runs: the sounds a run makes on their first play are kept,
// so the figures are those of the battle, not of making its sounds once.
HeadlessAudio& SharedAudio() {
    static HeadlessAudio audio;
    return audio;
}

struct Booted {
    Log log;
    ManualClock clock;
    HeadlessAudio& audio = SharedAudio();
    RecordingVibration vibration;
    RecordingUrlOpener url;
    std::unique_ptr<Game> game;

    explicit Booted(const std::string& dataDir) {
        std::filesystem::remove_all(dataDir);
        std::string error;
        game = Game::Boot(dataDir, 1, false, {&log, &clock, &audio, &vibration, &url}, &error);
    }
};

StageRun PlayStageZero(Booted& booted) {
    StageRun run;
    Game* game = booted.game.get();
    ManualClock& clock = booted.clock;
    if (!game) return run;
    // The bot's view of the one scene the stage plays in.
    Scene& scene = *game->CurrentScene();
    const UIManager& ui = *scene.Find<UIManager>();
    const GameSettings& settings = *scene.Find<GameSettings>();
    const Hit& hit = *scene.Find<Hit>();
    MathManager& math = *scene.Find<MathManager>();
    for (; run.frames < kMaxFrames; ++run.frames) {
        if (ui.endWindow) {
            run.finished = true;
            break;
        }
        if (hit.canHit) math.InstantTestAnswer();
        // The story stops the stage: its monologues and the name window.
        if (settings.gameSessionPaused) {
            scene.PressAction("GameEvents.PlayerMonologueBtn");
            scene.PressAction("UIManager.ShowOrCloseChangeNameAndSex");
        }
        clock.AdvanceSeconds(kFrame);
        game->Frame(kFrame);
    }
    return run;
}

void BM_StageZeroByAPerfectBot(benchmark::State& state) {
    // On a memory disk where there is one: the saves' flushes to a real disk
    // are measured apart (save_bench), and here would be the disk's driver.
    std::error_code error;
    const bool memory = std::filesystem::is_directory("/dev/shm", error);
    const std::filesystem::path root = memory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    const std::string dataDir = (root / "krugl-stage-bench").string();
    StageRun run;
    for (auto _ : state) {
        state.PauseTiming();
        auto booted = std::make_unique<Booted>(dataDir);
        state.ResumeTiming();
        run = PlayStageZero(*booted);
        state.PauseTiming();
        booted.reset();
        state.ResumeTiming();
        if (!run.finished) {
            state.SkipWithError("the stage did not end");
            break;
        }
    }
    std::filesystem::remove_all(dataDir);
    const double gameSeconds = double(run.frames) * kFrame;
    state.counters["game_seconds"] = gameSeconds;
    state.counters["frames"] = double(run.frames);
    // Game seconds per second of this run's CPU time, and CPU time per frame.
    state.counters["times_real_time"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["frame_us"] = benchmark::Counter(
        double(run.frames) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StageZeroByAPerfectBot)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace krugl

BENCHMARK_MAIN();
