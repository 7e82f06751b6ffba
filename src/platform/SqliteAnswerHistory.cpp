/*
 * Stores checked answers in an SQLite table and reads them back through a guard that drops
 * implausible rows. The constructor opens and checks the file; if that fails, Reopen either puts a
 * fresh file in place or falls back to a database in memory. Add then runs the statements that
 * Prepare compiled, as one transaction that also trims old rows. If even the memory database
 * fails, db_ stays null and Add, All and Clear do nothing. ReadAnswerFile shares the checks and
 * the row reader but uses a read-only connection of its own.
 */
#include "platform/SqliteAnswerHistory.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/Log.h"
#include "platform/PlayerNotices.h"
#include "platform/SqliteFaults.h"
#include "platform/SqliteFiles.h"
#include "platform/StoredListener.h"

namespace krugl {
namespace {

constexpr char kDamagedNotice[] =
    "Тетрадка с ответами\nиспортилась. Мы её отложили\nи завели новую. Все этапы\nна месте, играем дальше!";
constexpr char kUnreachableNotice[] =
    "Не получается открыть\nтетрадку с ответами.\nСегодня ответы запомним\nтолько до конца игры.";
constexpr char kWriteFailedNotice[] =
    "Не получается записать\nответы в тетрадку.\nИгре это не мешает,\nиграем дальше!";

constexpr char kMemory[] = ":memory:";
constexpr char kCreateTable[] =
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, ticks INTEGER NOT NULL, world INTEGER NOT NULL,"
    " stage INTEGER NOT NULL, difficulty INTEGER NOT NULL, task TEXT NOT NULL, operations TEXT NOT NULL,"
    " largest INTEGER NOT NULL, expected INTEGER NOT NULL, typed TEXT NOT NULL, verdict INTEGER NOT NULL,"
    " seconds REAL NOT NULL)";
// This order is a contract: RecordOfRow reads these columns as 0 to 10, and Add binds them as 1 to
// 11.
constexpr char kColumns[] =
    "ticks, world, stage, difficulty, task, operations, largest, expected, typed, verdict, seconds";
// Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. NOMUTEX means
// that one connection must not be used by two threads at once.
constexpr int kWriteFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The reset makes the statement ready for its next run and ends its hold on the database. Bound
// values survive it, so a caller must bind afresh.
int Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code;
}

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts UTF-8 bytes, and zero bytes inside the
    // value are kept. An SQL NULL becomes an empty string.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(row, column))) : std::string();
}

// SQLite columns can hold values of other types than declared, so the stored type is checked
// instead of letting the getters convert silently.
bool Typed(sqlite3_stmt* row, int first, int last, int type) {
    for (int column = first; column <= last; ++column) {
        if (sqlite3_column_type(row, column) != type) return false;
    }
    return true;
}

std::optional<AnswerRecord> RecordOfRow(sqlite3_stmt* row) {
    // Types are read before any value getter runs, since a conversion would leave the reported
    // type undefined.
    const int storage = sqlite3_column_type(row, 10);
    if (!Typed(row, 0, 3, SQLITE_INTEGER) || !Typed(row, 4, 5, SQLITE_TEXT) || !Typed(row, 6, 7, SQLITE_INTEGER) ||
        !Typed(row, 8, 8, SQLITE_TEXT) || !Typed(row, 9, 9, SQLITE_INTEGER) ||
        (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER)) {
        return std::nullopt;
    }
    // The range is checked before narrowing: 4294967297 would otherwise turn into 1 as an int. A
    // value out of range becomes -1.
    auto small = [&](int column) {
        const sqlite3_int64 value = sqlite3_column_int64(row, column);
        return value < 0 || value > 1'000'000 ? -1 : int(value);
    };
    AnswerRecord answer;
    answer.utcTicks = sqlite3_column_int64(row, 0);
    answer.world = small(1);
    answer.stage = small(2);
    answer.difficulty = small(3);
    answer.task = Text(row, 4);
    answer.operations = Text(row, 5);
    answer.largestOperand = sqlite3_column_int64(row, 6);
    answer.rightAnswer = sqlite3_column_int64(row, 7);
    answer.typedAnswer = Text(row, 8);
    const sqlite3_int64 verdict = sqlite3_column_int64(row, 9);
    answer.right = verdict == 1;
    answer.seconds = sqlite3_column_double(row, 10);
    // The verdict is tested in its stored form, because answer.right alone would make a stored 7
    // look like a wrong answer.
    if ((verdict != 0 && verdict != 1) || !IsPlausible(answer)) return std::nullopt;
    return answer;
}

