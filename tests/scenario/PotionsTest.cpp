/*
 * Buys potions in the shop and follows them through the screen's labels, the game's state and its
 * stored preferences. Both tests start with kLevelTen, which earns the money and reaches the level
 * that the shop asks for, so their sums begin from the same 5000 - 270 = 4730 croogls. The whole
 * script runs first and the checks come after, picking the answers out by object or by kind in the
 * order they were asked. A look or prefs added to a script therefore shifts the indexes used below
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// The testers' croogls and crystals, and nine levels bought: the shop
// sells potions from level 10.
const std::string kLevelTen = kStorySeen +
                              "wait 3\n"
                              "key Escape\n"
                              "press UIManager.ShowOrCloseOptions\n"
                              "frames 1\n"
                              "press ResetStats.AddCroogls\n"
                              "press ResetStats.AddCrystals\n"
                              "press UIManager.ShowOrCloseCharacterWindow\n"
                              "frames 1\n" +
                              Repeat("press PlayerLevels.IntPlus\nframes 1\n", 9) +
                              "press UIManager.ShowOrCloseShop\n"
                              "frames 1\n";

// The store's value of a key in a `prefs` answer, as its JSON text.
std::string Pref(const std::string& prefs, const std::string& key) {
    // The closing quote and colon are part of the search, so "baff_hp" does not match
    // "baff_hp_streight". The value runs to the next comma or brace: from "baff_hp":0.25, it gives
    // 0.25. Strings keep their quotes, and a missing key gives an empty string.
    const std::string start = "\"" + key + "\":";
    const std::size_t at = prefs.find(start);
    if (at == std::string::npos) return "";
    const std::size_t from = at + start.size();
    return prefs.substr(from, prefs.find_first_of(",}", from) - from);
}

// A prefs answer is recognised by a key it contains, as the lines do not say which command they
// answer.
std::vector<std::string> PrefsAnswers(const DriverRun& run) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines)
        if (Shows(line, "\"baff_hp_streight\"")) found.push_back(line);
    return found;
}

// A potion bought for the first-potion price runs on the wall clock: it
// still runs after a restart and ten minutes, the clock set back does not
// end it, and past its time it has ended.
TEST(Potions, APotionOutlivesARestartAndEndsOnTheWallClock) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    kLevelTen +
                                        "look ShopPotionsPanel\n"
                                        "look Potion0BuyLabel\n"
                                        "tap Potion0Buy\n"
                                        "frames 1\n"
                                        "state\n"
                                        "look Potion0Timer\n"
                                        "restart\n"
                                        "clock +600\n"
                                        "press UIManager.ShowOrCloseShop\n"
                                        "frames 1\n"
                                        "look Potion0Timer\n"
                                        "prefs\n"
                                        "clock -3600\n"
                                        "frames 2\n"
                                        "look Potion0Timer\n"
                                        "restart\n"
                                        "clock +1201\n"
                                        "frames 1\n"
                                        "prefs\n",
                                    "--test-mode");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(Shows(Looks(run, "ShopPotionsPanel").at(0), "\"shown\":true"));
    EXPECT_TRUE(Shows(Looks(run, "Potion0BuyLabel").at(0), "\"text\":\"5 кр\""));
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 1u);
    // The level purchases leave 4730, and the potion's 5 brings that to 4725.
    EXPECT_EQ(Number(states[0], "croogls"), 5000 - 270 - 5) << states[0];
    const std::vector<std::string> timers = Looks(run, "Potion0Timer");
    ASSERT_EQ(timers.size(), 3u);
    // Twenty minutes at the purchase, then ten after the clock moves on by 600 s. With the clock
    // set back an hour, counting to the old end would show more than an hour left; the timer shows
    // the full twenty minutes instead.
    EXPECT_TRUE(Shows(timers[0], "\"text\":\"00:20:00\"")) << timers[0];
    EXPECT_TRUE(Shows(timers[1], "\"text\":\"00:10:00\"")) << timers[1];
    EXPECT_TRUE(Shows(timers[2], "\"text\":\"00:20:00\"")) << timers[2];
    const std::vector<std::string> prefs = PrefsAnswers(run);
    // The first answer is from while the potion runs. The second follows a step of 1201 s, one
    // second more than the potion's full 1200.
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(Pref(prefs[0], "baff_hp"), "0.25") << prefs[0];
    EXPECT_EQ(Pref(prefs[0], "DidHPBaffTimerEnded"), "\"no\"") << prefs[0];
    EXPECT_EQ(Pref(prefs[1], "baff_hp"), "0") << prefs[1];
    EXPECT_EQ(Pref(prefs[1], "DidHPBaffTimerEnded"), "\"yes\"") << prefs[1];
}

// Too few croogls for a strong potion: the offer in crystals buys just
// that potion, and its notice closes with the purchase.
TEST(Potions, TheCrystalOfferBuysTheOfferedPotionOnce) {
    TempDir dir;
    // Potion 0 is bought first so that it takes the low first price and the speed potion costs its
    // full 3000. That leaves 4730 - 5 - 3000 = 1725 croogls, too few for potion 1 at its raised
    // strength, and its Buy brings up the offer in crystals.
    const DriverRun run = RunDriver(dir.Path(),
                                    kLevelTen + Repeat("tap Potion1Plus\nframes 1\n", 7) +
                                        "tap Potion0Buy\n"
                                        "frames 1\n" +
                                        Repeat("tap Potion3Plus\nframes 1\n", 3) +
                                        "tap Potion3Buy\n"
                                        "frames 1\n"
                                        "tap Potion1Buy\n"
                                        "frames 2\n"
                                        "look CrooglsForCryWhat\n"
                                        "look CrooglsForCryPrice\n"
                                        "tap CrooglsForCryAccept\n"
                                        "frames 1\n"
                                        "look CrooglsForCryNotice\n"
                                        "state\n"
                                        "prefs\n",
                                    "--test-mode");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(Shows(Looks(run, "CrooglsForCryWhat").at(0), "\"text\":\"Зелье силы +200%\""));
    EXPECT_TRUE(Shows(Looks(run, "CrooglsForCryPrice").at(0), "\"text\":\"160 кри\""));
    EXPECT_TRUE(Shows(Looks(run, "CrooglsForCryNotice").at(0), "\"shown\":false"));
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 1u);
    // The first potion for 5, the speed potion at 100 % for 3000.
    EXPECT_EQ(Number(states[0], "croogls"), 5000 - 270 - 5 - 3000) << states[0];
    // The state calls the crystals mana. One purchase leaves 340; a second charge would leave 180.
    // The croogls checked above stay at 1725, so the offer took none of them.
    EXPECT_EQ(Number(states[0], "mana"), 500 - 160) << states[0];
    const std::vector<std::string> prefs = PrefsAnswers(run);
    ASSERT_EQ(prefs.size(), 1u);
    // The strengths are stored as fractions. They fit a start of 25% and 25% more for each Plus:
    // seven taps give 200%, stored as 2, and three taps give 100%, stored as 1.
    EXPECT_EQ(Pref(prefs[0], "baff_dmg"), "2") << prefs[0];
    EXPECT_EQ(Pref(prefs[0], "baff_speed"), "1") << prefs[0];
    EXPECT_EQ(Pref(prefs[0], "WhatToBuy"), "5") << prefs[0];
}

}  // namespace
