#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace krugl {

class PlayerNotices;

// Preferences in an SQLite database file, table
// prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) with type 0 int,
// 1 float, 2 string, with a consistent copy "<path>.bak" refreshed at each
// save point. Reads come from memory and always see the newest value.
//
// A write is its own transaction, so a write that has returned survives the
// process being killed. A write never waits: one that fails (locked, full
// disk, read-only, I/O error) is kept, newest value per key, deletes
// included, and all kept writes are tried again in one transaction at the
// next write and at the next save point.
//
// A file that is not a readable store (damaged, or without the prefs table
// where a store was before) is moved aside to "<path>.bad" and the store is
// rebuilt from the copy, or starts empty when there is none. A file that
// cannot be opened at all is never written over: the store reads the copy,
// keeps every write in memory and tries the file again at each save point.
// Rows that hold no valid value are skipped. The player is told of each of
// these troubles once.
// The path ":memory:" gives a store that lives only as long as the object.
class SqlitePrefs final : public Prefs {
public:
    // Never fails: the store falls back to memory and says so.
    SqlitePrefs(const std::string& path, Log& log, PlayerNotices* notices = nullptr);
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

    // Writes the kept writes, then refreshes the copy when the file changed.
    void SavePoint() override;
    void SavePointAtFrameEnd() override;
    void EndOfFrame() override;

    bool InMemoryOnly() const { return db_ == nullptr || path_ == ":memory:"; }
    // Writes made that the file does not hold yet.
    bool Unsaved() const { return clearAll_ || !pending_.empty(); }

private:
    using Entries = std::map<std::string, PrefValue>;
    enum class Found { Store, Absent, Damaged, Unreachable };
    enum class Failure { None, DiskFull, Other };
    struct Opening {
        Found found = Found::Unreachable;
        Entries stored;
        std::string reason;
    };

    void OpenInMemory();
    Opening Read();
    void Recover(const Opening& opening);
    Found ReadStore(sqlite3* db, Entries* stored, std::string* reason);
    int LoadEntries(sqlite3* db, Entries* stored);
    std::optional<Entries> ReadBackup();
    void Start(Entries stored);
    void Rebuild();
    bool SetAside();
    int MakeStore() const;
    int PrepareDatabase();
    int PrepareWrites();
    void CloseDatabase();
    void Reconnect();
    Entries WithPending(Entries stored) const;
    void Keep(const std::string& key, std::optional<PrefValue> value);
    bool Flush();
    int WritePending();
    void MakeBackup();
    int CopyTo(const std::string& file);
    void Report(int code, const std::string& what);
    void Tell(const char* text) const;

    std::string path_;
    std::string setAsideAs_;  // where the damaged file was last put
    Log& log_;
    PlayerNotices* notices_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    const char* synchronous_ = "PRAGMA synchronous=FULL";
    Entries cache_;
    // Writes the file does not hold yet; no value is a delete, and clearAll_
    // is a delete of everything that came before them.
    std::map<std::string, std::optional<PrefValue>> pending_;
    bool clearAll_ = false;
    bool backupStale_ = true;
    bool backupFailing_ = false;
    bool backupMade_ = false;  // by this run, so no temp file is left
    bool backupDue_ = false;   // at the frame's end
    Failure failure_ = Failure::None;
};

}  // namespace krugl