// Every row that passes the guard, oldest first; SQLITE_DONE when the
// whole table was read.
int ReadRows(sqlite3* db, std::vector<AnswerRecord>* answers, int* skipped) {
    sqlite3_stmt* select = nullptr;
    const std::string sql = std::string("SELECT ") + kColumns + " FROM answers ORDER BY id";
    int code = sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr);
    // The loop goes on only while code is SQLITE_OK, which the body restores after each row. It
    // ends with SQLITE_DONE or with the error, and rows read before an error stay in the vector.
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        if (std::optional<AnswerRecord> answer = RecordOfRow(select)) {
            answers->push_back(std::move(*answer));
        } else {
            // A bad row costs only itself; the caller sets the counter to 0 beforehand.
            ++*skipped;
        }
        code = SQLITE_OK;
    }
    sqlite3_finalize(select);
    return code;
}

// The file holds a whole history: it passes SQLite's check and has the
// table (a fresh file is made with it, so one without it is damaged).
int CheckFile(sqlite3* db, std::string* reason) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    // A sound database gives the single row "ok"; other text describes the first problem and
    // becomes the reason, with SQLITE_CORRUPT as the code.
    if (code == SQLITE_OK && (code = sqlite3_step(check)) == SQLITE_ROW) {
        const std::string answer = Text(check, 0);
        code = answer == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        if (code != SQLITE_OK) *reason = answer;
    }
    sqlite3_finalize(check);
    if (code != SQLITE_OK) {
        if (reason->empty()) *reason = sqlite3_errmsg(db);
        return code;
    }
    sqlite3_stmt* probe = nullptr;
    // Preparing is the whole test: it fails when the table or one of the columns is missing. The
    // statement is never stepped, so no row is read.
    const std::string sql = std::string("SELECT ") + kColumns + " FROM answers LIMIT 0";
    code = sqlite3_prepare_v2(db, sql.c_str(), -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (code != SQLITE_OK) *reason = sqlite3_errmsg(db);
    return code;
}

}  // namespace

SqliteAnswerHistory::SqliteAnswerHistory(const std::string& path, Log& log, PlayerNotices* notices,
                                         std::size_t limit)
    : path_(path), log_(log), notices_(notices), limit_(limit) {
    // A history asked for in memory is no failure, so the player gets no notice.
    if (path_ == kMemory) {
        OpenInMemory();
        return;
    }
    const Found found = Open();
    if (found != Found::History) Reopen(found);
}

SqliteAnswerHistory::~SqliteAnswerHistory() { Close(); }

SqliteAnswerHistory::Found SqliteAnswerHistory::Open() {
    if (!MayExist(path_)) return Found::Absent;
    // Going through the faults layer lets an injected full disk reach these writes.
    int code = sqlite3_open_v2(path_.c_str(), &db_, kWriteFlags, FaultsVfsName());
    std::string reason;
    if (code == SQLITE_OK) code = CheckFile(db_, &reason);
    // A file that can be read but not prepared for writing does not count as a history either.
    if (code == SQLITE_OK) code = Prepare();
    if (code == SQLITE_OK) return Found::History;
    log_.Error("История ответов не читается: " + path_ + " (" + (reason.empty() ? sqlite3_errstr(code) : reason) +
               ")");
    // SQLite usually hands back a connection even when opening fails, and Prepare may have
    // compiled some of its statements, so both are released here, before Reopen renames the file.
    Close();
    return IsSqliteDamage(code) ? Found::Damaged : Found::Unreachable;
}

