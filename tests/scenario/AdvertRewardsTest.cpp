/*
 * Checks what adverts give: a bonus offered during a boss fight, and relief from the weakness
 * after a death. The boss tests prepare a save file, then steer a live DriverSession command by
 * command, because each answer decides whether to go on. The death test needs no such decisions
 * and hands RunDriver a finished script. ReachStageTwo must come before the session is opened,
 * since it rewrites the record that the game loads at its start.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "state/SaveFormat.h"
#include "support/TempDir.h"

namespace {

bool Shown(DriverSession& game, const std::string& object) {
    return Shows(game.Send("look " + object), "\"shown\":true");
}

// A player who has reached stage 2 and passed the first two stages, on
// the menu of a later launch: stage 0 then has a boss.
void ReachStageTwo(const TempDir& dir) {
    // This run has to finish first: it creates the Game.dat that is edited below and stores the
    // preference.
    ASSERT_EQ(RunDriver(dir.Path(), kStorySeen + "setpref firstTwoLvlsWasPased int 1\n").exitCode, 0);
    const std::string file = dir.Path() + "/data/Game.dat";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    krugl::DecodeResult record = krugl::DecodeData(bytes, krugl::Data{});
    ASSERT_TRUE(record.complete()) << record.error;
    record.data.latestStage = 2;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a game can start on it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << krugl::EncodeData(record.data);
}

// Stage 0 with seed 7: right answers up to the boss, until it offers its
// advert bonus (croogls).
std::string FightToTheOffer(DriverSession& game) {
    game.Send("press UIManager.ShowOrCloseCampain");
    game.Send("press LvlSelect.SelectLvl(0)");
    game.Send("wait 4");
    // The offer is looked for before each answer, so the loop stops with the offer still open. The
    // limit of 60 ends a fight in which it never comes; the caller then fails on its own check and
    // prints the state.
    for (int answer = 0; answer < 60 && !Shown(game, "AdLoot"); ++answer) {
        game.Send("answer right");
        game.Send("wait 1");
    }
    return game.Send("state");
}

TEST(AdvertRewards, TheBossOfferPausesTheTimerWhileItsAdvertShowsThenPaysWithTwoSecondsMore) {
    TempDir dir;
    ReachStageTwo(dir);
    DriverSession game(dir.Path());
    const std::string before = FightToTheOffer(game);
    ASSERT_TRUE(Shown(game, "AdLoot")) << before;
    // The comma in the pattern keeps 1 from matching a longer number such as 10.
    EXPECT_TRUE(Shows(before, "\"mobClass\":1,")) << before;
    EXPECT_TRUE(Shows(game.Send("look AdLootText"), "\"text\":\"+ Круглы\""));
    EXPECT_TRUE(Shows(game.Send("look AdLootElement"), "\"image\":\"icon_croogl.svg\""));

    ASSERT_EQ(game.Send("tap AdLootButton"), "ok");
    // Asked before another frame runs, while the advert is still showing; the single frame after
    // it is enough for the reward and for the pause to end.
    const std::string showing = game.Send("state");
    EXPECT_TRUE(Shows(showing, "\"gameSessionPaused\":true")) << showing;
    game.Send("frames 1");
    const std::string paid = game.Send("state");
    const long gained = Number(paid, "croogls") - Number(before, "croogls");
    EXPECT_GE(gained, 80) << paid;
    EXPECT_LE(gained, 240) << paid;
    // The timer ends up above its normal limit: with a maxTimeLeft of 10 it would have to read 12.
    EXPECT_EQ(Number(paid, "timeLeft"), Number(paid, "maxTimeLeft") + 2) << paid;
    EXPECT_TRUE(Shows(paid, "\"gameSessionPaused\":false")) << paid;
    EXPECT_FALSE(Shown(game, "AdLoot"));
    game.Send("wait 2");
    // The pattern stops inside the word because its Russian ending changes with the number.
    EXPECT_TRUE(Shows(game.Send("look RewardNoticeText"), "\"text\":\"+ " + std::to_string(gained) + " кругл"));
}

TEST(AdvertRewards, ABossOfferNotTakenGoesWithItsBoss) {
    TempDir dir;
    ReachStageTwo(dir);
    DriverSession game(dir.Path());
    const std::string offered = FightToTheOffer(game);
    ASSERT_TRUE(Shown(game, "AdLoot")) << offered;
    const long boss = Number(offered, "setMobClass");
    std::string state = offered;
    // A changed setMobClass is the sign that the next monster has come. At most 30 answers are
    // given, so a boss that stays cannot hang the test.
    for (int answer = 0; answer < 30 && Number(state, "setMobClass") == boss; ++answer) {
        game.Send("answer right");
        game.Send("wait 1");
        state = game.Send("state");
    }
    // Without this check a hidden offer would prove nothing, as the boss might still be there.
    ASSERT_NE(Number(state, "setMobClass"), boss) << state;
    EXPECT_FALSE(Shown(game, "AdLoot"));
    // Looks once more after a pause, so an offer that reappears late is caught too.
    game.Send("wait 3");
    EXPECT_FALSE(Shown(game, "AdLoot"));
}

// A death on easy at level 1 (seed 7); from the menu one advert closed
// early leaves the weakness, one watched to its end lifts it.
TEST(AdvertRewards, AnAdvertFromTheMenuLiftsTheDeathsWeakness) {
    TempDir dir;
    // The same button is tapped twice, first with adverts set to fail and then to complete, and a
    // `state` after each tap gives the two answers compared below.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + "setpref PlayerDeathsCount int 1\nwait 4\n" +
                                                    Repeat("answer wrong\nwait 1\n", 13) +
                                                    "wait 6\n"
                                                    "press UIManager.ShowOrCloseMenuWindow\n"
                                                    "frames 30\n"
                                                    "look DebafAdButtonMenu\n"
                                                    "ads fail\n"
                                                    "tap DebafAdButtonMenu\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "clock +46\n"
                                                    "ads complete\n"
                                                    "tap DebafAdButtonMenu\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "look BuyHeartsBtn1\n"
                                                    "events\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"DebafAdButtonMenu\""), "\"pressable\":true"));
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(Shows(states[0], "\"window\":\"MenuWindow\"")) << states[0];
    // The weakness is a factor: 0.95 after the advert closed early, back to 1 after the one
    // watched to its end. The hearts timer stops along with it.
    EXPECT_TRUE(Shows(states[0], "\"debaf\":0.95")) << states[0];
    EXPECT_TRUE(Shows(states[0], "\"heartsTimerActive\":true")) << states[0];
    EXPECT_TRUE(Shows(states[1], "\"debaf\":1,")) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"heartsTimerActive\":false")) << states[1];
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"BuyHeartsBtn1\""), "\"shown\":false"));
    // `events` is the script's last command, so its answer is the last line of the run.
    EXPECT_TRUE(Shows(run.lines.back(), "ads_debaf_reset")) << run.lines.back();
}

}  // namespace
