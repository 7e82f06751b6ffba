/*
 * Plays one scripted game through the driver, in which crystals are added, two bonuses and one
 * upgrade are bought and the game is restarted, and then checks the printed answers. The shared
 * prefix brings the game to the bonus window, and the test's own commands go on from there. Looks
 * taken before the restart show what the window displayed, while the single state after it shows
 * what was kept.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// From the options in the first battle: the testers' crystals, the shop,
// and its way to the permanent bonuses.
const std::string kBonusWindow = kStorySeen +
                                 "wait 3\n"
                                 "key Escape\n"
                                 "press UIManager.ShowOrCloseOptions\n"
                                 "frames 1\n"
                                 "press ResetStats.AddCrystals\n"
                                 "frames 1\n"
                                 "press ResetStats.AddCrystals\n"
                                 "press UIManager.ShowOrCloseShop\n"
                                 "frames 1\n"
                                 "tap ShopBonusesButton\n"
                                 "frames 1\n";

// Bought with crystals, a bonus is kept through a restart; a double tap
// buys one bonus, and the upgrade refused for croogls is bought through
// its crystal offer.
TEST(Bonuses, ABonusAndItsUpgradeAreBoughtOnceAndKept) {
    TempDir dir;
    // The croogls and damage presses have no frame between them, which makes them the double tap;
    // a "frames 1" there would turn them into two separate purchases. The first look comes before
    // the purchases, so it reads the offer and not the result.
    const DriverRun run = RunDriver(dir.Path(),
                                    kBonusWindow +
                                        "look BonusPercentText0\n"
                                        "tap BonusBuy0\n"
                                        "frames 1\n"
                                        "press Shopping.BtnBuyCrooglsBonus\n"
                                        "press Shopping.BtnBuyDamageBonus\n"
                                        "frames 1\n"
                                        "look BonusBoughtText1\n"
                                        "look BonusBuy2\n"
                                        "look AllBonusesBlock\n"
                                        "tap BonusUpBuy\n"
                                        "frames 2\n"
                                        "look CrooglsForCryPrice\n"
                                        "tap CrooglsForCryAccept\n"
                                        "frames 1\n"
                                        "look BonusUpBuyLabel\n"
                                        "look BonusCrystalText\n"
                                        "restart\n"
                                        "frames 2\n"
                                        "state\n",
                                    "--test-mode");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(run.Has("{\"name\":\"BonusPercentText0\",\"shown\":true,\"text\":\"от живучести + 55 %"));
    // Each object is looked at once in the script, so its name is enough to pick out its answer.
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"BonusBoughtText1\""), "\"shown\":true"));
    // The second press of the pair bought nothing, so the damage bonus still has its buy button.
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"BonusBuy2\""), "\"shown\":true"));
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"AllBonusesBlock\""), "\"shown\":false"));
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"CrooglsForCryPrice\""), "\"text\":\"40 кри\""));
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"BonusUpBuyLabel\""), "\"text\":\"2000 кр\""));
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"BonusCrystalText\""), "\"text\":\"460 кри\""));
    const std::vector<std::string> states = States(run);
    // The only "state" comes after the restart, so the numbers below are the reloaded ones.
    ASSERT_EQ(states.size(), 1u);
    // Two bonuses at 250 and the 40 of the crystal offer leave 460, the same balance the window
    // showed before the restart.
    EXPECT_EQ(Number(states[0], "mana"), 1000 - 250 - 250 - 40) << states[0];
    EXPECT_EQ(Number(states[0], "bonus_hp"), 1) << states[0];
    EXPECT_EQ(Number(states[0], "bonus_croogls"), 1) << states[0];
    EXPECT_EQ(Number(states[0], "bonus_dmg"), 0) << states[0];
    EXPECT_EQ(Number(states[0], "bonusUpCount"), 2) << states[0];
}

}  // namespace