// The file at the path is no history to write to: a fresh one, or memory.
void SqliteAnswerHistory::Reopen(Found found) {
    if (found == Found::Damaged) {
        Tell(kDamagedNotice);
        if (!SetAside()) {
            log_.Error("Испорченную историю ответов не удалось отложить: " + path_);
            OpenInMemory();
            return;
        }
    }
    if (found == Found::Unreachable) {
        Tell(kUnreachableNotice);
        OpenInMemory();
        return;
    }
    const int code = MakeFile();
    // The new file goes through the same checks as an old one, and this second Open is what sets
    // db_ and the statements.
    if (code != SQLITE_OK || Open() != Found::History) {
        log_.Error("Новая история ответов не создана: " + path_ + " (" + sqlite3_errstr(code) + ")");
        Tell(kUnreachableNotice);
        OpenInMemory();
    }
}

bool SqliteAnswerHistory::SetAside() const {
    const std::string aside = FreeAsideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) return false;
    // The log and its index belong to the damaged file and go with it.
    for (const char* part : {"-wal", "-shm"}) {
        // Left behind, an old log would sit beside the fresh file under the name SQLite looks for.
        if (MayExist(path_ + part)) std::rename((path_ + part).c_str(), (aside + part).c_str());
    }
    log_.Error("Испорченная история ответов отложена: " + aside);
    return true;
}

// A history file comes into being whole, table included.
int SqliteAnswerHistory::MakeFile() const {
    const std::string fresh = path_ + ".new";
    // Leftovers of an interrupted attempt go first: the table could already exist in the old file,
    // and a stale journal could be applied to the new one.
    for (const char* part : {"", "-wal", "-shm", "-journal"}) std::remove((fresh + part).c_str());
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(fresh.c_str(), &db, kWriteFlags | SQLITE_OPEN_CREATE, FaultsVfsName());
    if (code == SQLITE_OK) code = Execute(db, kCreateTable);
    // The plain close reports a connection that is still busy, and the file is renamed only after
    // a successful close. An earlier error code is kept.
    if (sqlite3_close(db) != SQLITE_OK && code == SQLITE_OK) code = SQLITE_IOERR;
    // The rename is the last step, so an interruption before it leaves nothing half made at the
    // real path.
    if (code == SQLITE_OK && std::rename(fresh.c_str(), path_.c_str()) != 0) code = SQLITE_IOERR;
    if (code != SQLITE_OK) std::remove(fresh.c_str());
    return code;
}

int SqliteAnswerHistory::Prepare() {
    // SQLite may open a write-protected file read only and still report success, so this is asked
    // before relying on writes.
    if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
    int code = Execute(db_, "PRAGMA journal_mode=WAL");
    if (code == SQLITE_OK) code = Execute(db_, "PRAGMA synchronous=NORMAL");
    if (code == SQLITE_OK) code = Execute(db_, "PRAGMA secure_delete=ON");
    const std::string insert = std::string("INSERT INTO answers(") + kColumns + ") VALUES(?,?,?,?,?,?,?,?,?,?,?)";
    // No busy handler: a locked file fails the write at once, not the frame.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&insert_, insert.c_str()},
        {&trim_, "DELETE FROM answers WHERE id <= ?"},
    };
    // After the first error the remaining statements stay null, which Close accepts.
    for (const auto& [statement, sql] : statements) {
        if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
    }
    return code;
}

