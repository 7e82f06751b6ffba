/*
 * Plays one script over a single data folder with two restarts and checks that a reward is paid
 * once. The first state is taken after the first tap on the cat, the second after another restart
 * and two more taps, and both must show the same mana.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// The menu's cat found, the game closed and opened again, the cat found
// again: its crystals came once, and its key stays set.
TEST(HiddenCats, TheMenusCatGivesItsCrystalsOnceAcrossARestart) {
    TempDir dir;
    // The first restart comes before any tap, so that the cat is looked for in a launch that is no
    // longer the folder's first.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "restart\n"
                                                    "wait 1\n"
                                                    "look HiddenCat0\n"
                                                    "tap HiddenCat0\n"
                                                    "frames 1\n"
                                                    "state\n"
                                                    "restart\n"
                                                    "wait 1\n"
                                                    "tap HiddenCat0\n"
                                                    "frames 1\n"
                                                    "tap HiddenCat0\n"
                                                    "frames 1\n"
                                                    "state\n"
                                                    "prefs\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> looks = Looks(run);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_TRUE(Shows(looks[0], "\"shown\":true")) << looks[0];
    EXPECT_TRUE(Shows(looks[0], "\"pressable\":true")) << looks[0];
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    const long crystals = Number(states[0], "mana");
    // The reward is tested as a range, 3 to 10, and the exact amount is then carried over: if the
    // first state shows 7, the second must show 7 as well.
    EXPECT_GE(crystals, 3);
    EXPECT_LE(crystals, 10);
    EXPECT_EQ(Number(states[1], "mana"), crystals);
    EXPECT_EQ(Number(run.lines.back(), "mau_0"), 1) << run.lines.back();
    // Number gives -1 for an absent name, so this checks that finding one cat leaves the next
    // one's key unset. The prefs answer is the last line because prefs ends the script.
    EXPECT_EQ(Number(run.lines.back(), "mau_1"), -1) << run.lines.back();
}

}  // namespace
