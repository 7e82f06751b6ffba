#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"

struct sqlite3;

namespace krugl {

// Preferences in an SQLite database file. Reads come from an in-memory
// copy; every write is its own transaction, so a write that has returned
// survives the process being killed. A file that is not a readable
// database is moved aside to "<path>.bad" and the store starts empty.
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
    void Write(const std::string& key, const PrefValue& value);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, PrefValue> cache_;
};

}  // namespace krugl
