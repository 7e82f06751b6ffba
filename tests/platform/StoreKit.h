/*
 * Gives the store's tests two views of one file: through the Prefs interface, and straight through
 * SQLite or raw bytes. FillPlayed writes a fixed set of entries with Put, EntriesOf reads back
 * what the store answers, and RowsOf shows what the file itself holds. The makers in kDamages
 * spoil the file at a given path, so that a parameterised test can run over that table, its cases
 * labelled by PrintTo and DamageName.
 */
#pragma once
// What the preference store's tests share: file bytes, a look into a store
// file from outside, and the ways a store file gets spoiled.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/PlayerNotices.h"
#include "platform/SqlitePrefs.h"

namespace krugl::store {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look alike here.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline void ExecuteSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The rows of a store file as "key" -> "type:value", read past the store.
inline std::map<std::string, std::string> RowsOf(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    // Opening read-only does not create a missing file. When the open or the prepare fails, for
    // want of the table say, the result is an empty map and not a test failure.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            // The text pointers last only until the next step, so they are copied into the map
            // here. The int 4 gives "0:4", the float 1.5 gives "1:1.5", and a null value leaves
            // just the type and the colon.
            rows[key] = std::to_string(sqlite3_column_int(select, 1)) + ":" + (value != nullptr ? value : "");
        }
    }
    // Finalize comes first because sqlite3_close refuses while a statement is open. Both accept
    // null, so the failed paths can end here too.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

inline void Put(Prefs& prefs, const std::string& key, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        prefs.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        prefs.SetFloat(key, *real);
    } else {
        prefs.SetString(key, std::get<std::string>(value));
    }
}

inline std::map<std::string, PrefValue> EntriesOf(const Prefs& prefs) {
    std::map<std::string, PrefValue> entries;
    for (const PrefEntry& entry : prefs.All()) entries[entry.key] = entry.value;
    return entries;
}

// A played store: stage wins, a tuning factor and the name.
inline const std::map<std::string, PrefValue>& Played() {
    static const std::map<std::string, PrefValue> played = {
        {"d_0_stage_001", 100},
        {"pass_d_0_stage_001", 3},
        {"d_0_stage_002", 85},
        {"nmbBuff_tier_0_world_0_dif_0", 1.3f},
        {"PlayerName", std::string("Маша")},
    };
    return played;
}

inline void FillPlayed(Prefs& prefs) {
    for (const auto& [key, value] : Played()) Put(prefs, key, value);
}

// Whether the player was told exactly one thing, and it says `words`.
inline ::testing::AssertionResult ToldOnly(const PlayerNotices& notices, const std::string& words) {
    // The size is tested first, so an empty list is never indexed.
    if (notices.Told().size() == 1 && notices.Told()[0].find(words) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult result = ::testing::AssertionFailure() << "told " << notices.Told().size() << ":";
    for (const std::string& text : notices.Told()) result << " [" << text << "]";
    return result;
}

inline std::size_t ErrorCount(const Log& log) {
    std::size_t count = 0;
    for (const LogLine& line : log.Lines()) count += line.level == LogLevel::Error;
    return count;
}

// Each maker leaves a file at the path that must not be used as it is.
struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

inline void MakeEmpty(const std::string& path) { WriteBytes(path, ""); }

// Needs a file at the path already: resize_file throws when there is none.
inline void MakeOneByte(const std::string& path) { std::filesystem::resize_file(path, 1); }

inline void MakeGarbage(const std::string& path) {
    std::string bytes;
    // The cast keeps the low byte: 11, 48, 85 and so on, with 270 at i = 7 becoming 14. The bytes
    // are the same on every run.
    for (int i = 0; i < 5000; ++i) bytes.push_back(char(i * 37 + 11));
    WriteBytes(path, bytes);
    WriteBytes(path + "-wal", bytes);
}

inline void MakeHalved(const std::string& path) {
    {
        // The inner block closes the store before the file is measured and cut. 400 values of 200
        // characters make 80,000 bytes, so there are many pages to lose.
        Log log;
        SqlitePrefs prefs(path, log);
        for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, 'x'));
    }
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

inline void MakeForeignTable(const std::string& path) {
    std::filesystem::remove(path);
    ExecuteSql(path, "CREATE TABLE prefs(name, amount);");
}

inline void MakeOtherTable(const std::string& path) {
    std::filesystem::remove(path);
    ExecuteSql(path, "CREATE TABLE scores(key, value);");
}

inline const Damage kDamages[] = {
    {"Empty", MakeEmpty},         {"OneByte", MakeOneByte},           {"Garbage", MakeGarbage},
    {"Halved", MakeHalved},       {"ForeignTable", MakeForeignTable}, {"OtherTable", MakeOtherTable},
};

inline void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// GoogleTest wants these names unique and made of letters, digits and underscores, which the names
// in kDamages are.
inline std::string DamageName(const ::testing::TestParamInfo<Damage>& info) { return info.param.name; }

}  // namespace krugl::store
