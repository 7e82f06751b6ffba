#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// A death leaves the debuff, which the menu's indicator tells of; a potion
// stored before a launch is told of in the menu and, in the battle, its
// indicator opens the overview with the potion and the debuff.
TEST(BuffIndicators, TheDebuffAndAStoredPotionShowTheirIndicatorsAndTheOverviewLinesUpBoth) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDieWithAChance +
                                                    "press UIManager.CloseContinueChance\n"
                                                    "press UIManager.ShowOrCloseMenuWindow\n"
                                                    "look BaffDebaffButton1\n"
                                                    "look BaffDebaffButton2\n"
                                                    "setpref baff_dmg float 0.5\n"
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "look BaffDebaffButton2\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "press LvlSelect.SelectLvl(0)\n"
                                                    "wait 1\n"
                                                    "tap BaffDebaffButton0\n"
                                                    "frames 2\n"
                                                    "look BuffLine0\n"
                                                    "look BuffPercent1\n"
                                                    "look BuffPercent4\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> looks = Looks(run);
    ASSERT_EQ(looks.size(), 6u);
    EXPECT_TRUE(Shows(looks[0], "\"shown\":true")) << looks[0];
    EXPECT_TRUE(Shows(looks[1], "\"shown\":false")) << looks[1];
    EXPECT_TRUE(Shows(looks[2], "\"shown\":true,\"pressable\":true")) << looks[2];
    EXPECT_TRUE(Shows(looks[3], "\"shown\":false")) << looks[3];
    EXPECT_TRUE(Shows(looks[4], "\"shown\":true,\"text\":\"+50%\"")) << looks[4];
    EXPECT_TRUE(Shows(looks[5], "\"shown\":true,\"text\":\"-5%\"")) << looks[5];
    // The overview pauses nothing: the battle goes on under it.
    EXPECT_TRUE(Shows(States(run).back(), "\"gameSessionPaused\":false")) << States(run).back();
}

}  // namespace
