// Damaged, unreadable, locked and full storage, and a second copy of the
// game: in each the last good progress survives and the player is told.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A won stage 0 under the name "Маша", then a clean quit.
const std::string kProgress = kStorySeen + "setpref PlayerName string Маша\nwait 5\n" +
                              Repeat("answer right\nwait 1\n", 18) + "wait 15\nquit\n";
const std::string kStageWon = "\"d_0_stage_001\":100";
const std::string kNoticeShown = "{\"name\":\"FileNoticeText\",\"shown\":true";

void MakeProgress(const TempDir& dir) {
    const DriverRun run = RunDriver(dir.Path(), kProgress);
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
}

std::string Data(const TempDir& dir, const std::string& name) { return dir.File("data/" + name); }

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Damage(const std::string& path, bool asFolder) {
    fs::remove_all(path);
    if (asFolder) fs::create_directory(path);
    else std::ofstream(path, std::ios::binary) << "junk";
}

// The record's croogls and the store's stage key and name, as a later
// launch finds them, and whether a notice tells of a trouble.
struct Found {
    long croogls = -1;
    bool stageWon = false;
    bool named = false;
    std::string notice;
    bool firstBattle = false;
};

Found Relaunch(const TempDir& dir) {
    const DriverRun run = RunDriver(dir.Path(), "frames 2\nstate\nprefs\nlook FileNoticeText\nquit\n");
    Found found;
    const std::string state = run.LineWith("\"scene\":");
    const std::string prefs = run.LineWith("\"FirstGameStart\"");
    found.croogls = Number(state, "croogls");
    found.stageWon = Shows(prefs, kStageWon);
    found.named = Shows(prefs, "\"PlayerName\":\"Маша\"");
    found.notice = run.LineWith(kNoticeShown);
    found.firstBattle = Shows(state, "\"gameSessionStarted\":true");
    return found;
}

long CrooglsAfterProgress(const TempDir& dir) {
    const DriverRun run = RunDriver(dir.Path(), "frames 1\nstate\nquit\n");
    return Number(run.LineWith("\"scene\":"), "croogls");
}

TEST(Faults, BothSavesDamagedOrUnreadableKeepTheStoreAndTellThePlayer) {
    for (const bool asFolder : {false, true}) {
        TempDir dir;
        MakeProgress(dir);
        Damage(Data(dir, "Game.dat"), asFolder);
        Damage(Data(dir, "Game.dat.bak"), asFolder);

        const Found found = Relaunch(dir);
        EXPECT_TRUE(found.stageWon) << asFolder;
        EXPECT_TRUE(found.named) << asFolder;
        EXPECT_FALSE(found.firstBattle) << asFolder;
        EXPECT_TRUE(Shows(found.notice, "не читается")) << found.notice;
        // The damaged files are kept aside, as they were.
        EXPECT_EQ(fs::is_directory(Data(dir, "Game.dat.bad")), asFolder);
        if (!asFolder) {
            EXPECT_EQ(Content(Data(dir, "Game.dat.bad")), "junk");
            EXPECT_EQ(Content(Data(dir, "Game.dat.bak.bad")), "junk");
        }
        // The new record is saved and loads without a word the next time.
        EXPECT_EQ(Relaunch(dir).notice, "");
    }
}

TEST(Faults, ADamagedSaveIsRestoredFromItsBackupAndThePlayerIsTold) {
    TempDir dir;
    MakeProgress(dir);
    const long croogls = CrooglsAfterProgress(dir);
    ASSERT_GT(croogls, 0);
    Damage(Data(dir, "Game.dat"), false);
    const Found found = Relaunch(dir);
    EXPECT_EQ(found.croogls, croogls);
    EXPECT_TRUE(Shows(found.notice, "прошлую копию")) << found.notice;
}

TEST(Faults, ADamagedStoreIsRestoredFromItsBackup) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {{"emptied", ""}, {"one byte", "S"}, {"garbage", std::string(4096, 'x')}};
    for (const auto& c : cases) {
        TempDir dir;
        MakeProgress(dir);
        std::ofstream(Data(dir, "prefs.sqlite"), std::ios::binary | std::ios::trunc) << c.content;
        const Found found = Relaunch(dir);
        EXPECT_TRUE(found.stageWon) << c.what;
        EXPECT_TRUE(found.named) << c.what;
        EXPECT_FALSE(found.firstBattle) << c.what;
        EXPECT_FALSE(found.notice.empty()) << c.what;
    }
}

