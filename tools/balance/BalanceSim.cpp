// The campaign from a new install, played by a bot child at a chosen
// accuracy and answer time on the real game, headless, with a table per
// stage. See ChildBot.h for how the child plays and spends.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildBot.h"
#include "StageTable.h"
#include "WorldStart.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "tasks/LvlSelect.h"

namespace krugl::balance {
namespace {

// The defaults play the whole campaign with seed 1 in a temporary folder. An empty checkRows means
// that the result is printed but not judged.
struct Options {
    ChildStyle style;
    int stages = LvlSelect::kStageCount;
    std::uint64_t seed = 1;
    std::string dataDir;
    bool worldStart = false;
    std::optional<int> checkRows;
};

constexpr const char* kUsage =
    "usage: krugl_balance [--accuracy P] [--answer-seconds S] [--stages N] [--seed K] [--data-dir DIR]\n"
    "                     [--world-start] [--max-attempts N] [--check-rows N]\n";

// Takes the whole text or nothing: "12x", an empty text, infinity and values outside the limits
// fail, and out is then left as it was. Whole-number options are cut afterwards, so "2.9" becomes
// 2.
bool Number(const char* text, double min, double max, double* out) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < min || value > max) return false;
    *out = value;
    return true;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--world-start") {
            options.worldStart = true;
            continue;
        }
        // Every flag from here on needs a value, so one at the end of the line is an error.
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        double number = 0;
        // A known flag with a bad value matches no branch and ends in the last else, just like an
        // unknown flag. The seed's limit of 1e15 stays where a double still holds whole numbers
        // exactly.
        if (flag == "--data-dir") options.dataDir = value;
        else if (flag == "--accuracy" && Number(value, 0, 1, &number)) options.style.accuracy = number;
        else if (flag == "--answer-seconds" && Number(value, 0, 600, &number)) options.style.answerSeconds = number;
        else if (flag == "--stages" && Number(value, 1, LvlSelect::kStageCount, &number)) options.stages = int(number);
        else if (flag == "--seed" && Number(value, 0, 1e15, &number)) options.seed = std::uint64_t(number);
        else if (flag == "--max-attempts" && Number(value, 1, 10000, &number)) options.style.maxAttempts = int(number);
        else if (flag == "--check-rows" && Number(value, 0, LvlSelect::kStageCount, &number)) options.checkRows = int(number);
        else return std::nullopt;
    }
    return options;
}

// A folder of its own for the run, removed at its end, unless one is given.
struct DataDir {
    std::string path;
    // Set only for a folder made here, so a folder given by the user is not deleted.
    bool own = false;

    explicit DataDir(const std::string& given) : path(given) {
        if (!path.empty()) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "krugl-balance-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so it needs a buffer it may change. On
        // failure path stays empty, which Run reports.
        if (mkdtemp(pattern.data()) == nullptr) return;
        path = pattern;
        own = true;
    }
    ~DataDir() {
        // Errors are collected here and dropped, as a destructor must not throw over a leftover
        // folder.
        std::error_code error;
        if (own) std::filesystem::remove_all(path, error);
    }
};

// The game gets pointers to these, so they must outlive it. Run declares them before the game,
// which is therefore destroyed first.
struct Devices {
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;

    std::unique_ptr<Game> Boot(const std::string& dataDir, std::uint64_t seed, std::string* error) {
        return Game::Boot(dataDir, seed, false, {&log, &clock, &audio, &vibration, &url}, error);
    }
};

// Returns 0 for success, 1 when checkRows is not met and 2 when the run could not start.
int Run(const Options& options) {
    DataDir dir(options.dataDir);
    if (dir.path.empty()) {
        std::cerr << "krugl_balance: no folder for the run's data\n";
        return 2;
    }
    Devices devices;
    std::string error;
    std::unique_ptr<Game> game = devices.Boot(dir.path, options.seed, &error);
    if (game && options.worldStart) {
        OpenChernozemForANewCharacter(*game);
        // The first game has to be gone before the second opens the same folder. Assigning
        // directly would boot the new one while the old one still lived.
        game.reset();
        game = devices.Boot(dir.path, options.seed, &error);
    }
    if (!game) {
        std::cerr << "krugl_balance: " << error << "\n";
        return 2;
    }
    const int first = options.worldStart ? LvlSelect::kWorldStages : 0;
    // Cut at the end of the campaign, since the default of kStageCount stages counted from the
    // second world would run past it.
    const int last = std::min(first + options.stages, LvlSelect::kStageCount);
    ChildBot child(*game, devices.clock, options.style, options.seed);
    std::vector<StageRow> rows;
    for (int stage = first; stage < last; ++stage) {
        rows.push_back(child.PlayStage(stage));
        // A stage that was not passed ends the run, so only the last row can be a failed one.
        if (!rows.back().passed) break;
    }
    std::cout << "accuracy " << options.style.accuracy << ", answer " << options.style.answerSeconds << " s, seed "
              << options.seed << (options.worldStart ? ", from Chernozem's first stage at level 1" : "") << "\n\n";
    PrintTable(std::cout, rows);
    if (!options.checkRows) return 0;
    int passed = 0;
    for (const StageRow& row : rows) passed += row.passed ? 1 : 0;
    // Both numbers must fit. With --stages 5 --check-rows 5, five passed rows return 0; a failure
    // at the third stage gives three rows with two passed and returns 1.
    if (int(rows.size()) == *options.checkRows && passed == *options.checkRows) return 0;
    std::cerr << "krugl_balance: expected " << *options.checkRows << " stages passed, got " << passed << " of "
              << rows.size() << "\n";
    return 1;
}

}  // namespace
}  // namespace krugl::balance

int main(int argc, char** argv) {
    const auto options = krugl::balance::Parse(argc, argv);
    if (!options) {
        std::cerr << krugl::balance::kUsage;
        return 2;
    }
    return krugl::balance::Run(*options);
}
