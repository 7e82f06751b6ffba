/*
 * Checks that preferences set while the file cannot be written stay readable in memory, are
 * reported once, and reach the file when it takes writes again. FaultTest runs one script of
 * writes against each fault and each way of recovering; the other tests cover a first start on a
 * full disk, a read-only file and a failed backup. Each compares the store's own answers with the
 * file read from outside by RowsOf. The disk-full switch lives outside the fixture, so it has to
 * be turned off after each test.
 */
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/SqliteFaults.h"
#include "platform/StoreKit.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

using namespace store;
using Rows = std::map<std::string, std::string>;

// Lock and Unlock are public because the functions in Fault call them from outside the class.
class StoreRetryTest : public ::testing::Test {
public:
    // Another connection holds the write lock until Unlock.
    void Lock() {
        ASSERT_EQ(sqlite3_open(path.c_str(), &locker_), SQLITE_OK);
        // FaultTest reads the file through RowsOf while this lock is held. SQLite allows that only
        // in write-ahead mode; in the other journal modes an exclusive transaction shuts out
        // readers too.
        ASSERT_EQ(sqlite3_exec(locker_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Unlock() {
        sqlite3_exec(locker_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(locker_);
        locker_ = nullptr;
    }

protected:
    void TearDown() override {
        // Runs even when a test stops at a failed ASSERT, so neither the fault nor the lock
        // outlives it. Closing the connection rolls its transaction back, and Unlock's null keeps
        // it from being closed twice.
        Files::InjectDiskFull(false);
        if (locker_ != nullptr) sqlite3_close(locker_);
    }

    TempDir dir;
    Log log;
    PlayerNotices notices;
    // Built from dir, which must therefore be declared above it.
    std::string path = dir.File("prefs.sqlite");

private:
    sqlite3* locker_ = nullptr;
};

struct Fault {
    const char* name;
    void (*begin)(StoreRetryTest&);
    void (*end)(StoreRetryTest&);
    const char* told;
};

struct RetryCase {
    Fault fault;
    bool landsAtSavePoint;  // else at the next write
};

void PrintTo(const RetryCase& retry, std::ostream* out) { *out << retry.fault.name; }

class FaultTest : public StoreRetryTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(FaultTest, WritesNeverWaitAreKeptNewestPerKeyAndLandTogether) {
    const Fault& fault = GetParam().fault;
    SqlitePrefs prefs(path, log, &notices);
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    prefs.SetFloat("c", 2.5f);
    const Rows before = RowsOf(path);
    const long sleeps = SleepsSoFar();

    fault.begin(*this);
    prefs.SetInt("a", 2);
    prefs.DeleteKey("b");
    // Of the stored rows, c is touched by this call alone, so its absence at the end shows that
    // the clear kept its place among the writes. After it a becomes 3 and then 4, d comes and
    // goes, and e stays, which leaves a = 4 and e = 1.5.
    prefs.DeleteAll();
    prefs.SetInt("a", 3);
    prefs.SetString("d", "new");
    prefs.DeleteKey("d");
    prefs.SetFloat("e", 1.5f);
    prefs.SetInt("a", 4);
    prefs.SavePoint();
    EXPECT_EQ(EntriesOf(prefs), (std::map<std::string, PrefValue>{{"a", 4}, {"e", 1.5f}}));
    EXPECT_TRUE(prefs.Unsaved());
    EXPECT_EQ(RowsOf(path), before);
    EXPECT_EQ(SleepsSoFar(), sleeps) << "a write waited for the file";
    EXPECT_TRUE(ToldOnly(notices, fault.told));
    // Nine calls were made during the fault, yet they add up to one error line and one notice.
    EXPECT_EQ(ErrorCount(log), 1u);

    fault.end(*this);
    Rows expected = {{"a", "0:4"}, {"e", "1:1.5"}};
    if (GetParam().landsAtSavePoint) {
        prefs.SavePoint();
    } else {
        // One new write must carry the waiting ones with it, so f arrives together with a and e.
        prefs.SetInt("f", 5);
        expected["f"] = "0:5";
    }
    EXPECT_FALSE(prefs.Unsaved());
    EXPECT_EQ(RowsOf(path), expected);
    EXPECT_EQ(notices.Told().size(), 1u);
    EXPECT_EQ(ErrorCount(log), 1u);
}

const Fault kLocked{"Locked", [](StoreRetryTest& t) { t.Lock(); }, [](StoreRetryTest& t) { t.Unlock(); },
                    "а пока игра всё помнит"};
const Fault kDiskFull{"DiskFull", [](StoreRetryTest&) { Files::InjectDiskFull(true); },
                      [](StoreRetryTest&) { Files::InjectDiskFull(false); }, "нет места"};

INSTANTIATE_TEST_SUITE_P(Cases, FaultTest,
                         ::testing::Values(RetryCase{kLocked, true}, RetryCase{kLocked, false},
                                           RetryCase{kDiskFull, true}, RetryCase{kDiskFull, false}),
                         [](const ::testing::TestParamInfo<RetryCase>& info) {
                             // Each fault appears twice in the list, so its name alone would not
                             // be unique.
                             return std::string(info.param.fault.name) +
                                    (info.param.landsAtSavePoint ? "LandsAtSavePoint" : "LandsAtNextWrite");
                         });

TEST_F(StoreRetryTest, FirstStartOnAFullDiskKeepsEverythingUntilThereIsRoom) {
    Files::InjectDiskFull(true);
    SqlitePrefs prefs(path, log, &notices);
    prefs.SetString("PlayerName", "Маша");
    prefs.SavePoint();
    EXPECT_EQ(prefs.GetString("PlayerName"), "Маша");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(ToldOnly(notices, "нет места"));

    Files::InjectDiskFull(false);
    // Nothing is set again here: the save point alone has to create the file, fill it and make the
    // backup.
    prefs.SavePoint();
    EXPECT_EQ(RowsOf(path), (Rows{{"PlayerName", "2:Маша"}}));
    EXPECT_EQ(RowsOf(path + ".bak"), (Rows{{"PlayerName", "2:Маша"}}));
}

TEST_F(StoreRetryTest, ReadOnlyStoreIsReadAndItsWritesAreKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    {
        SqlitePrefs prefs(path, log);
        prefs.SetInt("a", 1);
    }
    ::chmod(path.c_str(), 0444);
    SqlitePrefs prefs(path, log, &notices);
    prefs.SetInt("b", 2);
    prefs.SavePoint();
    EXPECT_EQ(EntriesOf(prefs), (std::map<std::string, PrefValue>{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(prefs.Unsaved());
    EXPECT_EQ(RowsOf(path), (Rows{{"a", "0:1"}}));
    // A file that only refuses writes is not a spoiled one, so no ".bad" file may appear beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
    EXPECT_TRUE(ToldOnly(notices, "а пока игра всё помнит"));
}

TEST_F(StoreRetryTest, FailedBackupLeavesTheLastOneWhole) {
    {
        SqlitePrefs prefs(path, log);
        prefs.SetInt("a", 1);
        prefs.SavePoint();
    }
    const std::string lastBackup = ReadBytes(path + ".bak");
    SqlitePrefs prefs(path, log, &notices);
    // Lands in the store file before the disk fills up, so what fails afterwards is the backup.
    prefs.SetInt("a", 2);
    Files::InjectDiskFull(true);
    prefs.SavePoint();
    prefs.SavePoint();
    // Compared inside EXPECT_TRUE so that a mismatch does not print whole binary files.
    EXPECT_TRUE(ReadBytes(path + ".bak") == lastBackup);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak.tmp"));
    EXPECT_TRUE(ToldOnly(notices, "нет места"));
    EXPECT_EQ(ErrorCount(log), 1u);

    Files::InjectDiskFull(false);
    prefs.SavePoint();
    EXPECT_EQ(RowsOf(path + ".bak"), (Rows{{"a", "0:2"}}));
}

}  // namespace
}  // namespace krugl
