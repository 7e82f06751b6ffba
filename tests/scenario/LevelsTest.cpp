#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Every story event before the tutorial's as seen, so that the third stage
// starts with the tutorial's advice to buy a level.
const std::string kStoryBeforeTutorial =
    "frames 1\n"
    "setpref PlayerMonologue_0 int 1\n"
    "setpref PlayerMonologue_1 int 1\n"
    "setpref PlayerMonologue_2 int 2\n"
    "setpref PlayerLateMonologue_0 int 1\n"
    "setpref PlayerLateMonologue_1 int 1\n"
    "setpref CrooglsAndLgoorkSpeach int 1\n";

std::string PlayStage(int answers) { return "wait 5\n" + Repeat("answer right\nwait 1\n", answers) + "wait 15\n"; }

// One press, the frame it runs in, and what the record holds after it.
std::string Buy(const std::string& stat) { return "press PlayerLevels." + stat + "Plus\nframes 1\nstate\n"; }

// The first two stages bring 97 croogls (seed 7); the third one starts
// with the advice to spend them in the character sheet. They buy five
// levels, the sixth finds too few; the testers' croogls buy up to level
// 10, and the next battle has the fire spell.
TEST(Levels, CrooglsFromPlayBuyLevelsAtTheTablePricesUpToTheFireSpell) {
    TempDir dir;
    const std::string script =
        kStoryBeforeTutorial + PlayStage(18) + "press InterstitialAdMob.ShowInterstititalAd(1)\n" + PlayStage(22) +
        "press InterstitialAdMob.ShowInterstititalAd(1)\n"
        "wait 5\n"
        "look TutorialMonologueText1\n"
        "look SpellButton2\n"
        "press GameEvents.PlayerMonologueBtn\n"
        "wait 1\n"
        "key Escape\n"
        "frames 1\n"
        "state\n" +
        Buy("Vit") + Buy("Int") + Buy("Luck") + Buy("Vit") + Buy("Vit") + Buy("Int") +
        "look NoCrooglsNotice\n"
        "frames 1\n"
        "tap NoCrooglsNoticeClose\n"
        "frames 1\n"
        "look NoCrooglsNotice\n"
        "press UIManager.ShowOrCloseOptions\n"
        "frames 1\n"
        "press ResetStats.AddCroogls\n"
        "press UIManager.ShowOrCloseCharacterWindow\n"
        "frames 1\n"
        // A double tap: two presses in one frame buy one level.
        "press PlayerLevels.IntPlus\n"
        "press PlayerLevels.IntPlus\n"
        "frames 1\n"
        "state\n" +
        Buy("Luck") + Buy("Vit") + Buy("Int") +
        "press UIManager.ShowOrCloseMenuWindow\n"
        "press UIManager.ShowOrCloseCampain\n"
        "press LvlSelect.SelectLvl(2)\n"
        "wait 1\n"
        "look SpellButton2\n"
        "state\n";
    const DriverRun run = RunDriver(dir.Path(), script, "--test-mode");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::string advice = Looks(run, "TutorialMonologueText1").at(0);
    EXPECT_TRUE(Shows(advice, "\"shown\":true") && Shows(advice, "окно «Герой»")) << advice;

    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 12u);
    EXPECT_TRUE(Shows(states[0], "\"window\":\"CharacterWindow\"")) << states[0];
    EXPECT_EQ(Number(states[0], "playerLvl"), 1) << states[0];
    // After each level: the level, the next one's price and what is left
    // of the croogls. The sixth press finds too few and changes nothing;
    // the double tap buys level 7.
    const long prices[] = {10, 13, 17, 22, 29, 34, 40, 48, 57, 68};
    const std::size_t afterLevel[] = {0, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10};  // state index by level
    long croogls = Number(states[0], "croogls");
    for (int level = 2; level <= 10; ++level) {
        if (level == 7) croogls = Number(states[6], "croogls") + 5000;
        croogls -= prices[level - 2];
        const std::string& after = states[afterLevel[level]];
        EXPECT_EQ(Number(after, "playerLvl"), level) << after;
        EXPECT_EQ(Number(after, "lvlPrice"), prices[level - 1]) << after;
        EXPECT_EQ(Number(after, "croogls"), croogls) << after;
    }
    EXPECT_LT(Number(states[6], "croogls"), 34) << states[6];
    EXPECT_EQ(Number(states[6], "playerLvl"), 6) << states[6];
    EXPECT_EQ(Number(states[6], "vitality"), 2 + 3) << states[6];
    EXPECT_EQ(Number(states[6], "intelligence"), 1 + 1) << states[6];
    EXPECT_EQ(Number(states[6], "luck"), 1 + 1) << states[6];
    // The notice came with the refused press and its button closed it.
    const std::vector<std::string> notices = Looks(run, "NoCrooglsNotice");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(Shows(notices[0], "\"shown\":true")) << notices[0];
    EXPECT_TRUE(Shows(notices[1], "\"shown\":false")) << notices[1];

    // The fire spell: locked at level 1, open in the first battle at 10.
    const std::vector<std::string> fire = Looks(run, "SpellButton2");
    ASSERT_EQ(fire.size(), 2u);
    EXPECT_TRUE(Shows(fire[0], "\"shown\":false")) << fire[0];
    EXPECT_TRUE(Shows(fire[1], "\"shown\":true")) << fire[1];
    EXPECT_EQ(Number(states[11], "stageNumber"), 2) << states[11];
    EXPECT_TRUE(Shows(states[11], "\"window\":\"\"")) << states[11];
}

