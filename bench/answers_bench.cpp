// The answer history and the parents' figures.
//
// BM_RecordAnswer is one checked answer as the battle records it: the row
// built from the task, then its own transaction (insert and the trim of
// the oldest row) in a history already at its limit of 100,000 rows, in
// write-ahead-log mode without a flush per answer. BM_BuildFigures builds
// the figures of the last 7 and 30 days from 50,000 answers of tasks
// shaped as the game's. The files live under $TMPDIR.
#include <sqlite3.h>

#include <cstdlib>  // mkdtemp
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PlayerNotices.h"
#include "platform/Services.h"
#include "platform/SqliteAnswerHistory.h"
#include "platform/SqlitePrefs.h"
#include "tasks/AnswerRecorder.h"
#include "tasks/LearningFigures.h"

using namespace krugl;

namespace {

struct HistoryFolder {
    HistoryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "krugl-answers-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        path = dir + "/answers.sqlite";
    }
    ~HistoryFolder() { std::filesystem::remove_all(dir); }

    std::string dir;
    std::string path;
};

// Tasks of both worlds' shapes, with numbers that vary as a campaign's do.
std::string Task(int i) {
    const auto n = [i](int spread, int shift) { return std::to_string((i / shift) % spread + 2); };
    if (i % 2 == 0) return n(15, 1) + " + " + n(13, 3) + " - " + n(11, 7);
    return n(9, 1) + " * " + n(8, 5) + " + " + n(7, 11) + " * " + n(9, 13);
}

// A history file holding `rows` answers, written in one go.
void Fill(const std::string& path, int rows) {
    Log log;
    { SqliteAnswerHistory make(path, log, nullptr); }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < rows; ++i) {
        const std::string sql = "INSERT INTO answers(ticks, world, stage, difficulty, task, operations, largest, "
                                "expected, typed, verdict, seconds) VALUES(" +
                                std::to_string(Clock::kUnixEpochTicks + i * Clock::kTicksPerSecond) +
                                ", 0, 3, 1, '3 + 5 - 2', '+−', 5, 6, '6', 1, 3.5)";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_RecordAnswer(benchmark::State& state) {
    HistoryFolder folder;
    Fill(folder.path, int(AnswerHistory::kDefaultLimit));
    Log log;
    PlayerNotices notices;
    SqliteAnswerHistory history(folder.path, log, &notices);
    SqlitePrefs prefs(":memory:", log);
    ManualClock clock;
    Services services;
    services.clock = &clock;
    services.prefs = &prefs;
    services.answers = &history;
    AnswerRecorder recorder;
    recorder.TaskShown(0);
    double now = 0;
    for (auto _ : state) {
        now += 2.5;
        recorder.Record(services, {3, 1, "4 * 5 + 3 * 6", 38, "38", now});
    }
    if (history.InMemoryOnly() || notices.Pending() || history.All().size() != AnswerHistory::kDefaultLimit) {
        state.SkipWithError("the history is not at its limit on the file");
    }
}
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMicrosecond);

void BM_BuildFigures(benchmark::State& state) {
    const std::int64_t now = Clock::kUnixEpochTicks + 1'773'144'000LL * Clock::kTicksPerSecond;
    const std::int64_t month = 30LL * 86'400 * Clock::kTicksPerSecond;
    std::vector<AnswerRecord> answers;
    for (int i = 0; i < 50'000; ++i) {
        AnswerRecord a;
        a.utcTicks = now - month + month / 50'000 * i;
        a.task = Task(i);
        a.largestOperand = 5 + i % 30;
        a.right = i % 7 != 0;
        a.seconds = 1 + i % 13;
        answers.push_back(a);
    }
    for (auto _ : state) benchmark::DoNotOptimize(BuildLearningFigures(answers, now));
}
BENCHMARK(BM_BuildFigures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
