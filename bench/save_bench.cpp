// Saving and loading the player record. Goal: at most 100 microseconds for
// a save without the disk flushes and for a load.
//
// SaveManager::Save flushes to disk three times (the folder before writing
// over the temp file, the temp file, the folder after the last rename), and
// a flush costs what the disk makes it cost. So BM_SaveSteps does the same
// steps without the flushes: read and decode Game.dat, rename the backup to
// the temp file, encode, write it over in place, rename Game.dat to the
// backup and the temp file to Game.dat. BM_Save is the real Save, flushes
// included, for reference. The files live under $TMPDIR; no step frees a
// file, which on some file systems and mount options costs more than all
// the rest.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>  // mkdtemp
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "state/SaveFormat.h"
#include "state/SaveManager.h"

using namespace krugl;

namespace {

Data PlayedRecord() {
    Data data;
    data.sex = 1;
    data.vitality = 9;
    data.intelligence = 4;
    data.luck = 3;
    data.hearts = 2;
    data.lvlPrice = 240;
    data.bonusUpCount = 1;
    data.croogls = 12345;
    data.remainingHP = 31.5f;
    data.debaf = 0.95f;
    data.playerLvl = 17;
    data.startReset = 1;
    data.damageDealt = 98765.25f;
    return data;
}

// A temp data folder with the part of the scene that saves.
struct SaveScene {
    SaveScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "krugl-save-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        files = Files::Open(dir, nullptr);
        services.log = &log;
        services.files = &*files;
        scene = std::make_unique<Scene>("Game", services, time);
        gameManager = &scene->Add<GameManager>();
        saveManager = &scene->Add<SaveManager>();
        saveManager->UseRecord(&gameManager->data);
        scene->RunCreation();
        gameManager->data = PlayedRecord();
        saveManager->Save();
        saveManager->Save();
    }
    ~SaveScene() {
        scene.reset();
        std::filesystem::remove_all(dir);
    }

    std::string dir;
    std::optional<Files> files;
    Log log;
    Services services;
    Time time;
    std::unique_ptr<Scene> scene;
    GameManager* gameManager = nullptr;
    SaveManager* saveManager = nullptr;
};

bool WriteInPlaceWithoutSync(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::ftruncate(fd, off_t(bytes.size())) == 0;
    return ::close(fd) == 0 && written;
}

bool SaveWithoutSync(const Files& files, const Data& data) {
    const std::optional<std::string> old = files.Read("Game.dat");
    const bool saveGood = old && DecodeData(*old, Data{}).ok();
    if (saveGood && files.Exists("Game.dat.bak")) files.Rename("Game.dat.bak", "Game.dat.tmp");
    if (!WriteInPlaceWithoutSync(files.PathOf("Game.dat.tmp"), EncodeData(data))) return false;
    if (saveGood) files.Rename("Game.dat", "Game.dat.bak");
    return files.Rename("Game.dat.tmp", "Game.dat");
}

void BM_SaveSteps(benchmark::State& state) {
    SaveScene s;
    for (auto _ : state) {
        ++s.gameManager->data.croogls;
        if (!SaveWithoutSync(*s.files, s.gameManager->data)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    if (s.files->Read("Game.dat") != EncodeData(s.gameManager->data) || !s.files->Exists("Game.dat.bak"))
        state.SkipWithError("the steps did not save");
}
BENCHMARK(BM_SaveSteps);

void BM_Save(benchmark::State& state) {
    SaveScene s;
    for (auto _ : state) {
        ++s.gameManager->data.croogls;
        s.saveManager->Save();
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    SaveScene s;
    for (auto _ : state) {
        s.saveManager->Load();
        benchmark::DoNotOptimize(s.gameManager->data);
    }
    if (!s.log.Lines().empty()) state.SkipWithError("the load logged a problem");
}
BENCHMARK(BM_Load);

void BM_Encode(benchmark::State& state) {
    const Data data = PlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeData(data));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
    const std::string file = EncodeData(PlayedRecord());
    for (auto _ : state) benchmark::DoNotOptimize(DecodeData(file, Data{}));
}
BENCHMARK(BM_Decode);

}  // namespace

BENCHMARK_MAIN();
