#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/AnswerHistory.h"

struct sqlite3;
struct sqlite3_stmt;

namespace krugl {

class Log;
class PlayerNotices;

// The answer history in an SQLite file of its own, table answers, in
// write-ahead-log mode: each answer is one small transaction through a
// prepared statement, without a flush of its own.
//
// A file that is not a readable history is moved aside (to "<path>.bad",
// or "<path>.bad-2" and on when that is taken, so that none is written
// over) and a fresh file takes its place; a file that cannot be opened at
// all is left alone and this run keeps its answers in memory. Either way
// the game goes on and the player is told once. Deleted rows are wiped
// from the file, not only unlinked.
class SqliteAnswerHistory final : public AnswerHistory {
public:
    SqliteAnswerHistory(const std::string& path, Log& log, PlayerNotices* notices,
                        std::size_t limit = kDefaultLimit);
    ~SqliteAnswerHistory() override;
    SqliteAnswerHistory(const SqliteAnswerHistory&) = delete;
    SqliteAnswerHistory& operator=(const SqliteAnswerHistory&) = delete;

    void Add(const AnswerRecord& answer) override;
    std::vector<AnswerRecord> All() const override;
    void Clear() override;

    bool InMemoryOnly() const { return inMemory_; }

private:
    enum class Found { History, Absent, Damaged, Unreachable };

    Found Open();
    void Reopen(Found found);
    bool SetAside() const;
    int MakeFile() const;
    int Prepare();
    void OpenInMemory();
    void Close();
    void Failed(int code, const char* what);
    void Tell(const char* text) const;

    std::string path_;
    Log& log_;
    PlayerNotices* notices_;
    std::size_t limit_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* trim_ = nullptr;
    bool inMemory_ = false;
    bool writeFailed_ = false;
};

// The answers of the history file at `path`, read only and oldest first,
// for a report while a game may run; none yet when there is no file. A
// file that cannot be read gives nothing and one line in `error`.
std::optional<std::vector<AnswerRecord>> ReadAnswerFile(const std::string& path, std::string* error);

}  // namespace krugl
