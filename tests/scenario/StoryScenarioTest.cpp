#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

const std::string kCloseMonologue = "press GameEvents.PlayerMonologueBtn\n";
// Right answers until the next monster falls and the story stops the walk.
const std::string kNextKill = "wait 4\n" + Repeat("answer right\nwait 1.2\n", 4) + "wait 2\n";

// A new player's first two stages, through the real game.
TEST(StoryScenario, ANewPlayerMeetsTheStoryOnTheWayThroughTheFirstStages) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), "wait 2\nstate\nprefs\n" + kCloseMonologue + kNextKill +
                                                    "state\nprefs\n" + kCloseMonologue + kNextKill +
                                                    "prefs\n" + kCloseMonologue +
                                                    "wait 1\n"
                                                    "state\n"
                                                    "press UIManager.ShowOrCloseChangeNameAndSex\n"
                                                    // The third and last monster falls to one answer.
                                                    "wait 4\n"
                                                    "answer right\n"
                                                    "wait 15\n"
                                                    "press InterstitialAdMob.ShowInterstititalAd(1)\n"
                                                    "wait 2\n"
                                                    "state\nprefs\n" +
                                                    kCloseMonologue + "wait 1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    std::vector<std::string> prefs;
    for (const std::string& line : run.lines)
        if (Shows(line, "\"FirstGameStart\"")) prefs.push_back(line);
    ASSERT_EQ(states.size(), 5u);
    ASSERT_EQ(prefs.size(), 4u);

    // Stage 0 opens with its monologue, the battle paused under it.
    EXPECT_TRUE(Shows(states[0], "\"gameSessionPaused\":true")) << states[0];
    EXPECT_TRUE(Shows(prefs[0], "\"PlayerMonologue_0\":1")) << prefs[0];
    EXPECT_FALSE(Shows(prefs[0], "PlayerLateMonologue_0")) << prefs[0];
    // The first kill: the late monologue.
    EXPECT_EQ(Number(states[1], "mobsSlayed"), 1) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"gameSessionPaused\":true")) << states[1];
    EXPECT_TRUE(Shows(prefs[1], "\"PlayerLateMonologue_0\":1")) << prefs[1];
    EXPECT_FALSE(Shows(prefs[1], "PlayerMonologue_2")) << prefs[1];
    // The second kill: who am I? Its button opens the name window.
    EXPECT_TRUE(Shows(prefs[2], "\"PlayerMonologue_2\":1")) << prefs[2];
    EXPECT_TRUE(Shows(states[2], "\"window\":\"NameAndSexWindow\"")) << states[2];
    // Stage 1: its monologue and the tutorial rain; the name window's
    // closing has ended the stage-0 pause.
    EXPECT_EQ(Number(states[3], "stageNumber"), 1) << states[3];
    EXPECT_TRUE(Shows(states[3], "\"gameSessionPaused\":true")) << states[3];
    EXPECT_TRUE(Shows(prefs[3], "\"PlayerMonologue_1\":1")) << prefs[3];
    EXPECT_TRUE(Shows(prefs[3], "\"3stageRain\":1")) << prefs[3];
    EXPECT_TRUE(Shows(prefs[3], "\"PlayerMonologue_2\":2")) << prefs[3];
    EXPECT_TRUE(Shows(states[4], "\"gameSessionPaused\":false")) << states[4];
}

}  // namespace
