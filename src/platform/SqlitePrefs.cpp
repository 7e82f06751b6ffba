#include "platform/SqlitePrefs.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace krugl {

namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyMilliseconds = 1000;

// Codes that say the file itself is wrong, as opposed to a file that cannot
// be reached right now (locked, read-only, missing folder).
bool IsDamage(int code) {
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:  // our fixed statements fail so only on a foreign table
        return true;
    default:
        return false;
    }
}

// The first column of the first row, e.g. a pragma's answer.
int QueryText(sqlite3* db, const char* sql, std::string* answer) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code;
}

std::optional<std::string> TextOfColumn(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text == nullptr) return std::nullopt;
    return std::string(text, std::size_t(sqlite3_column_bytes(row, column)));
}

std::optional<PrefValue> IntOfColumn(sqlite3_stmt* row, int column) {
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return PrefValue(int(value));
}

std::optional<PrefValue> FloatOfColumn(sqlite3_stmt* row, int column) {
    const int storage = sqlite3_column_type(row, column);
    // SQLite keeps a NaN as NULL.
    if (storage == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
    const double value = sqlite3_column_double(row, column);
    if (storage != SQLITE_FLOAT || (std::isfinite(value) && std::fabs(value) > FLT_MAX)) return std::nullopt;
    return PrefValue(float(value));
}

// The value of a (key, type, value) row, when its type code and its stored
// value agree.
std::optional<PrefValue> ValueOfRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    switch (sqlite3_column_int64(row, 1)) {
    case 0:
        return IntOfColumn(row, 2);
    case 1:
        return FloatOfColumn(row, 2);
    case 2: {
        std::optional<std::string> text = TextOfColumn(row, 2);
        if (!text) return std::nullopt;
        return PrefValue(std::move(*text));
    }
    default:
        return std::nullopt;
    }
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, double(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

template <typename T>
T ReadCached(const std::map<std::string, PrefValue>& cache, const std::string& key, const T& fallback) {
    const auto found = cache.find(key);
    if (found == cache.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

}  // namespace

SqlitePrefs::SqlitePrefs(const std::string& path, Log& log) : path_(path), log_(log) {
    std::string reason;
    OpenResult result = OpenDatabase(&reason);
    if (result == OpenResult::Damaged) {
        CloseDatabase();
        if (SetAside()) {
            log_.Error("Хранилище настроек повреждено (" + reason + "), файл отложен: " + path_ + ".bad");
            result = OpenDatabase(&reason);
        }
    }
    if (result != OpenResult::Ok) {
        CloseDatabase();
        log_.Error("Настройки не будут сохраняться, хранилище недоступно: " + path_ + " (" + reason + ")");
    }
}

SqlitePrefs::~SqlitePrefs() { CloseDatabase(); }

SqlitePrefs::OpenResult SqlitePrefs::OpenDatabase(std::string* reason) {
    int code = sqlite3_open_v2(path_.c_str(), &db_, kOpenFlags, nullptr);
    if (code != SQLITE_OK) return Failure(code, reason);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // Everything is read before anything is written, so that a damaged file
    // is set aside as it was found.
    std::string check;
    code = QueryText(db_, "PRAGMA quick_check", &check);
    if (code != SQLITE_OK) return Failure(code, reason);
    if (check != "ok") {
        *reason = check;
        return OpenResult::Damaged;
    }
    std::string tables;
    code = QueryText(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &tables);
    if (code == SQLITE_OK && tables != "0") code = LoadEntries();
    if (code == SQLITE_OK) code = PrepareDatabase();
    if (code == SQLITE_OK) code = PrepareWrites();
    return code == SQLITE_OK ? OpenResult::Ok : Failure(code, reason);
}

int SqlitePrefs::PrepareDatabase() {
    // A committed transaction in the write-ahead log survives a killed
    // process without a flush per write; without that log every commit is
    // flushed instead.
    std::string journal;
    int code = QueryText(db_, "PRAGMA journal_mode=WAL", &journal);
    if (code == SQLITE_OK) code = Execute(journal == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    if (code != SQLITE_OK) return code;
    return Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
}

SqlitePrefs::OpenResult SqlitePrefs::Failure(int code, std::string* reason) const {
    *reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
}

int SqlitePrefs::Execute(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int SqlitePrefs::LoadEntries() {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        std::optional<std::string> key = TextOfColumn(select, 0);
        std::optional<PrefValue> value = ValueOfRow(select);
        if (key && value) {
            cache_[*key] = std::move(*value);
        } else {
            ++skipped;
        }
        code = SQLITE_OK;
    }
    sqlite3_finalize(select);
    if (code != SQLITE_DONE) return code;
    if (skipped > 0) log_.Error("Пропущены настройки с неверным значением: " + std::to_string(skipped));
    return SQLITE_OK;
}

int SqlitePrefs::PrepareWrites() {
    int code = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", -1,
                                  &upsert_, nullptr);
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_, nullptr);
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &removeAll_, nullptr);
    return code;
}

bool SqlitePrefs::SetAside() const {
    if (path_ == ":memory:" || std::rename(path_.c_str(), (path_ + ".bad").c_str()) != 0) return false;
    for (const char* leftover : {"-wal", "-shm", "-journal"}) std::remove((path_ + leftover).c_str());
    return true;
}

void SqlitePrefs::CloseDatabase() {
    for (sqlite3_stmt** statement : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    cache_.clear();
}

int SqlitePrefs::GetInt(const std::string& key, int fallback) const { return ReadCached(cache_, key, fallback); }

float SqlitePrefs::GetFloat(const std::string& key, float fallback) const {
    return ReadCached(cache_, key, fallback);
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& fallback) const {
    return ReadCached(cache_, key, fallback);
}

void SqlitePrefs::SetInt(const std::string& key, int value) { Write(key, value); }
void SqlitePrefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void SqlitePrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool SqlitePrefs::HasKey(const std::string& key) const { return cache_.count(key) != 0; }

void SqlitePrefs::DeleteKey(const std::string& key) {
    cache_.erase(key);
    if (remove_ == nullptr) return;
    sqlite3_bind_text64(remove_, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Run(remove_, key);
}

void SqlitePrefs::DeleteAll() {
    cache_.clear();
    if (removeAll_ != nullptr) Run(removeAll_, "(все ключи)");
}

std::vector<PrefEntry> SqlitePrefs::All() const {
    std::vector<PrefEntry> entries;
    entries.reserve(cache_.size());
    for (const auto& [key, value] : cache_) entries.push_back({key, value});
    return entries;
}

void SqlitePrefs::Write(const std::string& key, const PrefValue& value) {
    cache_[key] = value;
    if (upsert_ == nullptr) return;
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_int(upsert_, 2, int(value.index()));
    BindValue(upsert_, 3, value);
    Run(upsert_, key);
}

void SqlitePrefs::Run(sqlite3_stmt* statement, const std::string& what) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) log_.Error("Не удалось сохранить настройку " + what + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace krugl
