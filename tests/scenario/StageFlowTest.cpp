/*
 * Scenario tests of the way from one campaign stage to the next: winning, replaying, choosing on
 * the map and being refused a locked stage. Each test builds one script from the shared opening,
 * PlayStage and button presses, runs it in a fresh folder and compares the states printed along
 * the way. Scores and monster counts depend on the seed and on the number and order of the
 * answers, so a changed script can change the expected numbers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Stage 0's monsters made sturdier, so that with seed 7 one wrong answer
// and then right answers take seven of them to clear the stage.
const std::string kSturdier = "setpref nmbBuff_tier_0_world_0_dif_0 float 2.2\n";
// Wrong answers come first, then 18 right ones. The first wait lets the player reach a monster,
// and the last leaves time for the stage to end before the next command. The parameter is thus the
// only thing that lowers the score from one call to another.
std::string PlayStage(int wrong) {
    return "wait 5\n" + Repeat("answer wrong\nwait 1.5\n", wrong) + Repeat("answer right\nwait 1\n", 18) + "wait 15\n";
}

TEST(StageFlow, AWinOpensTheNextStageAndAReplayKeepsTheBestScore) {
    TempDir dir;
    // The stage is played with one mistake and then again with three, so the second score is the
    // worse one. Between the plays the map is opened and closed by the same button; its state is
    // taken while it is open.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + kSturdier + "state\n" + PlayStage(1) +
                                                    "state\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "state\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "press InterstitialAdMob.ShowInterstititalAd(0)\n" +
                                                    PlayStage(3) +
                                                    "state\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "press LvlSelect.SelectLvl(1)\n"
                                                    "press LvlSelect.SelectLvl(1)\n"
                                                    "wait 1\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 5u);
    const std::string& start = states[0];
    const std::string& won = states[1];
    const std::string& map = states[2];
    const std::string& replayed = states[3];
    const std::string& next = states[4];

    // The exact score is checked because the stored best below has to be this same number.
    EXPECT_EQ(Number(won, "sessionScore"), 88) << won;
    EXPECT_TRUE(Shows(won, "\"stageKeys\":{\"d_0_stage_001\":88,\"pass_d_0_stage_001\":1}")) << won;
    // What the player gained must equal the sum of the two amounts shown, so nothing is paid twice
    // or left out.
    EXPECT_EQ(Number(won, "croogls") - Number(start, "croogls"),
              Number(won, "sessionCrooglsRecieved") + Number(won, "starBonus"))
        << won;
    // With a bonus of 0 the sum above could hold without showing that the bonus is paid.
    EXPECT_GT(Number(won, "starBonus"), 0) << won;
    EXPECT_TRUE(Shows(map, "\"window\":\"CampaignWindow\"")) << map;

    EXPECT_LT(Number(replayed, "sessionScore"), 88) << replayed;
    // The count of passes rises from 1 to 2 while the best score stays 88, although this play
    // scored less.
    EXPECT_TRUE(Shows(replayed, "\"stageKeys\":{\"d_0_stage_001\":88,\"pass_d_0_stage_001\":2}")) << replayed;

    // Stage 1 was opened by the 88; a double tap starts it once.
    EXPECT_EQ(Number(next, "stageNumber"), 1) << next;
    // An empty window name means that no window, the map included, is left over the battle.
    EXPECT_TRUE(Shows(next, "\"window\":\"\"")) << next;
    EXPECT_TRUE(Shows(next, "\"gameSessionStarted\":true")) << next;
}

// The first battle of a new player is an evening; the next stage's load
// moves the light on to the night.
TEST(StageFlow, ADoubleTapOnTheNextStageButtonAddsOneAndTheNightFalls) {
    TempDir dir;
    // The two presses follow each other with no wait between them, so the second arrives before
    // any time has passed.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + "state\n" + PlayStage(0) +
                                                    "press InterstitialAdMob.ShowInterstititalAd(1)\n"
                                                    "press InterstitialAdMob.ShowInterstititalAd(1)\n"
                                                    "wait 1\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    // The comma belongs to the searched text: without it a 2 would also match a number such as 20.
    EXPECT_TRUE(Shows(states[0], "\"dayNight\":2,")) << states[0];
    // Had both presses counted, this would be 2.
    EXPECT_EQ(Number(states[1], "stageNumber"), 1) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"dayNightEnabled\":true,\"dayNight\":3,")) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"window\":\"\"")) << states[1];
}

TEST(StageFlow, ChernozemPlaysFromStageEighteenWithItsMonstersAndTasks) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    // The road to Chernozem, as its campaign block opens it.
                                    kStorySeen + "setpref world_0_diff_0_block_4 int 1\n" + PlayStage(0) +
                                        "press UIManager.ShowOrCloseCampain\n"
                                        "press UIManager.ShowMapWorld(1)\n"
                                        "press LvlSelect.SelectLvl(18)\n"
                                        "wait 1\n"
                                        "state\n"
                                        "prefs\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    // The script asks for a single state, after the stage has had a second to start.
    const std::string state = States(run).back();
    EXPECT_EQ(Number(state, "stageNumber"), 18) << state;
    // The name is left open at the end, so any monster whose picture begins this way will do.
    EXPECT_TRUE(Shows(state, "\"picture\":\"mob_cher_")) << state;
    // "prefs" is the last command, so its answer is the last line. The world stored is the 1
    // chosen on the map.
    EXPECT_TRUE(Shows(run.lines.back(), "\"WorldNumber\":1")) << run.lines.back();
}

TEST(StageFlow, ALockedStageCannotBePressedOnTheMap) {
    TempDir dir;
    // Only stage 0 has been played, which opens stage 1; stage 2 is still one too far.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + PlayStage(0) +
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "press LvlSelect.SelectLvl(2)\n");
    // A press that is refused fails the whole run. It is the last command of the script, so the
    // error is looked for in the last line.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Shows(run.lines.back(), "error")) << run.lines.back();
}

}  // namespace
