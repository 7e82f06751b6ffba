
/*
 * Checks the answer history in both its forms, in memory and in an SQLite file, and the function
 * that reads that file for a report. Answer(n) makes a sample row whose stage is n, so StagesOf
 * turns a history into a short list showing which rows were kept and in what order. The file tests
 * reopen the file, spoil it, put a folder in its place or imitate a full disk, then compare the
 * rows, the bytes on disk and what the player was told.
 */
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/AnswerHistory.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SqliteAnswerHistory.h"
#include "platform/StoreKit.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

using namespace store;
namespace fs = std::filesystem;

// The same n gives an equal record each time, so a test can rebuild what it wrote. Every third row
// is a wrong answer: n = 3 expects 53 but has "-5" typed and right false, while n = 4 has "52"
// typed and right true. The signs in operations are not ASCII, so a round trip covers such text
// too.
AnswerRecord Answer(int n) {
    AnswerRecord a;
    a.utcTicks = 638'000'000'000'000'000 + std::int64_t(n) * Clock::kTicksPerSecond;
    a.world = n % 2;
    a.stage = n;
    a.difficulty = 2;
    a.task = "7 * 8 - " + std::to_string(n);
    a.operations = "\u2212\u00d7";
    a.largestOperand = 8;
    a.rightAnswer = 56 - n;
    a.typedAnswer = n % 3 == 0 ? "-5" : std::to_string(56 - n);
    a.right = n % 3 != 0;
    a.seconds = 3.25 + n;
    return a;
}

std::vector<int> StagesOf(const std::vector<AnswerRecord>& answers) {
    std::vector<int> stages;
    for (const AnswerRecord& a : answers) stages.push_back(a.stage);
    return stages;
}

class AnswerHistoryTest : public ::testing::Test {
protected:
    TempDir dir;
    Log log;
    PlayerNotices notices;
    // Built from dir, so it must stay declared below it: members are initialised in the order they
    // are declared.
    std::string path = dir.File("answers.sqlite");
};

// Both kinds keep the newest rows past their limit and forget all on Clear.
struct Kind {
    const char* name;
    // The memory kind uses the limit alone and ignores the path and the log.
    std::function<std::unique_ptr<AnswerHistory>(const std::string& path, Log& log, std::size_t limit)> make;
};
const Kind kKinds[] = {
    {"memory", [](const std::string&, Log&, std::size_t limit) { return std::make_unique<InMemoryAnswerHistory>(limit); }},
    {"sqlite", [](const std::string& path, Log& log, std::size_t limit) {
         return std::make_unique<SqliteAnswerHistory>(path, log, nullptr, limit);
     }},
};

TEST_F(AnswerHistoryTest, EveryKindKeepsTheNewestRowsAndClears) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<AnswerHistory> history = kind.make(dir.File(std::string(kind.name) + ".sqlite"), log, 3);
        // With a limit of 3, adding 1 to 5 pushes out 1 and 2, and the rest come back oldest
        // first.
        for (int n = 1; n <= 5; ++n) history->Add(Answer(n));
        EXPECT_EQ(StagesOf(history->All()), (std::vector<int>{3, 4, 5}));
        history->Clear();
        EXPECT_TRUE(history->All().empty());
        history->Add(Answer(9));
        EXPECT_EQ(StagesOf(history->All()), std::vector<int>{9});
    }
}

TEST_F(AnswerHistoryTest, RowsComeBackWholeAfterReopeningAndForAReport) {
    std::vector<AnswerRecord> written;
    {
        // The block closes this history before the file is opened again, so the rows compared
        // below must have come from the disk.
        SqliteAnswerHistory history(path, log, &notices, 4);
        for (int n = 0; n < 6; ++n) {
            history.Add(Answer(n));
            written.push_back(Answer(n));
        }
    }
    // Six rows went in under a limit of 4, so the two oldest, 0 and 1, are gone.
    written.erase(written.begin(), written.begin() + 2);
    SqliteAnswerHistory reopened(path, log, &notices, 4);
    EXPECT_EQ(reopened.All(), written);
    std::string error;
    EXPECT_EQ(ReadAnswerFile(path, &error), written) << error;
    EXPECT_TRUE(notices.Told().empty());

    reopened.Clear();
    // This is the same file as path, opened anew: it shows that Clear emptied the file and not
    // just the rows seen through reopened.
    EXPECT_EQ(SqliteAnswerHistory(dir.File("answers.sqlite"), log, nullptr).All().size(), 0u);
}

TEST_F(AnswerHistoryTest, NoFileYetIsAnEmptyHistoryForAReport) {
    std::string error;
    // A missing file gives an empty list, while a damaged one gives no value, so a caller can tell
    // the two apart.
    const auto answers = ReadAnswerFile(path, &error);
    ASSERT_TRUE(answers.has_value()) << error;
    EXPECT_TRUE(answers->empty());
}

