#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace krugl {

// Preferences in an SQLite database file, table
// prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) with type 0 int,
// 1 float, 2 string. Reads come from an in-memory copy; every write is its
// own transaction, so a write that has returned survives the process being
// killed. A file that is not a readable database is moved aside to
// "<path>.bad" (one error line) and the store starts empty; rows of a
// readable database that hold no valid value are skipped. A write that
// fails is logged and kept in memory for the rest of the run.
// The path ":memory:" gives a store that lives only as long as the object.
class SqlitePrefs final : public Prefs {
public:
    // Never fails: when even an empty database cannot be made at `path`,
    // the store falls back to memory and logs an error.
    SqlitePrefs(const std::string& path, Log& log);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<PrefEntry> All() const override;

    bool InMemoryOnly() const { return db_ == nullptr || path_ == ":memory:"; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    OpenResult OpenDatabase(std::string* reason);
    OpenResult Failure(int code, std::string* reason) const;
    int Execute(const char* sql) const;
    int LoadEntries();
    int PrepareDatabase();
    int PrepareWrites();
    bool SetAside() const;
    void CloseDatabase();
    void Write(const std::string& key, const PrefValue& value);
    void Run(sqlite3_stmt* statement, const std::string& what);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::map<std::string, PrefValue> cache_;
};

}  // namespace krugl
