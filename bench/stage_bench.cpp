// One whole stage 0 of a new player, played headless by a bot that
// answers every task right as soon as it may, from the first frame to the
// session end window (the boot before it is not timed), its data folder on
// a memory disk. The frames that write to the data folder (the saves at a
// kill and at the stage's end) are timed apart from the others. Goals: the
// other frames at least 20,000 times faster than real time, and at most
// 20 us of battle logic per frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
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
    // CPU seconds of the frames that save and of the others.
    double savingSeconds = 0, otherSeconds = 0;
};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// What the data folder holds: each file's size and time of change.
using FolderLook = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;

FolderLook LookAt(const std::string& folder) {
    FolderLook look;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        look[entry.path().string()] = {entry.file_size(error), entry.last_write_time(error)};
    }
    return look;
}

// Shared by the runs: the sounds a run makes on their first play are kept,
// so the figures are those of the battle, not of making its sounds once.
// Its record of calls starts empty for each run, as a game's own would.
HeadlessAudio& SharedAudio() {
    static HeadlessAudio audio;
    audio.ClearEvents();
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

// Plays the stage. With `savingFrames`, times the frames it names apart
// from the others, reading the clock only where the kind of frame changes.
// With `findSaving`, instead notes the frames that write to `folder`.
StageRun PlayStageZero(Booted& booted, const std::set<long>* savingFrames, std::set<long>* findSaving = nullptr,
                       const std::string& folder = "") {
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
    FolderLook before = findSaving ? LookAt(folder) : FolderLook{};
    bool timingSaving = false;
    double since = CpuSeconds();
    const auto switchTo = [&](bool saving) {
        if (saving == timingSaving) return;
        const double now = CpuSeconds();
        (timingSaving ? run.savingSeconds : run.otherSeconds) += now - since;
        since = now;
        timingSaving = saving;
    };
    for (; run.frames < kMaxFrames; ++run.frames) {
        if (ui.endWindow) {
            run.finished = true;
            break;
        }
        if (savingFrames) switchTo(savingFrames->count(run.frames) > 0);
        if (hit.canHit) math.InstantTestAnswer();
        // The story stops the stage: its monologues and the name window.
        if (settings.gameSessionPaused) {
            scene.PressAction("GameEvents.PlayerMonologueBtn");
            scene.PressAction("UIManager.ShowOrCloseChangeNameAndSex");
        }
        clock.AdvanceSeconds(kFrame);
        game->Frame(kFrame);
        if (findSaving) {
            FolderLook after = LookAt(folder);
            if (after != before) findSaving->insert(run.frames);
            before = std::move(after);
        }
    }
    switchTo(!timingSaving);
    return run;
}

void BM_StageZeroByAPerfectBot(benchmark::State& state) {
    // On a memory disk where there is one: the saves' flushes to a real disk
    // are measured apart (save_bench), and here would be the disk's driver.
    std::error_code error;
    const bool memory = std::filesystem::is_directory("/dev/shm", error);
    const std::filesystem::path root = memory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    const std::string dataDir = (root / "krugl-stage-bench").string();
    // The bot plays the same stage each time: one untimed run finds the
    // frames that save.
    std::set<long> saving;
    StageRun run;
    {
        Booted booted(dataDir);
        run = PlayStageZero(booted, nullptr, &saving, dataDir);
    }
    const long frames = run.frames;
    double savingSeconds = 0, otherSeconds = 0;
    for (auto _ : state) {
        auto booted = std::make_unique<Booted>(dataDir);
        run = PlayStageZero(*booted, &saving);
        booted.reset();
        if (!run.finished || run.frames != frames) {
            state.SkipWithError("the stage did not end as in the first run");
            break;
        }
        state.SetIterationTime(run.otherSeconds);
        savingSeconds += run.savingSeconds;
        otherSeconds += run.otherSeconds;
    }
    std::filesystem::remove_all(dataDir);
    const double runs = double(state.iterations());
    const long otherFrames = frames - long(saving.size());
    state.counters["frames"] = double(frames);
    state.counters["saving_frames"] = double(saving.size());
    // Game seconds per CPU second and CPU time per frame, of the frames that
    // do not save; then the mean CPU time of a frame that saves.
    state.counters["times_real_time"] = double(otherFrames) * kFrame * runs / otherSeconds;
    state.counters["frame_us"] = otherSeconds / runs / double(otherFrames) * 1e6;
    state.counters["saving_frame_us"] = saving.empty() ? 0 : savingSeconds / runs / double(saving.size()) * 1e6;
}
BENCHMARK(BM_StageZeroByAPerfectBot)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace krugl

BENCHMARK_MAIN();
