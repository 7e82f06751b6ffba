// The real battle screen, drawn offscreen at 540x960 with the software
// renderer, after the first frame has filled the picture and text caches.
// Goal: <= 2 ms of CPU per frame. With a few log lines, rain and a dimmer
// light, as in a rainy evening battle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Assets.h"
#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlRenderer.h"

namespace krugl {
namespace {

struct BenchGame {
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;
    std::string dataDir = (std::filesystem::temp_directory_path() / "krugl-frame-bench").string();
    std::unique_ptr<Game> game;

    BenchGame() {
        std::filesystem::remove_all(dataDir);
        std::string error;
        game = Game::Boot(dataDir, 1, false, {&log, &clock, &audio, &vibration, &url}, &error);
    }
    ~BenchGame() {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }
};

void BM_BattleFrame(benchmark::State& state) {
    BenchGame bench;
    if (!bench.game) {
        state.SkipWithError("the game did not boot");
        return;
    }
    Scene& scene = *bench.game->CurrentScene();
    if (state.range(0) == 1) {
        GameManager& game = *scene.Find<GameManager>();
        for (int kind = 0; kind < 5; ++kind) {
            game.chatTextType = kind;
            game.SendMessageToChat("Игрок наносит 17 ед урона");
        }
        scene.weather().rainIntensity = 1;
        scene.lighting().globalIntensity = 0.7f;
        for (int i = 0; i < 120; ++i) bench.game->Frame(1.0f / 60);
    }
    SdlRenderer renderer(ResolveAssetDir(""));
    renderer.Render(scene);
    if (!renderer.Failure().empty()) {
        state.SkipWithError(renderer.Failure().c_str());
        return;
    }
    for (auto _ : state) renderer.Render(scene);
    state.counters["objects"] = double(scene.Objects().size());
}
BENCHMARK(BM_BattleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace krugl

BENCHMARK_MAIN();
