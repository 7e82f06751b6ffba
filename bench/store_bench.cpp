// The preference store with 200 keys, about what a played campaign holds.
//
// BM_Write is one write as the game makes it (a transaction of its own).
// BM_SavePoint is a write followed by the save point, which copies the
// store page by page to "prefs.sqlite.bak" and flushes the copy; BM_Copy
// is that copy without the flush, whose cost is the disk's. BM_RawWrite compares the
// same plain SQLite write through the system's file layer (0) and through
// the fault layer the store opens its files with (1). The files live under
// $TMPDIR.
#include <sqlite3.h>

#include <cstdlib>  // mkdtemp
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/SqliteFaults.h"
#include "platform/SqlitePrefs.h"

using namespace krugl;

namespace {

constexpr int kKeys = 200;

struct StoreFolder {
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "krugl-store-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        path = dir + "/prefs.sqlite";
    }
    ~StoreFolder() { std::filesystem::remove_all(dir); }

    std::string dir;
    std::string path;
};

void FillStore(Prefs& prefs) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string stage = std::to_string(i);
        if (i % 4 == 3) {
            prefs.SetString("name_" + stage, "Маша");
        } else if (i % 4 == 2) {
            prefs.SetFloat("nmbBuff_" + stage, 1.3f);
        } else {
            prefs.SetInt("d_0_stage_" + stage, i % 101);
        }
    }
}

void BM_Write(benchmark::State& state) {
    StoreFolder folder;
    Log log;
    SqlitePrefs prefs(folder.path, log);
    FillStore(prefs);
    int score = 0;
    for (auto _ : state) prefs.SetInt("d_0_stage_1", ++score % 101);
    if (!log.Lines().empty() || prefs.Unsaved()) state.SkipWithError("a write failed");
}
BENCHMARK(BM_Write);

void BM_SavePoint(benchmark::State& state) {
    StoreFolder folder;
    Log log;
    SqlitePrefs prefs(folder.path, log);
    FillStore(prefs);
    int score = 0;
    for (auto _ : state) {
        prefs.SetInt("d_0_stage_1", ++score % 101);
        prefs.SavePoint();
    }
    if (!log.Lines().empty() || !std::filesystem::exists(folder.path + ".bak")) state.SkipWithError("no backup");
}
BENCHMARK(BM_SavePoint)->Unit(benchmark::kMicrosecond);

void BM_Copy(benchmark::State& state) {
    StoreFolder folder;
    {
        Log log;
        SqlitePrefs prefs(folder.path, log);
        FillStore(prefs);
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.path.c_str(), &db, SQLITE_OPEN_READWRITE, FaultsVfsName());
    const std::string path = folder.path + ".bak.tmp";
    for (auto _ : state) {
        std::filesystem::remove(path);
        sqlite3* copy = nullptr;
        sqlite3_open_v2(path.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FaultsVfsName());
        sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        const int code = backup ? (sqlite3_backup_step(backup, -1), sqlite3_backup_finish(backup)) : SQLITE_ERROR;
        sqlite3_close(copy);
        if (code != SQLITE_OK) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
    sqlite3_close(db);
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMicrosecond);

void BM_RawWrite(benchmark::State& state) {
    StoreFolder folder;
    {
        Log log;
        SqlitePrefs prefs(folder.path, log);
        FillStore(prefs);
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_open_v2(folder.path.c_str(), &db, SQLITE_OPEN_READWRITE, state.range(0) == 0 ? nullptr : FaultsVfsName());
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('d_0_stage_1', 0, ?)", -1, &upsert,
                       nullptr);
    int score = 0;
    for (auto _ : state) {
        sqlite3_bind_int(upsert, 1, ++score % 101);
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawWrite)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
