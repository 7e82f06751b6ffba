#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

TEST(Driver, PadTypesChecksAndClearsThroughRealButtons) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    "frames 5\n"
                                    "type 12\n"
                                    "type -\n"
                                    "state\n"
                                    "press MathManager.CheckAnswer\n"
                                    "state\n"
                                    "type 98765\n"
                                    "state\n"
                                    "quit\n"
                                    "state\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 9u);  // one answer per command, quit included, none after it
    EXPECT_EQ(run.lines[8], "ok");
    EXPECT_NE(run.lines[3].find("\"answer\":\"-12\""), std::string::npos) << run.lines[3];
    EXPECT_NE(run.lines[5].find("\"answer\":\"\""), std::string::npos) << run.lines[5];
    EXPECT_NE(run.lines[7].find("\"answer\":\"9876\""), std::string::npos) << run.lines[7];
    EXPECT_NE(run.lines[3].find("\"scene\":\"Game\""), std::string::npos);
}

TEST(Driver, BadCommandsAnswerOneErrorLineEachAndFailTheRun) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    "jump\n"
                                    "frames many\n"
                                    "press Nobody.DoesThis\n"
                                    "type 1x\n"
                                    "setpref k int 1.5\n"
                                    "clock 5\n"
                                    "state\n");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(run.lines[i].rfind("error: ", 0), 0u) << run.lines[i];
    EXPECT_EQ(run.lines[6].front(), '{');
}

TEST(Driver, PrefsSurviveRestartOnTheSameDataFolder) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    "setpref PlayerName string Маша Ёлкина\n"
                                    "setpref tier_1_world_0_dif_2 int 4\n"
                                    "setpref nmbBuff_tier_1_world_0_dif_2 float 1.4\n"
                                    "restart\n"
                                    "prefs\n");
    EXPECT_EQ(run.exitCode, 0);
    const std::string prefs = run.LineWith("PlayerName");
    EXPECT_NE(prefs.find("\"PlayerName\":\"Маша Ёлкина\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"tier_1_world_0_dif_2\":4"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"nmbBuff_tier_1_world_0_dif_2\":1.4"), std::string::npos) << prefs;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/prefs.sqlite")));
}

TEST(Driver, QuitAfterFramesExitsCleanly) {
    TempDir dir;
    EXPECT_EQ(RunDriver(dir.Path(), "", "--quit-after-frames 30").exitCode, 0);
}

TEST(Driver, MissingAssetIsOneClearErrorAndNonZeroExit) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("assets"));
    const DriverRun run = RunDriver(dir.Path(), "state\n", "--assets " + dir.File("assets"));
    EXPECT_NE(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find("missing asset: " + dir.File("assets")), std::string::npos) << run.lines[0];
}

TEST(Driver, DataFolderThatCannotBeMadeIsAClearError) {
    TempDir dir;
    std::ofstream(dir.File("data")) << "a file where the folder should be";
    const DriverRun run = RunDriver(dir.Path(), "state\n");
    EXPECT_NE(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind("error: ", 0), 0u);
    EXPECT_NE(run.lines[0].find(dir.File("data")), std::string::npos) << run.lines[0];
}

}  // namespace