TEST(Faults, AnUnreadableStoreIsNeverWrittenOverAndItsBackupIsRead) {
    TempDir dir;
    MakeProgress(dir);
    fs::rename(Data(dir, "prefs.sqlite"), dir.File("prefs.kept"));
    fs::create_directory(Data(dir, "prefs.sqlite"));
    const Found found = Relaunch(dir);
    EXPECT_TRUE(found.stageWon);
    EXPECT_TRUE(found.named);
    EXPECT_FALSE(found.notice.empty());
    EXPECT_TRUE(fs::is_directory(Data(dir, "prefs.sqlite")));
    EXPECT_TRUE(fs::is_empty(Data(dir, "prefs.sqlite")));
}

// Another program holds the store's write lock for a while: the game goes
// on, tells the player, and its writes land once the lock is gone.
TEST(Faults, WritesToALockedStoreLandWhenTheLockIsGone) {
    TempDir dir;
    MakeProgress(dir);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Data(dir, "prefs.sqlite").c_str(), &other), SQLITE_OK);
    {
        DriverSession game(dir.Path());
        ASSERT_EQ(game.Send("frames 2"), "ok");
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(game.Send("setpref PlayerName string Петя"), "ok");
        ASSERT_EQ(game.Send("background"), "ok");
        ASSERT_EQ(game.Send("frames 2"), "ok");
        EXPECT_TRUE(Shows(game.Send("look FileNoticeText"), kNoticeShown));
        EXPECT_TRUE(Shows(game.Send("prefs"), "\"PlayerName\":\"Петя\""));
        ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(game.Send("background"), "ok");
        ASSERT_EQ(game.Send("crash"), "ok");
        EXPECT_TRUE(Shows(game.Send("prefs"), "\"PlayerName\":\"Петя\""));
    }
    sqlite3_close(other);
}

// A full disk: saves and store writes fail, nothing half-written becomes
// current, the player is told once, and all lands at the next save point
// after space is back.
TEST(Faults, AFullDiskKeepsTheLastSaveAndRetriesLater) {
    TempDir dir;
    MakeProgress(dir);
    const long before = CrooglsAfterProgress(dir);
    DriverSession game(dir.Path());
    ASSERT_EQ(game.Send("frames 2"), "ok");
    ASSERT_EQ(game.Send("fault disk-full on"), "ok");
    ASSERT_EQ(game.Send("setpref PlayerName string Петя"), "ok");
    ASSERT_EQ(game.Send("setpref AddedWhileFull int 5"), "ok");
    ASSERT_EQ(game.Send("background"), "ok");
    ASSERT_EQ(game.Send("frames 2"), "ok");
    const std::string notice = game.Send("look FileNoticeText");
    EXPECT_TRUE(Shows(notice, kNoticeShown)) << notice;
    // A crash while the disk is full: the last good files load as they were.
    ASSERT_EQ(game.Send("crash"), "ok");
    std::string prefs = game.Send("prefs");
    EXPECT_TRUE(Shows(prefs, "\"PlayerName\":\"Маша\"")) << prefs;
    EXPECT_FALSE(Shows(prefs, "AddedWhileFull")) << prefs;
    EXPECT_EQ(Number(game.Send("state"), "croogls"), before);
    EXPECT_FALSE(fs::exists(Data(dir, "Game.dat.tmp")));

    ASSERT_EQ(game.Send("setpref AddedWhileFull int 5"), "ok");
    ASSERT_EQ(game.Send("fault disk-full off"), "ok");
    ASSERT_EQ(game.Send("background"), "ok");
    ASSERT_EQ(game.Send("crash"), "ok");
    prefs = game.Send("prefs");
    EXPECT_TRUE(Shows(prefs, "\"AddedWhileFull\":5")) << prefs;
    EXPECT_EQ(game.Send("look FileNoticeText").find(kNoticeShown), std::string::npos);
}

TEST(Faults, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
    TempDir dir;
    MakeProgress(dir);
    DriverSession first(dir.Path());
    ASSERT_EQ(first.Send("frames 2"), "ok");
    const DriverRun second = RunDriver(dir.Path(), "state\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.Has("уже запущена")) << (second.lines.empty() ? "" : second.lines.back());
    // The desktop game boots beside its window's making; it is refused alike.
    const ProcessOutput window = RunKrugl(dir.Path(), "--data-dir '" + dir.Path() + "/data' --quit-after-frames 5");
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_TRUE(Shows(window.err, "уже запущена")) << window.err;
    EXPECT_TRUE(Shows(first.Send("prefs"), kStageWon));
    ASSERT_EQ(first.Send("restart"), "ok");
    EXPECT_TRUE(Shows(first.Send("prefs"), kStageWon));
}

}  // namespace