// A scroll bought from the menu opens at once; after a restart it is
// still bought and opens again, and the next one is for sale.
TEST(Levels, ABoughtScrollStaysReadableAfterARestart) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "wait 3\n"
                                                    "key Escape\n"
                                                    "press UIManager.ShowOrCloseOptions\n"
                                                    "frames 1\n"
                                                    "press ResetStats.AddCroogls\n"
                                                    "press UIManager.ShowOrCloseMenuWindow\n"
                                                    "press UIManager.ShowOrCloseScrollWindow\n"
                                                    "frames 1\n"
                                                    "look ScrollBuy1\n"
                                                    "press PlayerLevels.ScrollBuy\n"
                                                    "look ScrollPageTitle\n"
                                                    "press PlayerLevels.CloseScroll\n"
                                                    "state\n"
                                                    "restart\n"
                                                    "press UIManager.ShowOrCloseScrollWindow\n"
                                                    "look ScrollBuy0\n"
                                                    "look ScrollBuy1\n"
                                                    "press PlayerLevels.ReadScroll(0)\n"
                                                    "look ScrollPageTitle\n"
                                                    "state\n",
                                    "--test-mode");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(Number(states[0], "croogls"), 5000 - 50) << states[0];
    EXPECT_EQ(Number(states[1], "croogls"), 5000 - 50) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"window\":\"ScrollsWindow\"")) << states[1];
    const std::vector<std::string> pages = Looks(run, "ScrollPageTitle");
    ASSERT_EQ(pages.size(), 2u);
    for (const std::string& page : pages)
        EXPECT_TRUE(Shows(page, "\"shown\":true,\"text\":\"Дружные числа\"")) << page;
    const std::vector<std::string> nextOnSale = Looks(run, "ScrollBuy1");
    ASSERT_EQ(nextOnSale.size(), 2u);
    EXPECT_TRUE(Shows(nextOnSale[0], "\"pressable\":false")) << nextOnSale[0];
    EXPECT_TRUE(Shows(nextOnSale[1], "\"pressable\":true")) << nextOnSale[1];
    EXPECT_TRUE(Shows(Looks(run, "ScrollBuy0").at(0), "\"shown\":false"));
}

}  // namespace
