/*
 * Checks the .bak copy made at save points and how a store uses it when its own file is spoiled,
 * missing or cannot be opened. A spoiled or missing file is rebuilt from the copy at opening, and
 * the spoiled one is kept as .bad. A file that cannot be opened stays where it is: the store reads
 * the copy, remembers new writes, and puts them into the file at a save point once it opens again.
 * The tests compare what SqlitePrefs reports with the files on disk and count the notices told to
 * the player.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/StoreKit.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

using namespace store;

class StoreBackupTest : public ::testing::Test {
protected:
    // A store played to a save point and closed.
    void SavePlayed() {
        SqlitePrefs prefs(path, log);
        FillPlayed(prefs);
        // This call makes the backup that the restore tests rely on.
        prefs.SavePoint();
    }

    TempDir dir;
    Log log;
    PlayerNotices notices;
    std::string path = dir.File("prefs.sqlite");
    std::string backup = path + ".bak";
};

TEST_F(StoreBackupTest, BackupHoldsTheStoreAsOfTheLastSavePoint) {
    SqlitePrefs prefs(path, log);
    prefs.SetInt("a", 1);
    prefs.SavePoint();
    prefs.SetInt("a", 2);
    prefs.SetString("b", "после");
    // RowsOf gives each value as type:value, so "0:1" is the integer 1. Writes made after the save
    // point are not in the copy yet.
    EXPECT_EQ(RowsOf(backup), (std::map<std::string, std::string>{{"a", "0:1"}}));
    prefs.SavePoint();
    EXPECT_EQ(RowsOf(backup), (std::map<std::string, std::string>{{"a", "0:2"}, {"b", "2:после"}}));
    EXPECT_FALSE(std::filesystem::exists(backup + ".tmp"));
    EXPECT_TRUE(log.Lines().empty());
}

// The record's saves leave the copy to the frame's end, which makes one
// for all the saves of its frame; a write of what the store holds changes
// nothing and asks for no copy.
TEST_F(StoreBackupTest, TheSavesOfAFrameRefreshTheBackupOnceAtItsEnd) {
    SqlitePrefs prefs(path, log);
    prefs.SetInt("a", 1);
    prefs.SavePoint();
    // Each copy is a new file renamed over the last one.
    const auto copied = [&] {
        struct stat info {};
        // The inode number tells one copy from the next, and 0 stands for no backup at all.
        return ::stat(backup.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto first = copied();
    prefs.SetInt("a", 2);
    prefs.SavePointAtFrameEnd();
    prefs.SetInt("a", 3);
    prefs.SavePointAtFrameEnd();
    EXPECT_EQ(RowsOf(backup), (std::map<std::string, std::string>{{"a", "0:1"}}));
    // Both writes are already in the store's own file while the backup still holds 1.
    EXPECT_EQ(RowsOf(path), (std::map<std::string, std::string>{{"a", "0:3"}}));
    prefs.EndOfFrame();
    EXPECT_EQ(RowsOf(backup), (std::map<std::string, std::string>{{"a", "0:3"}}));
    const auto second = copied();
    EXPECT_NE(second, first);
    // The store holds 3 already, so the inode must stay the same through the end of this frame.
    prefs.SetInt("a", 3);
    prefs.SavePointAtFrameEnd();
    prefs.EndOfFrame();
    EXPECT_EQ(copied(), second);
    EXPECT_TRUE(log.Lines().empty());
}

class RestoreTest : public StoreBackupTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RestoreTest, SpoiledStoreComesBackFromTheBackupWithEveryKey) {
    SavePlayed();
    GetParam().make(path);
    // False for the Missing kind, where there is nothing to set aside and no .bad file may appear.
    const bool spoiledFileLeft = std::filesystem::exists(path);
    const std::string spoiled = ReadBytes(path);
    {
        SqlitePrefs prefs(path, log, &notices);
        EXPECT_EQ(EntriesOf(prefs), Played());
        EXPECT_TRUE(ToldOnly(notices, "у нас была"));
        EXPECT_EQ(ErrorCount(log), 1u);
    }
    EXPECT_EQ(std::filesystem::exists(path + ".bad"), spoiledFileLeft);
    EXPECT_TRUE(ReadBytes(path + ".bad") == spoiled);
    // What came back is in the store's own file again.
    std::filesystem::remove(backup);
    // With the backup gone, the entries can come only from the store's own file, and the counts
    // below show that this opening had nothing to report.
    SqlitePrefs reopened(path, log, &notices);
    EXPECT_EQ(EntriesOf(reopened), Played());
    EXPECT_EQ(ErrorCount(log), 1u);
    EXPECT_EQ(notices.Told().size(), 1u);
}

void MakeMissing(const std::string& path) { std::filesystem::remove(path); }

INSTANTIATE_TEST_SUITE_P(Kinds, RestoreTest,
                         ::testing::ValuesIn([] {
                             // Copies the shared kinds and adds an absent file: with a backup
                             // beside it, that is a loss to restore and not a first start.
                             std::vector<Damage> kinds(std::begin(kDamages), std::end(kDamages));
                             kinds.push_back({"Missing", MakeMissing});
                             return kinds;
                         }()),
                         DamageName);

TEST_F(StoreBackupTest, SpoiledBackupIsNotTaken) {
    SavePlayed();
    MakeGarbage(path);
    // With both files spoiled the store has to start empty and name the backup in its log.
    MakeGarbage(backup);
    SqlitePrefs prefs(path, log, &notices);
    EXPECT_TRUE(prefs.All().empty());
    EXPECT_TRUE(ToldOnly(notices, "а копии нет"));
    EXPECT_TRUE(log.Contains("prefs.sqlite.bak"));
}

// A store file that cannot be opened, and how it is made whole again.
struct Unreadable {
    const char* name;
    // Plain function pointers, so the lambdas in the table below cannot capture anything.
    void (*make)(const std::string& path);
    void (*undo)(const std::string& path);
};

const Unreadable kUnreadables[] = {
    {"DirectoryInItsPlace",
     [](const std::string& path) {
         // The real file is only moved away, so undo brings it back byte for byte.
         std::filesystem::rename(path, path + ".away");
         std::filesystem::create_directory(path);
     },
     [](const std::string& path) {
         // Removes a folder only if it is empty; had the store written something inside, this
         // would throw.
         std::filesystem::remove(path);
         std::filesystem::rename(path + ".away", path);
     }},
    {"NoPermission", [](const std::string& path) { ::chmod(path.c_str(), 0); },
     [](const std::string& path) { ::chmod(path.c_str(), 0644); }},
};

// gtest finds this function by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Unreadable& unreadable, std::ostream* out) { *out << unreadable.name; }

class UnreadableTest : public StoreBackupTest, public ::testing::WithParamInterface<Unreadable> {
protected:
    void SetUp() override {
        // Root can open a file of mode 0 all the same, so the case would not be unreadable.
        if (std::string(GetParam().name) == "NoPermission" && ::geteuid() == 0) {
            GTEST_SKIP() << "permissions do not stop root";
        }
    }
};

TEST_P(UnreadableTest, BackupIsReadTheFileIsNeverWrittenOverAndWritesLandWhenItOpens) {
    SavePlayed();
    const std::string stored = ReadBytes(path);
    GetParam().make(path);
    {
        SqlitePrefs prefs(path, log, &notices);
        EXPECT_EQ(EntriesOf(prefs), Played());
        EXPECT_TRUE(ToldOnly(notices, "по его копии"));
        prefs.SetInt("d_0_stage_003", 90);
        prefs.DeleteKey("d_0_stage_002");
        // The file still cannot be opened, so the changes stay unsaved, though reads already see
        // them.
        prefs.SavePoint();
        EXPECT_TRUE(prefs.Unsaved());
        EXPECT_EQ(prefs.GetInt("d_0_stage_003"), 90);

        GetParam().undo(path);
        // Compared before the next save point, while the file must still hold its old bytes.
        EXPECT_TRUE(ReadBytes(path) == stored);
        EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
        // The file opens now, so both remembered changes, the new value and the deletion, go into
        // it.
        prefs.SavePoint();
        EXPECT_FALSE(prefs.Unsaved());
    }
    std::map<std::string, PrefValue> expected = Played();
    expected["d_0_stage_003"] = 90;
    expected.erase("d_0_stage_002");
    // Without the copy, the reopened store must find the changes in its own file.
    std::filesystem::remove(backup);
    SqlitePrefs reopened(path, log);
    EXPECT_EQ(EntriesOf(reopened), expected);
    EXPECT_EQ(notices.Told().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableTest, ::testing::ValuesIn(kUnreadables),
                         [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST_F(StoreBackupTest, UnreadableWithoutBackupRemembersWritesAndTouchesNothing) {
    {
        SqlitePrefs prefs(path, log);
        FillPlayed(prefs);
    }
    // The folder case, which stops root as well, so this test needs no skip.
    kUnreadables[0].make(path);
    SqlitePrefs prefs(path, log, &notices);
    EXPECT_TRUE(prefs.All().empty());
    EXPECT_TRUE(ToldOnly(notices, "запомнит"));
    prefs.SetString("PlayerName", "Петя");
    prefs.SavePoint();
    EXPECT_EQ(prefs.GetString("PlayerName"), "Петя");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
    // A copy made now would hold just the new name, while the played store still lies moved away.
    EXPECT_FALSE(std::filesystem::exists(backup));
}

}  // namespace
}  // namespace krugl