// Spoiled files are set aside byte for byte, never written over, the
// player is told, and the answers go on into a fresh file.
TEST_F(AnswerHistoryTest, ADamagedFileIsSetAsideAndRecordingGoesOn) {
    const std::string junk = "this is no database at all, only junk bytes";
    const std::function<void()> spoilers[] = {
        [&] { WriteBytes(path, junk); },
        [&] { WriteBytes(path, ""); },  // cut off to nothing: an empty database, no table
        [&] { ExecuteSql(path, "CREATE TABLE answers(id INTEGER PRIMARY KEY, other TEXT)"); },
    };
    int spoiled = 0;
    for (const auto& spoil : spoilers) {
        SCOPED_TRACE(spoiled);
        // Removes the fresh file left by the round before, but not the files set aside, so each
        // round has to find a free name.
        fs::remove(path);
        spoil();
        const std::string before = ReadBytes(path);
        ++spoiled;
        PlayerNotices told;
        {
            SqliteAnswerHistory history(path, log, &told);
            EXPECT_FALSE(history.InMemoryOnly());
            history.Add(Answer(1));
        }
        // The first damaged file takes ".bad" and later ones count from 2, so the three rounds
        // leave .bad, .bad-2 and .bad-3.
        const std::string aside = spoiled == 1 ? path + ".bad" : path + ".bad-" + std::to_string(spoiled);
        EXPECT_EQ(ReadBytes(aside), before);
        ASSERT_EQ(told.Told().size(), 1u);
        EXPECT_NE(told.Told().front().find("испортилась"), std::string::npos);
        EXPECT_EQ(StagesOf(SqliteAnswerHistory(path, log, nullptr).All()), std::vector<int>{1});
    }
    // Two more files were set aside since, and the first still holds its own bytes.
    EXPECT_EQ(ReadBytes(path + ".bad"), junk);

    std::string error;
    WriteBytes(path, junk);
    // The report's reader only reports the damage: it names the file in the error and leaves it in
    // place, unlike the history, which moves it aside.
    EXPECT_FALSE(ReadAnswerFile(path, &error).has_value());
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_EQ(ReadBytes(path), junk);
}

TEST_F(AnswerHistoryTest, AFileThatCannotBeOpenedIsLeftAloneAndTheRunRecordsInMemory) {
    // A folder under the file's name makes opening fail without any damaged content, so there is
    // nothing to set aside.
    fs::create_directory(path);
    {
        SqliteAnswerHistory history(path, log, &notices);
        EXPECT_TRUE(history.InMemoryOnly());
        history.Add(Answer(2));
        EXPECT_EQ(StagesOf(history.All()), std::vector<int>{2});
    }
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(path + ".bad"));
    ASSERT_EQ(notices.Told().size(), 1u);
    EXPECT_NE(notices.Told().front().find("Не получается открыть"), std::string::npos);
}

TEST_F(AnswerHistoryTest, AFullDiskLosesTheAnswerTellsOnceAndTheNextOneIsKept) {
    SqliteAnswerHistory history(path, log, &notices);
    // The switch belongs to Files as a whole and not to one object, so it has to be turned off
    // again before the third answer can be stored.
    Files::InjectDiskFull(true);
    history.Add(Answer(1));
    history.Add(Answer(2));
    Files::InjectDiskFull(false);
    history.Add(Answer(3));
    EXPECT_EQ(StagesOf(history.All()), std::vector<int>{3});
    EXPECT_EQ(notices.Told().size(), 1u);
}

// A row that holds what no answer can (a time past the clock's range, an
// answer time negative, longer than a day or written out, a verdict other
// than 0 or 1, a text or a negative number where an index goes) is
// skipped; the others stay.
TEST_F(AnswerHistoryTest, RowsThatFailTheGuardAreSkipped) {
    { SqliteAnswerHistory(path, log, nullptr).Add(Answer(1)); }
    // The table already exists, made by the history that added the one good row.
    const std::string columns =
        "INSERT INTO answers(ticks, world, stage, difficulty, task, operations, largest, expected, typed, verdict, "
        "seconds) VALUES";
    // Each row breaks one column and keeps the others plausible, so no other column can be the
    // cause of its being skipped. The first time still fits a 64-bit integer, so only a range
    // check can reject it.
    const char* rows[] = {
        "(4000000000000000000, 0, 1, 0, '1 + 1', '+', 1, 2, '2', 1, 1.0)",
        "(1, 0, 1, 0, '1 + 1', '+', 1, 2, '2', 1, -1.0)",
        "(1, 0, 1, 0, '1 + 1', '+', 1, 2, '2', 1, 'soon')",
        "(1, 0, 1, 0, '1 + 1', '+', 1, 2, '2', 7, 1.0)",
        "(1, 'zero', 1, 0, '1 + 1', '+', 1, 2, '2', 1, 1.0)",
        "(1, 0, -4, 0, '1 + 1', '+', 1, 2, '2', 1, 1.0)",
        "(1, 0, 1, 0, '1 + 1', '+', 1, 2, '2', 1, 1e300)",
    };
    for (const char* row : rows) ExecuteSql(path, columns + std::string(row));
    // Most bad rows carry stage 1 like the good one, so a row let through shows as a longer list,
    // not as a different number.
    EXPECT_EQ(StagesOf(SqliteAnswerHistory(path, log, nullptr).All()), std::vector<int>{1});
}

}  // namespace
}  // namespace krugl
