/*
 * Plays one scripted session through the driver and checks that the map's level-ups switch is both
 * remembered and obeyed. The whole script goes in at once, and the answers are picked out of the
 * run afterwards by Looks and States, so every index below depends on the order of the commands.
 * The first restart comes after the preferences are set, the second after the switch is tapped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Stage 1 won four times: with level-ups on its bar shows on the map and
// a start brings the 1.5 croogl buff.
const std::string kFourWins = "setpref d_0_stage_001 int 100\nsetpref pass_d_0_stage_001 int 4\n";
// Appended three times to the script: answer 0 is the map before the tap, 1 after it, 2 after the
// restart.
const std::string kLookMap = "look campainToggleState\nlook LvlBtn0_Bar\n";

// The map's switch tapped off: the bars go, the record keeps it through a
// restart, the switch still says so, and a stage then starts without the
// level-up buffs.
TEST(LevelUpsSwitch, TurnedOffOnTheMapHoldsAfterARestartAndDropsTheBuffs) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + kFourWins +
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "frames 2\n" +
                                                    kLookMap +
                                                    "tap campainToggle\n"
                                                    "frames 1\n" +
                                                    kLookMap +
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "frames 2\n" +
                                                    kLookMap +
                                                    "tap LvlBtn0\n"
                                                    "wait 1\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> switches = Looks(run, "campainToggleState");
    const std::vector<std::string> bars = Looks(run, "LvlBtn0_Bar");
    // The sizes are asserted because indexing a missing answer below would be undefined behaviour.
    ASSERT_EQ(switches.size(), 3u);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_TRUE(Shows(switches[0], "\"text\":\"Вкл\"")) << switches[0];
    EXPECT_TRUE(Shows(bars[0], "\"shown\":true")) << bars[0];
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(Shows(switches[i], "\"text\":\"Выкл\"")) << switches[i];
        EXPECT_TRUE(Shows(bars[i], "\"shown\":false")) << bars[i];
    }
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    // Taken after the second restart but before the map is opened again, so opening the map cannot
    // be what set the 0.
    EXPECT_EQ(Number(states[0], "campainLvlsUp"), 0) << states[0];
    EXPECT_TRUE(Shows(states[1], "\"gameSessionStarted\":true")) << states[1];
    // The closing comma and brace pin the whole number: a buff of 1.5 would give ":1.5,", which
    // does not contain ":1,".
    EXPECT_TRUE(Shows(states[1], "\"campainLvlCroogleBuff\":1,")) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"campainLvlMobBuff\":1}")) << states[1];
}

}  // namespace
