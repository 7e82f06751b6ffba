// One whole stage 0 of a new player, played headless by a bot that
// answers every task right as soon as it may, from the first frame to the
// session end window. Goals: at least 20,000 times faster than real time,
// and at most 20 us of battle logic per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "battle/Hit.h"
#include "engine/Scene.h"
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

StageRun PlayStageZero(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;
    std::string error;
    auto game = Game::Boot(dataDir, 1, false, {&log, &clock, &audio, &vibration, &url}, &error);
    StageRun run;
    if (!game) return run;
    for (; run.frames < kMaxFrames; ++run.frames) {
        Scene& scene = *game->CurrentScene();
        if (scene.Find<UIManager>()->endWindow) {
            run.finished = true;
            break;
        }
        if (scene.Find<Hit>()->canHit) scene.Find<MathManager>()->InstantTestAnswer();
        clock.AdvanceSeconds(kFrame);
        audio.Tick(kFrame);
        game->Frame(kFrame);
    }
    return run;
}

void BM_StageZeroByAPerfectBot(benchmark::State& state) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "krugl-stage-bench").string();
    StageRun run;
    for (auto _ : state) {
        run = PlayStageZero(dataDir);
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
