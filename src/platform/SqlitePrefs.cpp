#include "platform/SqlitePrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "platform/PlayerNotices.h"
#include "platform/SqliteFaults.h"
#include "platform/SqliteFiles.h"
#include "platform/StoredListener.h"

namespace krugl {

namespace {

// What the player is told, once per run each.
constexpr char kRestoredNotice[] =
    "Файл с пройденными этапами\nиспортился, но у нас была\nего копия. Всё на месте,\nиграем дальше!";
constexpr char kLostNotice[] =
    "Файл с пройденными этапами\nиспортился, а копии нет.\nЭтапы придётся пройти заново.\nСтарый файл мы отложили.";
constexpr char kUnreadableNotice[] =
    "Не получается открыть файл\nс пройденными этапами.\nПока играем по его копии,\nновое сохраним позже.";
constexpr char kUnreadableNoBackupNotice[] =
    "Не получается открыть файл\nс пройденными этапами.\nИгра запомнит новые успехи\nи сохранит их позже.";
constexpr char kDiskFullNotice[] =
    "Не получается сохранить\nэтапы и настройки:\nна устройстве нет места.\nМы попробуем ещё раз.";
constexpr char kWriteFailedNotice[] =
    "Не получается сохранить\nэтапы и настройки.\nМы попробуем ещё раз,\nа пока игра всё помнит.";

constexpr char kMemory[] = ":memory:";
constexpr char kBackupSuffix[] = ".bak";
// No SQLITE_OPEN_CREATE: a store file is only ever made whole (MakeStore).
constexpr int kWriteFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
constexpr char kCreateTable[] = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)";

void RemoveWithLeftovers(const std::string& path) {
    for (const char* leftover : {"", "-wal", "-shm", "-journal"}) std::remove((path + leftover).c_str());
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

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a prepared statement to its end and readies it for the next run.
int Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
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

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, double(*real));
    } else {
        BindText(statement, index, std::get<std::string>(value));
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

SqlitePrefs::SqlitePrefs(const std::string& path, Log& log, PlayerNotices* notices)
    : path_(path), log_(log), notices_(notices) {
    if (path_ == kMemory) {
        OpenInMemory();
        return;
    }
    Opening opening = Read();
    if (opening.found == Found::Store) {
        Start(std::move(opening.stored));
    } else {
        Recover(opening);
    }
}

// The file at the path is no store to use as it is: the copy stands in.
void SqlitePrefs::Recover(const Opening& opening) {
    const std::optional<Entries> backup = ReadBackup();
    cache_ = backup.value_or(Entries{});
    const std::string copy = path_ + kBackupSuffix;
    if (opening.found == Found::Unreachable) {
        log_.Error("Хранилище настроек не открывается: " + path_ + " (" + opening.reason + "); " +
                   (backup ? "настройки взяты из копии " + copy : "копии нет") + ", записи ждут в памяти");
        Tell(backup ? kUnreadableNotice : kUnreadableNoBackupNotice);
        return;
    }
    const bool firstStart = opening.found == Found::Absent && !backup;
    if (!firstStart) {
        const std::string what = opening.found == Found::Absent
                                     ? "пропало: " + path_
                                     : "повреждено (" + opening.reason + "), файл отложен: " + FreeAsideName(path_);
        log_.Error("Хранилище настроек " + what + (backup ? "; восстановлено из копии " + copy : "; копии нет"));
        Tell(backup ? kRestoredNotice : kLostNotice);
    }
    Rebuild();
}

SqlitePrefs::~SqlitePrefs() { CloseDatabase(); }

void SqlitePrefs::OpenInMemory() {
    int code = sqlite3_open_v2(kMemory, &db_, kWriteFlags | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = Execute(db_, kCreateTable);
    if (code == SQLITE_OK) code = PrepareWrites();
    if (code != SQLITE_OK) {
        log_.Error(std::string("Хранилище настроек в памяти не создано: ") + sqlite3_errstr(code));
        CloseDatabase();
    }
}

SqlitePrefs::Opening SqlitePrefs::Read() {
    Opening opening;
    if (!MayExist(path_)) {
        opening.found = Found::Absent;
        return opening;
    }
    const int code = sqlite3_open_v2(path_.c_str(), &db_, kWriteFlags, FaultsVfsName());
    if (code == SQLITE_OK) {
        opening.found = ReadStore(db_, &opening.stored, &opening.reason);
    } else {
        opening.found = IsSqliteDamage(code) ? Found::Damaged : Found::Unreachable;
        opening.reason = sqlite3_errmsg(db_);
    }
    if (opening.found != Found::Store) CloseDatabase();
    return opening;
}

// Everything is read before anything is written, so that a damaged file is
// set aside as it was found.
SqlitePrefs::Found SqlitePrefs::ReadStore(sqlite3* db, Entries* stored, std::string* reason) {
    std::string check;
    int code = QueryText(db, "PRAGMA quick_check", &check);
    if (code == SQLITE_OK && check != "ok") {
        *reason = check;
        return Found::Damaged;
    }
    std::string tables;
    if (code == SQLITE_OK) {
        code = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &tables);
    }
    // An empty or cut-off file reads as an empty database; a store always
    // has its table.
    if (code == SQLITE_OK && tables == "0") {
        *reason = "нет таблицы настроек";
        return Found::Damaged;
    }
    if (code == SQLITE_OK) code = LoadEntries(db, stored);
    if (code == SQLITE_OK) return Found::Store;
    *reason = sqlite3_errmsg(db);
    return IsSqliteDamage(code) ? Found::Damaged : Found::Unreachable;
}

int SqlitePrefs::LoadEntries(sqlite3* db, Entries* stored) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        std::optional<std::string> key = TextOfColumn(select, 0);
        std::optional<PrefValue> value = ValueOfRow(select);
        if (key && value) {
            (*stored)[*key] = std::move(*value);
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

std::optional<SqlitePrefs::Entries> SqlitePrefs::ReadBackup() {
    const std::string file = path_ + kBackupSuffix;
    if (!MayExist(file)) return std::nullopt;
    sqlite3* db = nullptr;
    Entries stored;
    std::string reason;
    Found found = Found::Unreachable;
    if (sqlite3_open_v2(file.c_str(), &db, kReadFlags, FaultsVfsName()) == SQLITE_OK) {
        found = ReadStore(db, &stored, &reason);
    } else {
        reason = sqlite3_errmsg(db);
    }
    sqlite3_close_v2(db);
    if (found == Found::Store) return stored;
    log_.Error("Копия настроек не читается: " + file + " (" + reason + ")");
    return std::nullopt;
}

// The file read as a store: from here on it is written to, with the writes
// made meanwhile on top of what it holds.
void SqlitePrefs::Start(Entries stored) {
    cache_ = WithPending(std::move(stored));
    const int code = PrepareDatabase();
    if (code != SQLITE_OK) {
        Report(code, "хранилище настроек " + path_);
        CloseDatabase();
        return;
    }
    Flush();
}

// Writes the whole of what the store holds now into a new file at the path,
// the old file set aside first.
void SqlitePrefs::Rebuild() {
    CloseDatabase();
    clearAll_ = true;
    pending_.clear();
    for (const auto& [key, value] : cache_) pending_[key] = value;
    if (!SetAside()) {
        Report(SQLITE_CANTOPEN, "хранилище настроек: испорченный файл " + path_ + " не удалось отложить");
        return;
    }
    const int code = MakeStore();
    if (code != SQLITE_OK) {
        Report(code, "новое хранилище настроек " + path_);
        return;
    }
    Opening opening = Read();
    if (opening.found == Found::Store) Start(std::move(opening.stored));
}

bool SqlitePrefs::SetAside() {
    if (!MayExist(path_)) return true;
    setAsideAs_ = FreeAsideName(path_);
    if (std::rename(path_.c_str(), setAsideAs_.c_str()) != 0) return false;
    for (const char* leftover : {"-wal", "-shm", "-journal"}) std::remove((path_ + leftover).c_str());
    return true;
}

// A store file comes into being whole, table included, so that a file
// without the table is always a damaged one.
int SqlitePrefs::MakeStore() const {
    const std::string fresh = path_ + ".new";
    RemoveWithLeftovers(fresh);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(fresh.c_str(), &db, kWriteFlags | SQLITE_OPEN_CREATE, FaultsVfsName());
    if (code == SQLITE_OK) code = Execute(db, kCreateTable);
    if (sqlite3_close(db) != SQLITE_OK && code == SQLITE_OK) code = SQLITE_IOERR;
    if (code == SQLITE_OK && std::rename(fresh.c_str(), path_.c_str()) != 0) code = SQLITE_IOERR;
    if (code != SQLITE_OK) RemoveWithLeftovers(fresh);
    return code;
}

int SqlitePrefs::PrepareDatabase() {
    if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
    // A committed transaction in the write-ahead log survives a killed
    // process without a flush per write; without that log every commit is
    // flushed instead.
    std::string journal;
    int code = QueryText(db_, "PRAGMA journal_mode=WAL", &journal);
    synchronous_ = journal == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    if (code == SQLITE_OK) code = Execute(db_, synchronous_);
    if (code == SQLITE_OK) code = PrepareWrites();
    return code;
}

int SqlitePrefs::PrepareWrites() {
    // No busy handler is ever set: a locked file fails a write at once, and
    // the write waits in memory rather than in the frame.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)"},
        {&remove_, "DELETE FROM prefs WHERE key = ?"},
        {&removeAll_, "DELETE FROM prefs"},
    };
    int code = SQLITE_OK;
    for (const auto& [statement, sql] : statements) {
        if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
    }
    return code;
}

void SqlitePrefs::CloseDatabase() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlitePrefs::Entries SqlitePrefs::WithPending(Entries stored) const {
    if (clearAll_) stored.clear();
    for (const auto& [key, value] : pending_) {
        if (value) {
            stored[key] = *value;
        } else {
            stored.erase(key);
        }
    }
    return stored;
}

int SqlitePrefs::GetInt(const std::string& key, int fallback) const { return ReadCached(cache_, key, fallback); }

float SqlitePrefs::GetFloat(const std::string& key, float fallback) const {
    return ReadCached(cache_, key, fallback);
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& fallback) const {
    return ReadCached(cache_, key, fallback);
}

void SqlitePrefs::SetInt(const std::string& key, int value) { Keep(key, value); }
void SqlitePrefs::SetFloat(const std::string& key, float value) { Keep(key, value); }
void SqlitePrefs::SetString(const std::string& key, const std::string& value) { Keep(key, value); }

bool SqlitePrefs::HasKey(const std::string& key) const { return cache_.count(key) != 0; }

void SqlitePrefs::DeleteKey(const std::string& key) { Keep(key, std::nullopt); }

void SqlitePrefs::DeleteAll() {
    cache_.clear();
    pending_.clear();
    clearAll_ = true;
    Flush();
}

std::vector<PrefEntry> SqlitePrefs::All() const {
    std::vector<PrefEntry> entries;
    entries.reserve(cache_.size());
    for (const auto& [key, value] : cache_) entries.push_back({key, value});
    return entries;
}

void SqlitePrefs::SavePoint() {
    backupDue_ = false;
    if (db_ == nullptr && path_ != kMemory) Reconnect();
    if (db_ == nullptr || !Flush()) return;
    if (backupStale_ && path_ != kMemory) MakeBackup();
}

void SqlitePrefs::SavePointAtFrameEnd() {
    if (db_ == nullptr && path_ != kMemory) Reconnect();
    if (db_ != nullptr) Flush();
    backupDue_ = true;
}

void SqlitePrefs::EndOfFrame() {
    if (backupDue_) SavePoint();
}

// A later look at a file that could not be used before.
void SqlitePrefs::Reconnect() {
    Opening opening = Read();
    switch (opening.found) {
    case Found::Store:
        Start(std::move(opening.stored));
        break;
    case Found::Absent:
        Rebuild();
        break;
    case Found::Damaged:
        Rebuild();
        if (db_ != nullptr) {
            log_.Error("Хранилище настроек повреждено (" + opening.reason + "), файл отложен: " + setAsideAs_ +
                       "; в новое записано всё, что было в памяти");
        }
        break;
    case Found::Unreachable:
        break;
    }
}

// A value the store already holds (or is about to write) costs no write.
void SqlitePrefs::Keep(const std::string& key, std::optional<PrefValue> value) {
    const auto held = cache_.find(key);
    if (value && held != cache_.end() && held->second == *value) return;
    if (value) {
        cache_[key] = *value;
    } else {
        cache_.erase(key);
    }
    pending_[key] = std::move(value);
    Flush();
}

bool SqlitePrefs::Flush() {
    if (!Unsaved()) return true;
    if (begin_ == nullptr) return false;
    const int code = WritePending();
    if (code != SQLITE_OK) {
        Report(code, "настройки (ждут записи: " + std::to_string(pending_.size() + clearAll_) + ")");
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    backupStale_ = true;
    NoteStored();
    if (failure_ != Failure::None) log_.Debug("Отложенные настройки сохранены: " + path_);
    failure_ = Failure::None;
    return true;
}

// One transaction for everything waiting, so the file holds all of it or
// none of it.
int SqlitePrefs::WritePending() {
    int code = Step(begin_);
    if (code == SQLITE_DONE && clearAll_) code = Step(removeAll_);
    for (auto it = pending_.begin(); code == SQLITE_DONE && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? upsert_ : remove_;
        BindText(statement, 1, key);
        if (value) {
            sqlite3_bind_int(statement, 2, int(value->index()));
            BindValue(statement, 3, *value);
        }
        code = Step(statement);
    }
    if (code == SQLITE_DONE) code = Step(commit_);
    if (sqlite3_get_autocommit(db_) == 0) Execute(db_, "ROLLBACK");
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// The copy is made under a temporary name and flushed before it takes the
// place of the last one, so that "<path>.bak" is always a whole store.
// A page copy through SQLite's online backup, unflushed, then flushed
// once, whole, and renamed over the last copy.
void SqlitePrefs::MakeBackup() {
    const std::string temp = path_ + kBackupSuffix + ".tmp";
    // A copy that went well renamed its temp file away and, journal off,
    // left nothing beside it.
    if (backupFailing_ || !backupMade_) RemoveWithLeftovers(temp);
    int code = CopyTo(temp);
    if (code == SQLITE_OK) {
        code = std::rename(temp.c_str(), (path_ + kBackupSuffix).c_str()) == 0 ? SQLITE_OK : SQLITE_IOERR;
    }
    if (code == SQLITE_OK) {
        backupStale_ = false;
        backupFailing_ = false;
        backupMade_ = true;
        return;
    }
    RemoveWithLeftovers(temp);
    if (!backupFailing_) {
        log_.Error("Не удалось обновить копию настроек " + path_ + kBackupSuffix + ": " + sqlite3_errstr(code));
        Tell(code == SQLITE_FULL ? kDiskFullNotice : kWriteFailedNotice);
    }
    backupFailing_ = true;
}

int SqlitePrefs::CopyTo(const std::string& file) {
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &copy, kWriteFlags | SQLITE_OPEN_CREATE, FaultsVfsName());
    // Without a journal the copy's one commit flushes the file once.
    if (code == SQLITE_OK) code = Execute(copy, "PRAGMA journal_mode=OFF");
    if (code == SQLITE_OK) code = Execute(copy, "PRAGMA synchronous=FULL");
    if (code == SQLITE_OK) code = Execute(copy, "PRAGMA locking_mode=EXCLUSIVE");
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        if (backup == nullptr) {
            code = sqlite3_errcode(copy);
        } else {
            sqlite3_backup_step(backup, -1);
            code = sqlite3_backup_finish(backup);
        }
    }
    const int closed = sqlite3_close(copy);
    return code == SQLITE_OK ? closed : code;
}

// Logged and told when the trouble is new, not at every write it spoils.
void SqlitePrefs::Report(int code, const std::string& what) {
    const Failure failure = (code & 0xFF) == SQLITE_FULL ? Failure::DiskFull : Failure::Other;
    if (failure == failure_) return;
    failure_ = failure;
    log_.Error("Не удалось сохранить " + what + ": " + sqlite3_errstr(code) + "; повторю позже");
    Tell(failure == Failure::DiskFull ? kDiskFullNotice : kWriteFailedNotice);
}

void SqlitePrefs::Tell(const char* text) const {
    if (notices_ != nullptr) notices_->Tell(text);
}

}  // namespace krugl
