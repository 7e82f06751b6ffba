/*
 * Runs one driver script over two launches on the same data folder and checks the marker, the help
 * page and the crystal reward. The whole script runs first; its `look` and `state` answers are
 * then picked out in order, so the indexes below depend on the order of the commands. Adding or
 * moving a `look` or a `state` shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// A later launch with the campaign's page waiting to be read: the map's
// «?» wears its marker; reading the page gives a few crystals, told a
// moment later, and takes the marker away for good.
TEST(AboutPage, TheMapsHelpGivesItsCrystalsOnceAndItsMarkerGoes) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "setpref aboutCampainScreamer int 1\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "frames 2\n"
                                                    "look AboutScreamer\n"
                                                    "tap MapAboutButton\n"
                                                    "frames 2\n"
                                                    "look AboutPage4\n"
                                                    "look AboutScreamer\n"
                                                    "state\n"
                                                    "wait 1.9\n"
                                                    "look RewardNoticeText\n"
                                                    "key Escape\n"
                                                    "wait 1\n"
                                                    "look AboutPage4\n"
                                                    "look CampaignWindow\n"
                                                    "tap MapAboutButton\n"
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "frames 2\n"
                                                    "look AboutScreamer\n"
                                                    "tap MapAboutButton\n"
                                                    "frames 2\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> looks = Looks(run);
    // In script order: the marker, the page, the marker again, the reward notice, the page after
    // Escape, the campaign window, and the marker after the second restart. The count guards the
    // indexing that follows.
    ASSERT_EQ(looks.size(), 7u);
    EXPECT_TRUE(Shows(looks[0], "\"shown\":true")) << looks[0];
    EXPECT_TRUE(Shows(looks[1], "\"shown\":true")) << looks[1];
    EXPECT_TRUE(Shows(looks[2], "\"shown\":false")) << looks[2];
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    // The amount is random within 3 to 10, so the value read here serves as the reference for the
    // notice and for the second launch.
    const long crystals = Number(states[0], "mana");
    EXPECT_GE(crystals, 3);
    EXPECT_LE(crystals, 10);
    // The closing quote is part of the pattern, so the whole label has to match: 5 crystals give
    // "+ 5 кри" and nothing after it.
    EXPECT_TRUE(Shows(looks[3], "\"text\":\"+ " + std::to_string(crystals) + " кри\"")) << looks[3];
    EXPECT_TRUE(Shows(looks[4], "\"shown\":false")) << looks[4];
    // Escape closed only the page; the campaign window beneath it is still open.
    EXPECT_TRUE(Shows(looks[5], "\"shown\":true")) << looks[5];
    EXPECT_TRUE(Shows(looks[6], "\"shown\":false")) << looks[6];
    // The page was opened again after the restart, and an unchanged amount shows that it did not
    // pay twice.
    EXPECT_EQ(Number(states[1], "mana"), crystals);
}

}  // namespace
