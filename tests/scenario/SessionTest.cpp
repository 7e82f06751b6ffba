/*
 * Scenario tests of what the game keeps between launches: the save file, the store of preferences
 * and the backup. Each test sends a script to the game in a fresh folder and reads the answers by
 * index, one line for each command, so a command added to a script shifts the indices after it. A
 * "restart" inside a script, or a second run on the same folder, stands for a later launch.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Read in binary mode so that no line ending is translated and the size is the true one. A missing
// file gives an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Session, ANewInstallLandsInTheFirstBattleAndALaterLaunchKeepsItsRecord) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    "frames 2\n"
                                    "state\n"
                                    "restart\n"
                                    "frames 2\n"
                                    "state\n");
    ASSERT_EQ(run.exitCode, 0);
    // Five commands give five answers; the two states are at 1 and 4.
    ASSERT_EQ(run.lines.size(), 5u);
    const std::string& first = run.lines[1];
    for (const char* fragment :
         {"\"startReset\":1", "\"bonus_croogls\":0", "\"bonus_hp\":0", "\"bonus_dmg\":0", "\"bonus_all\":0",
          "\"remainingHP\":18", "\"hearts\":3", "\"debaf\":1", "\"playerLvl\":1", "\"lvlPrice\":10",
          "\"gameSessionStarted\":true", "\"stageNumber\":0", "\"maxTimeLeft\":30", "\"mobsOnStage\":3",
          "\"bossFirstMeet\":10", "\"timeLeft\":30", "\"dayNight\":2"})
        EXPECT_TRUE(Shows(first, fragment)) << fragment << " in " << first;
    EXPECT_TRUE(Shows(run.lines[4], "\"startReset\":1")) << run.lines[4];
    // A later launch opens on the main menu, with no battle running.
    EXPECT_TRUE(Shows(run.lines[4], "\"window\":\"MenuWindow\"")) << run.lines[4];
    // The first launch goes straight into a battle, so this flag was true in the first state.
    EXPECT_TRUE(Shows(run.lines[4], "\"gameSessionStarted\":false")) << run.lines[4];

    // One MS-NRBF message: 560 bytes plus the library name's length prefix and text.
    const std::string save = FileBytes(dir.File("data/Game.dat"));
    // Makes sure that byte 22 exists before it is read.
    ASSERT_GT(save.size(), 23u);
    // The header record takes 17 bytes, then come the library record's type byte and its 4-byte
    // id, so the name's length is at 17 + 1 + 4 = 22.
    const unsigned nameLength = static_cast<unsigned char>(save[22]);
    // Lengths are stored seven bits to a byte, so only below 128 is the prefix the single byte
    // counted below. A 20-byte name would make a file of 581.
    ASSERT_LT(nameLength, 128u);
    EXPECT_EQ(save.size(), 560u + 1 + nameLength);
}

TEST(Session, TheHitTimerCountsWholeSecondsInTheRunningGame) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                    "wait 3.1\n"
                                    "state\n");
    ASSERT_EQ(run.exitCode, 0);
    // The shared opening gives kStorySeenAnswers lines and the wait one more, which puts the state
    // at this index.
    const std::string& state = run.lines[kStorySeenAnswers + 1];
    // After 3.1 seconds three whole ones have passed: 30 - 3 = 27.
    EXPECT_TRUE(Shows(state, "\"timeLeft\":27")) << state;
}

TEST(Session, ALaterLaunchLoadsTheRecordAndKeepsTheStore) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    "setpref d_0_stage_001 int 88\n"
                                    "setpref PlayerName string Маша\n"
                                    "restart\n"
                                    "prefs\n");
    ASSERT_EQ(run.exitCode, 0);
    // Index 3 is the answer to "prefs", after two setprefs and the restart.
    EXPECT_TRUE(Shows(run.lines[3], "\"d_0_stage_001\":88")) << run.lines[3];
    EXPECT_TRUE(Shows(run.lines[3], "\"FirstGameStart\":1")) << run.lines[3];
}

TEST(Session, ADamagedSaveFallsBackToTheBackupAndKeepsTheProgress) {
    TempDir dir;
    ASSERT_EQ(RunDriver(dir.Path(), "setpref d_0_stage_001 int 88\nquit\n").exitCode, 0);
    // The good save must be copied before it is spoiled below. Overwriting is allowed because the
    // game may have left a backup already.
    std::filesystem::copy_file(dir.File("data/Game.dat"), dir.File("data/Game.dat.bak"),
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir.File("data/Game.dat"), std::ios::trunc) << "not a save";

    const DriverRun run = RunDriver(dir.Path(), "state\nprefs\nlog\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Shows(run.lines[0], "\"startReset\":1")) << run.lines[0];
    // A game that took the bad save for a first start would have cleared this key.
    EXPECT_TRUE(Shows(run.lines[1], "\"d_0_stage_001\":88")) << "no first-start wipe: " << run.lines[1];
    EXPECT_TRUE(Shows(run.lines[2], "Возникли проблемы с загрузкой данных: ")) << run.lines[2];
    // The damaged file is kept under another name with its bytes unchanged.
    EXPECT_EQ(FileBytes(dir.File("data/Game.dat.bad")), "not a save");
}

}  // namespace
