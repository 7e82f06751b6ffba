/*
 * Plays short scripts through RunDriver, each test in its own temporary folder, and checks how the
 * driver itself behaves: what commands answer, how errors reach the exit code, and what outlives a
 * restart. Several tests pick answers by index, counting one line per command, so a command added
 * to a script shifts the indices after it.
 */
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
    // The minus was typed after the digits, yet it stands in front of them.
    EXPECT_NE(run.lines[3].find("\"answer\":\"-12\""), std::string::npos) << run.lines[3];
    // Checking an answer empties the pad, so the digits typed next start from nothing.
    EXPECT_NE(run.lines[5].find("\"answer\":\"\""), std::string::npos) << run.lines[5];
    // Five digits were typed and four are kept: the pad ignores the last one.
    EXPECT_NE(run.lines[7].find("\"answer\":\"9876\""), std::string::npos) << run.lines[7];
    EXPECT_NE(run.lines[3].find("\"scene\":\"Game\""), std::string::npos);
}

// The first stage's task, answered through the pad's buttons: a right
// answer, a wrong one, and the same task stays (its attack is not in yet).
TEST(Driver, AnswerTypesTheTasksAnswerOrAnotherOnThePadAndChecksIt) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                    "wait 5\n"  // the player walks up to the monster
                                    "type 9\n"
                                    "answer wrong\n"
                                    "state\n"
                                    "answer right\n"
                                    "state\n"
                                    "answer maybe\n");
    // Seven commands follow the story lines, at offsets 0 to 6 past their answers: the two states
    // are at 3 and 5, and the bad command's error at 6.
    ASSERT_EQ(run.lines.size(), kStorySeenAnswers + 7);
    // The unknown word in the last command is what makes the exit code 1; the wrong answer given
    // in play is no script error.
    EXPECT_EQ(run.exitCode, 1);
    const std::string& wrong = run.lines[kStorySeenAnswers + 3];
    const std::string& right = run.lines[kStorySeenAnswers + 5];
    EXPECT_NE(wrong.find("\"matchBtn\":10"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("\"rightAnswers\":0,\"wrongAnswers\":1"), std::string::npos) << wrong;
    // The 9 typed before the wrong answer is gone too, so nothing is left over to mix with the
    // next answer.
    EXPECT_NE(wrong.find("\"answer\":\"\""), std::string::npos) << wrong;
    EXPECT_NE(right.find("\"matchBtn\":1"), std::string::npos) << right;
    EXPECT_NE(right.find("\"rightAnswers\":1,\"wrongAnswers\":1"), std::string::npos) << right;
    // Stage 0 on easy: a + b + c with a, b and c from 1 to 5.
    const auto task = wrong.find("\"task\":\"");
    ASSERT_NE(task, std::string::npos) << wrong;
    // The opening "task":" is 8 characters long, so the text starts at task + 8 and runs up to the
    // next quote.
    const std::string text = wrong.substr(task + 8, wrong.find('"', task + 8) - task - 8);
    // Three single digits and two signs with spaces around them make nine characters, as in 1 + 2
    // + 3, with the digits at 0, 4 and 8. The fixed positions used below depend on this length,
    // hence ASSERT.
    ASSERT_EQ(text.size(), 9u) << text;
    // Characters 1 to 3 and 5 to 7 are each a plus between spaces; joined, they put two spaces
    // between the signs.
    EXPECT_EQ(text.substr(1, 3) + text.substr(5, 3), " +  + ") << text;
    const int answer = (text[0] - '0') + (text[4] - '0') + (text[8] - '0');
    // The comma after the number keeps a sum of 1 from matching 12, for example.
    EXPECT_NE(wrong.find("\"correctAnswer\":" + std::to_string(answer) + ","), std::string::npos) << wrong;
    EXPECT_NE(right.find("\"task\":\"" + text + "\""), std::string::npos) << "the wrong answer kept the task: " << right;
    EXPECT_EQ(run.lines[kStorySeenAnswers + 6], "error: answer: expected right or wrong");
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
    // Six different mistakes, from an unknown command to a malformed value, each give one error
    // line. The script still goes on: the seventh answer is a normal state object, and only the
    // exit code remembers the failures.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(run.lines[i].rfind("error: ", 0), 0u) << run.lines[i];
    EXPECT_EQ(run.lines[6].front(), '{');
}

TEST(Driver, PrefsSurviveRestartOnTheSameDataFolder) {
    TempDir dir;
    // The name holds a space and Cyrillic letters, so the test also shows that a string value runs
    // to the end of its script line and comes back from the store unchanged. The int and float
    // values check the other two types.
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
    // The folder exists but is empty, so the run fails on a file missing inside it and the error
    // can name a path there.
    std::filesystem::create_directories(dir.File("assets"));
    const DriverRun run = RunDriver(dir.Path(), "state\n", "--assets " + dir.File("assets"));
    EXPECT_NE(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_NE(run.lines[0].find("missing asset: " + dir.File("assets")), std::string::npos) << run.lines[0];
}

TEST(Driver, DataFolderThatCannotBeMadeIsAClearError) {
    TempDir dir;
    // A plain file already holds the name the data folder needs, so the folder cannot be created.
    // The temporary stream closes here, before the game starts.
    std::ofstream(dir.File("data")) << "a file where the folder should be";
    const DriverRun run = RunDriver(dir.Path(), "state\n");
    EXPECT_NE(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0].rfind("error: ", 0), 0u);
    // The message has to name the path, so that the player can tell which folder is the trouble.
    EXPECT_NE(run.lines[0].find(dir.File("data")), std::string::npos) << run.lines[0];
}

}  // namespace
