/*
 * Drives the game through its windows with scripted commands: winning a stage and going on, being
 * offered a continue after a death, and opening the shop in mid-battle. Each test sends one script
 * to RunDriver in a fresh directory, then reads the recorded states and looks by position, so a
 * command added to a script can shift the indices used below it. The scripts set the scene first,
 * with kStorySeen or kDieWithAChance, and take a state at each point to be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Stage 0 with seed 7: the player walks up, and right answers slay its
// three monsters and reach the portal.
const std::string kWinStageZero = "wait 3\n" + Repeat("answer right\nwait 1\n", 14) + "wait 12\n";

// Stage 0 to its end window, the next stage by its button, then a second
// launch, which opens on the main menu.
TEST(MenuFlow, AStageEndsInItsWindowTheNextStartsByItsButtonAndALaterLaunchOpensTheMenu) {
    // The restart in the script finds what the earlier launch saved because both use this
    // directory; a new one for each test keeps their saves apart.
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + kWinStageZero +
                                                    "state\n"
                                                    "look EndTitle\n"
                                                    "look EndStars\n"
                                                    "look EndScoreText\n"
                                                    "look NextButton\n"
                                                    "tap NextButton\n"
                                                    "wait 1\n"
                                                    "state\n"
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "look MenuLevelText\n"
                                                    "look MenuCrooglText\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    // With no object named, Looks gives the answers for all objects in script order: 0 to 3 come
    // from the end window, 4 and 5 from the menu after the restart.
    const std::vector<std::string> looks = Looks(run);
    ASSERT_EQ(states.size(), 3u);
    ASSERT_EQ(looks.size(), 6u);
    EXPECT_TRUE(Shows(states[0], "\"window\":\"EndWindow\"")) << states[0];
    EXPECT_TRUE(Shows(looks[0], "\"text\":\"Победа!\"")) << looks[0];
    EXPECT_TRUE(Shows(looks[1], "\"image\":\"stars_3.svg\"")) << looks[1];
    EXPECT_TRUE(Shows(looks[2], "\"text\":\"100%\"")) << looks[2];
    EXPECT_TRUE(Shows(looks[3], "\"pressable\":true")) << looks[3];
    // The scene was loaded again for stage 1; the session record lived on.
    const std::string& next = states[1];
    // An empty window name means that none is open, so the tap closed the end window as well as
    // starting the stage.
    EXPECT_TRUE(Shows(next, "\"window\":\"\"")) << next;
    EXPECT_TRUE(Shows(next, "\"stageNumber\":1")) << next;
    EXPECT_TRUE(Shows(next, "\"gameSessionStarted\":true")) << next;
    EXPECT_TRUE(Shows(next, "\"gameStartedOnce\":true")) << next;
    EXPECT_TRUE(Shows(next, "\"mobsOnStage\":4,\"bossFirstMeet\":3")) << next;
    const std::string& later = states[2];
    EXPECT_TRUE(Shows(later, "\"window\":\"MenuWindow\"")) << later;
    // The same flag was true in the state before the restart: a running session does not carry
    // over into the next launch, while the croogls do.
    EXPECT_TRUE(Shows(later, "\"gameSessionStarted\":false")) << later;
    EXPECT_TRUE(Shows(looks[4], "\"text\":\"1 уровень\"")) << looks[4];
    const long croogls = Number(later, "croogls");
    // Rules out a balance of zero, with which the label check below would prove little about the
    // winnings being kept.
    EXPECT_GT(croogls, 0);
    // The opening quote and the space after the number make the match exact: with 97 croogls,
    // neither "197 " nor "970 " would pass. The word that follows is left unchecked.
    EXPECT_TRUE(Shows(looks[5], "\"text\":\"" + std::to_string(croogls) + " ")) << looks[5];
}

// Two monsters slain, then the third strikes until the last heart goes
// (the death is not the player's first): the continue is offered.
TEST(MenuFlow, AContinuePaidByAWatchedAdvertFightsOnWithFourteenSeconds) {
    TempDir dir;
    // How the advert will end is set before the tap, since the tap is what asks for it.
    const DriverRun run = RunDriver(dir.Path(), kDieWithAChance +
                                                    "state\n"
                                                    "ads complete\n"
                                                    "tap ContinueAdButton\n"
                                                    "frames 2\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(Shows(states[0], "\"window\":\"ContinueWindow\"")) << states[0];
    EXPECT_TRUE(Shows(states[0], "\"mobsSlayed\":2,")) << states[0];
    const std::string& after = states[1];
    EXPECT_TRUE(Shows(after, "\"window\":\"\"")) << after;
    EXPECT_TRUE(Shows(after, "\"timeLeft\":14")) << after;
    // The bracket before the text requires this message to be the first entry of the battle log,
    // not just one somewhere in it.
    EXPECT_TRUE(Shows(after, "\"battleLog\":[\"Второй шанс!\"")) << after;
    EXPECT_TRUE(Shows(after, "\"hearts\":3")) << after;
    EXPECT_TRUE(Shows(after, "\"dead\":false")) << after;
    EXPECT_TRUE(Shows(after, "\"gameSessionPaused\":false")) << after;
}

// The same death, but the advert fails: the first state must still show the offer, so the player
// can try again or decline. Escape is the way to decline, and only then does the end window come,
// with the defeat title and three hearts in the record.
TEST(MenuFlow, AnAdvertThatFailsKeepsTheOfferAndDecliningLosesTheStage) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDieWithAChance +
                                                    "ads fail\n"
                                                    "tap ContinueAdButton\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "key Escape\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "look EndTitle\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(Shows(states[0], "\"window\":\"ContinueWindow\"")) << states[0];
    EXPECT_TRUE(Shows(states[1], "\"window\":\"EndWindow\"")) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"hearts\":3")) << states[1];
    // The script has a single look, so the last answer is the end window's title.
    EXPECT_TRUE(Shows(Looks(run).back(), "\"text\":\"Поражение\"")) << Looks(run).back();
}

// The shop opened from the character sheet in the middle of a fight: five
// seconds pass and neither the timer nor the monster moves.
TEST(MenuFlow, TheShopOpenedMidBattleHoldsTheTimerAndTheMonster) {
    TempDir dir;
    // The first state is taken right before the taps and the second after five seconds in the
    // shop, so any time that leaked through would show as a difference. The last wait is a little
    // over one second, enough for one tick of the timer but not for two.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "wait 4\n"
                                                    "state\n"
                                                    "tap LevelButton\n"
                                                    "tap BottomBtn3\n"
                                                    "wait 5\n"
                                                    "state\n"
                                                    "key Escape\n"
                                                    "wait 1.02\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 3u);
    // Read from the run instead of written as a number, so the test does not depend on how long
    // the walk to the monster takes.
    const long before = Number(states[0], "timeLeft");
    EXPECT_TRUE(Shows(states[1], "\"window\":\"ShopWindow\"")) << states[1];
    EXPECT_EQ(Number(states[1], "timeLeft"), before) << states[1];
    EXPECT_EQ(Number(states[1], "mobCurrentHP"), Number(states[0], "mobCurrentHP"));
    // Unchanged health on the player's side shows that the monster did not strike during the five
    // seconds.
    EXPECT_EQ(Number(states[1], "playerCurrentHP"), Number(states[0], "playerCurrentHP"));
    EXPECT_TRUE(Shows(states[2], "\"window\":\"\"")) << states[2];
    // One Escape leads straight back to the fight, and the timer goes on from where it stood: 20
    // before the shop would be 20 inside it and 19 here.
    EXPECT_EQ(Number(states[2], "timeLeft"), before - 1) << states[2];
}

}  // namespace