void SqliteAnswerHistory::OpenInMemory() {
    Close();
    inMemory_ = true;
    // This uses the default system layer, so injected disk faults do not apply to the memory
    // database.
    int code = sqlite3_open_v2(kMemory, &db_, kWriteFlags | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = Execute(db_, kCreateTable);
    if (code == SQLITE_OK) code = Prepare();
    if (code != SQLITE_OK) {
        log_.Error(std::string("История ответов в памяти не создана: ") + sqlite3_errstr(code));
        Close();
    }
}

void SqliteAnswerHistory::Close() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &insert_, &trim_}) {
        // Finalizing null does nothing, so Close also works after a partial Prepare and when
        // called twice. Statements go before their connection.
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteAnswerHistory::Add(const AnswerRecord& answer) {
    if (db_ == nullptr || limit_ == 0) return;
    // BEGIN IMMEDIATE takes the write lock now, so a lock held elsewhere shows up here, before
    // anything has been changed.
    int code = Step(begin_);
    if (code != SQLITE_DONE) return Failed(code, "начать запись");
    auto text = [this](int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, and the explicit size keeps any zero bytes
        // inside.
        sqlite3_bind_text64(insert_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    };
    sqlite3_bind_int64(insert_, 1, answer.utcTicks);
    sqlite3_bind_int(insert_, 2, answer.world);
    sqlite3_bind_int(insert_, 3, answer.stage);
    sqlite3_bind_int(insert_, 4, answer.difficulty);
    text(5, answer.task);
    text(6, answer.operations);
    sqlite3_bind_int64(insert_, 7, answer.largestOperand);
    sqlite3_bind_int64(insert_, 8, answer.rightAnswer);
    text(9, answer.typedAnswer);
    sqlite3_bind_int(insert_, 10, answer.right ? 1 : 0);
    sqlite3_bind_double(insert_, 11, answer.seconds);
    code = Step(insert_);
    if (code == SQLITE_DONE) {
        // Row ids only grow, so the newest `limit_` rows are those above.
        sqlite3_bind_int64(trim_, 1, sqlite3_last_insert_rowid(db_) - sqlite3_int64(limit_));
        code = Step(trim_);
    }
    if (code == SQLITE_DONE) code = Step(commit_);
    if (code != SQLITE_DONE) {
        // An insert, trim or commit that failed must not leave the transaction open, or the next
        // BEGIN would fail too. The new answer and the trim are undone together.
        Step(rollback_);
        return Failed(code, "записать ответ");
    }
    // Clearing the flag lets a later failure be logged again.
    writeFailed_ = false;
    NoteStored();
}

std::vector<AnswerRecord> SqliteAnswerHistory::All() const {
    std::vector<AnswerRecord> answers;
    if (db_ == nullptr) return answers;
    int skipped = 0;
    const int code = ReadRows(db_, &answers, &skipped);
    // The error is only logged; rows read before it are still returned, unlike in ReadAnswerFile.
    if (code != SQLITE_DONE) log_.Error(std::string("История ответов не прочитана: ") + sqlite3_errstr(code));
    if (skipped > 0) log_.Error("Пропущены неверные ответы истории: " + std::to_string(skipped));
    return answers;
}

void SqliteAnswerHistory::Clear() {
    if (db_ == nullptr) return;
    const int code = Execute(db_, "DELETE FROM answers");
    if (code != SQLITE_OK) Failed(code, "стереть историю");
}

// Told once a run; logged at the first failure after a success.
void SqliteAnswerHistory::Failed(int code, const char* what) {
    if (!writeFailed_) log_.Error("История ответов: не удалось " + std::string(what) + " (" + sqlite3_errstr(code) + ")");
    writeFailed_ = true;
    // This may be called on each failure, because PlayerNotices drops a text it was told before.
    Tell(kWriteFailedNotice);
}

void SqliteAnswerHistory::Tell(const char* text) const {
    if (notices_) notices_->Tell(text);
}

std::optional<std::vector<AnswerRecord>> ReadAnswerFile(const std::string& path, std::string* error) {
    std::vector<AnswerRecord> answers;
    if (!MayExist(path)) return answers;
    sqlite3* db = nullptr;
    // Nothing here switches the journal mode or prepares writes, so a running game keeps its file
    // as it set it up.
    int code = sqlite3_open_v2(path.c_str(), &db, kReadFlags, nullptr);
    std::string reason;
    if (code == SQLITE_OK) code = CheckFile(db, &reason);
    int skipped = 0;
    if (code == SQLITE_OK) code = ReadRows(db, &answers, &skipped);
    // The message belongs to the connection and must be copied before the close. Success is
    // SQLITE_DONE from ReadRows, so one test covers opening, checking and reading.
    if (code != SQLITE_DONE && reason.empty()) reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close_v2(db);
    if (code != SQLITE_DONE) {
        *error = "the answer history " + path + " cannot be read: " + reason;
        return std::nullopt;
    }
    return answers;
}

}  // namespace krugl
