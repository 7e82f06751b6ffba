// A purchase as the shop's buttons make it: the balance, the store's keys
// and the record's save; the store's backup copy waits for the frame's end
// and is measured with it in BM_PotionPurchaseAndFrameEnd. Goal: at most 200 microseconds, the disk's flushes excluded: run with
// TMPDIR on a RAM file system (TMPDIR=/dev/shm), where a flush costs
// nothing, to read the goal; on a disk the figure is the disk's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "economy/BaffTimers.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"

namespace krugl {
namespace {

struct Booted {
    std::string dataDir = (std::filesystem::temp_directory_path() / "krugl-purchase-bench").string();
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;
    std::unique_ptr<Game> game;

    Booted() {
        std::filesystem::remove_all(dataDir);
        std::string error;
        game = Game::Boot(dataDir, 1, false, {&log, &clock, &audio, &vibration, &url}, &error);
        if (game) game->Frame(0);
    }
    ~Booted() {
        game.reset();
        std::filesystem::remove_all(dataDir);
    }
    Scene& scene() { return *game->CurrentScene(); }
    Data& record() { return scene().Find<GameManager>()->data; }
    // Every purchase acts once a frame; the next one is a new frame.
    void NextFrame() { ++scene().time().frameCount; }
};

// A level for croogls, its price held at the first one's so that the
// balance never runs out.
void BM_LevelPurchase(benchmark::State& state) {
    Booted booted;
    if (!booted.game) return state.SkipWithError("no game");
    for (auto _ : state) {
        booted.NextFrame();
        booted.record().croogls = 1'000'000;
        booted.record().lvlPrice = 10;
        booted.scene().actions().Invoke("PlayerLevels.IntPlus");
    }
    if (booted.record().intelligence < 2) state.SkipWithError("no level was bought");
}
BENCHMARK(BM_LevelPurchase)->Unit(benchmark::kMicrosecond);

// An HP potion at 25 %, started a second after the last one.
void BuyPotion(Booted& booted) {
    booted.NextFrame();
    booted.record().croogls = 1'000'000;
    booted.clock.AdvanceSeconds(1);
    booted.scene().actions().Invoke("BaffTimers.BtnBuyBaffCroogls(0)");
}

void BM_PotionPurchase(benchmark::State& state) {
    Booted booted;
    if (!booted.game) return state.SkipWithError("no game");
    for (auto _ : state) BuyPotion(booted);
    if (booted.record().croogls == 1'000'000) state.SkipWithError("no potion was bought");
}
BENCHMARK(BM_PotionPurchase)->Unit(benchmark::kMicrosecond);

// The purchase and the store's backup copy its frame's end makes, which
// the other saves of that frame share.
void BM_PotionPurchaseAndFrameEnd(benchmark::State& state) {
    Booted booted;
    if (!booted.game) return state.SkipWithError("no game");
    for (auto _ : state) {
        BuyPotion(booted);
        booted.scene().services().prefs->EndOfFrame();
    }
    if (!std::filesystem::exists(booted.dataDir + "/prefs.sqlite.bak")) state.SkipWithError("no backup");
}
BENCHMARK(BM_PotionPurchaseAndFrameEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace krugl

BENCHMARK_MAIN();
