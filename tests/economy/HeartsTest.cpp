/*
 * Checks the timed debuff a death brings: how far it steps, how long it lasts, and how the clock,
 * a restart or crystals lift it, along with the continue offer, the heart refill and the hit
 * points text. Two tests call pure functions; the others drive the game scene through one fixture.
 * A death writes its time and an ended flag to the prefs and steps the debuff in the saved record.
 * Time passes only when a test advances the kit's clock, and the timer takes that up on the next
 * Frame() or scene load. Settings a death depends on must therefore stand before Die(), and record
 * changes must be saved before Restart().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "economy/HeartsTimer.h"
#include "engine/Scene.h"
#include "game/GameScene.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/UIManager.h"
#include "ui/screens/TableWindows.h"

using namespace krugl;

namespace {

// The rows stand in pairs on both sides of a step: level 14 still waits 300000 ms and level 15
// waits 600000. Level 200 has the same time as 45, so the growth ends there.
TEST(HeartsTimerDuration, GrowsEveryTenLevelsFromFifteen) {
    const struct {
        int level;
        float ms;
    } cases[] = {{1, 300000}, {14, 300000}, {15, 600000}, {24, 600000}, {25, 900000},
                 {34, 900000}, {35, 1200000}, {44, 1200000}, {45, 1500000}, {200, 1500000}};
    // Exact comparison is fine here, as a float holds whole numbers of this size without rounding.
    for (const auto& c : cases) EXPECT_EQ(HeartsTimer::DurationMs(c.level), c.ms) << "level " << c.level;
}

TEST(HeartsTimerCountdown, RoundsTheWholeTimeBeforeSplittingIt) {
    // Rounding comes first, so 59.6 becomes 60 and reads 01:00, never 00:60. Halves go to the even
    // second: 59.5 gives 60, but 58.5 gives 58. Time below zero shows as 00:00, and minutes run on
    // past the hour, with 6000 s as 100:00.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{299.6f, "05:00"}, {299.4f, "04:59"}, {59.5f, "01:00"}, {58.5f, "00:58"}, {59.6f, "01:00"},
                 {61, "01:01"},     {0.4f, "00:00"},   {0, "00:00"},     {-2, "00:00"},    {6000, "100:00"}};
    for (const auto& c : cases) EXPECT_EQ(HeartsTimer::Countdown(c.seconds), c.text) << c.seconds << " s";
}

// The real game scene.
struct HeartsTest : ::testing::Test {
    BattleKit kit;

    HeartsTest() { Restart(); }

    // The objects are looked up on every call instead of being kept, because Restart() loads the
    // scene anew and a reference taken earlier may belong to the old one.
    GameManager& Game() { return kit.Get<GameManager>(); }
    HeartsTimer& Timer() { return kit.Get<HeartsTimer>(); }
    UIManager& Ui() { return kit.Get<UIManager>(); }
    Player& Avatar() { return kit.Get<Player>(); }
    Data& Record() { return Game().data; }
    Prefs& Store() { return kit.prefs; }

    // A new scene load, started but not yet run for a frame.
    void Restart() { kit.scenes->Load(kGameSceneName); }

    void Frame() { kit.scenes->Frame(1.0f / 60); }
    // Difficulty and flag are written before StartHeartsTimer(), which steps the debuff by that
    // difficulty. The step is done when Die() returns, with no frame needed.
    void Die(int difficulty = 0) {
        kit.Get<GameSettings>().difLvl = difficulty;
        Write(Store(), keys::DebafApplied, 1);
        Timer().StartHeartsTimer();
    }
    // Saves the record and starts the game again at a player level.
    void RestartAtLevel(int level) {
        // The load takes the record from the save, so the level must be saved before Restart() or
        // it would be lost. Save() writes the rest of the record too, including a debuff the
        // caller has just reset.
        Record().playerLvl = level;
        kit.Get<SaveManager>().Save();
        Restart();
    }
    std::string Ended() { return Read(Store(), keys::DidTimerEnded); }
    bool OffersShown() { return Timer().BuyHeartsBtns[0]->active && Timer().BuyHeartsBtns[1]->active; }
    bool NoCrystalsTold() { return kit.scenes->Current()->FindObject(kNoMannaNotice)->active; }
    // The record, the stored flag and the running timer must agree; one of them lagging behind
    // makes this false.
    bool Lifted() { return Record().debaf == 1 && Ended() == "yes" && !Timer().heartsTimerActive; }
};

TEST_F(HeartsTest, EachDeathStepsTheDebuffByTheBattlesDifficultyDownToItsFloor) {
    // Difficulty 0 goes down by 0.05 to 0.75 and difficulty 1 by 0.1 to 0.7. Difficulty 2 takes a
    // record without a debuff straight to 0.8, then goes by 0.1 to 0.5. The value 7 starts off
    // like 2.
    const struct {
        int difficulty;
        std::vector<float> values;
    } cases[] = {{0, {0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.75f}},
                 {1, {0.9f, 0.8f, 0.7f, 0.7f}},
                 {2, {0.8f, 0.7f, 0.6f, 0.5f, 0.5f}},
                 {7, {0.8f, 0.7f}}};
    for (const auto& c : cases) {
        // One scene serves all the rows, so the debuff of the row before has to be cleared.
        Record().debaf = 1;
        float previous = 1;
        for (std::size_t death = 0; death < c.values.size(); ++death) {
            Die(c.difficulty);
            SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + ", death " + std::to_string(death + 1));
            EXPECT_FLOAT_EQ(Record().debaf, c.values[death]);
            // A repeated table value means the floor was reached. The float comparison above
            // allows a tiny difference, so this one compares exactly with the death before to
            // catch a slow drift.
            if (death > 0 && c.values[death] == c.values[death - 1]) {
                EXPECT_EQ(Record().debaf, previous);  // the floor holds exactly
            }
            previous = Record().debaf;
        }
    }
}

TEST_F(HeartsTest, AHardDeathAfterEasyOnesStepsFromWhereTheDebuffIs) {
    for (int i = 0; i < 3; ++i) Die(0);
    EXPECT_FLOAT_EQ(Record().debaf, 0.85f);
    // From 0.85 the hard death takes 0.1 and gives 0.75; the 0.8 it gives as a first death applies
    // only to a record without a debuff.
    Die(2);
    EXPECT_FLOAT_EQ(Record().debaf, 0.75f);
}

TEST_F(HeartsTest, ADeathStoresItsTimeAndShowsTheOffers) {
    Die();
    // The death time is stored as the clock's UTC ticks in decimal text.
    EXPECT_EQ(Read(Store(), keys::LastTimePlayerSlayed), std::to_string(kit.clock.UtcTicks()));
    EXPECT_EQ(Ended(), "no");
    EXPECT_TRUE(Timer().heartsTimerActive);
    EXPECT_TRUE(OffersShown());
    EXPECT_FALSE(Timer().SepLineEnd->active);
    Restart();  // the stepped debuff was saved
    EXPECT_FLOAT_EQ(Record().debaf, 0.95f);
    EXPECT_TRUE(Timer().heartsTimerActive);
}

TEST_F(HeartsTest, TheCountdownLiftsTheDebuffOnTheFirstFrameAfterItsTime) {
    // Each level is tried one second before and one second after its time: 600 s at level 20, 300
    // s at 14 and 1500 s at 45.
    const struct {
        int level;
        double secondsAfterDeath;
        bool lifted;
    } cases[] = {{20, 599, false}, {20, 601, true}, {14, 299, false}, {14, 301, true}, {45, 1499, false}, {45, 1501, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.secondsAfterDeath) + " s");
        // This reset must come before the restart, which saves it; otherwise the debuff of the
        // previous row would be loaded again.
        Record().debaf = 1;
        RestartAtLevel(c.level);
        Die();
        kit.clock.AdvanceSeconds(c.secondsAfterDeath);
        Frame();
        EXPECT_EQ(Lifted(), c.lifted);
        EXPECT_EQ(OffersShown(), !c.lifted);
        // After the lift the wait is back at its full value, ready for the next death. Before it,
        // the time left is the duration less the time run: at level 20 after 599 s, 600 - 599 = 1.
        if (c.lifted)
            EXPECT_EQ(Timer().msToWait, Timer().staticMsToWait);
        else
            EXPECT_FLOAT_EQ(Timer().secondsLeft, HeartsTimer::DurationMs(c.level) / 1000 - float(c.secondsAfterDeath));
    }
}

TEST_F(HeartsTest, TheLiftIsSavedWithTheRecord) {
    RestartAtLevel(20);
    Die();
    kit.clock.AdvanceSeconds(601);
    Frame();
    ASSERT_TRUE(Lifted());
    kit.clock.AdvanceSeconds(-601);  // back at the death: only the saved record can say it is over
    Restart();
    EXPECT_EQ(Record().debaf, 1);
    EXPECT_FALSE(Timer().heartsTimerActive);
}

TEST_F(HeartsTest, AnUnreadableDeathTimeCountsAsTheMomentItWasRead) {
    // A sign, a blank or a trailing letter makes the text unreadable even where digits are
    // present. The last two are digits only and are still refused; the longer one does not fit in
    // 64 bits.
    const char* texts[] = {"", "abc", "12x", "-5", "+5", " 5", "5 ", "99999999999999999999999", "3155378976000000000"};
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("stored \"") + text + "\"");
        Record().debaf = 1;
        RestartAtLevel(20);
        Die();
        // An hour is well past the 600 s of level 20, so a text taken for an old time would lift
        // the debuff at the restart.
        kit.clock.AdvanceSeconds(3600);
        // Written after Die(), which stores a time of its own.
        Write(Store(), keys::LastTimePlayerSlayed, text);
        // With the log emptied here, the error found below can only come from this restart.
        kit.log.Clear();
        Restart();
        EXPECT_TRUE(Timer().heartsTimerActive);
        EXPECT_FLOAT_EQ(Record().debaf, 0.95f);
        EXPECT_EQ(Read(Store(), keys::LastTimePlayerSlayed), std::to_string(kit.clock.UtcTicks()));
        ASSERT_FALSE(kit.log.Lines().empty());
        EXPECT_EQ(kit.log.Lines().back().level, LogLevel::Error);
        // The countdown starts at the restart, so 599 s later it still runs, and 2 s more take it
        // past 600.
        kit.clock.AdvanceSeconds(599);
        Frame();
        EXPECT_FALSE(Lifted());
        kit.clock.AdvanceSeconds(2);
        Frame();
        EXPECT_TRUE(Lifted());
    }
}

TEST_F(HeartsTest, AStartUpLiftsADebuffWhoseTimeRanOutWhileTheGameWasClosed) {
    // Level 20 waits 600 s, so 660 s closed is past the end and 540 s is within it.
    const struct {
        const char* ended;
        float debaf;
        bool deathStored;
        double secondsClosed;
        bool lifted;
    } cases[] = {
        {"no", 0.95f, true, 660, true},
        {"no", 0.95f, true, 540, false},
        {"yes", 0.9f, true, 660, true},  // the end was marked, the record kept its debuff
        {"no", 0.9f, false, 660, false},  // no death time: it counts from now
        {"no", 0.0f, true, 0, true},      // a debuff of 0 means none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ended) + ", debaf " + std::to_string(c.debaf) + ", " + std::to_string(c.secondsClosed) + " s");
        // The closed game is set up by hand and not through Die(), so that the flag and the record
        // can disagree, as they do in the third row.
        Record().debaf = c.debaf;
        Record().playerLvl = 20;
        kit.Get<SaveManager>().Save();
        Write(Store(), keys::DidTimerEnded, c.ended);
        Write(Store(), keys::LastTimePlayerSlayed, std::to_string(kit.clock.UtcTicks()));
        if (!c.deathStored) Store().DeleteKey(keys::LastTimePlayerSlayed.name);
        kit.clock.AdvanceSeconds(c.secondsClosed);
        Restart();
        // No frame has run since the load, so the lift must have happened during start-up.
        EXPECT_EQ(Lifted(), c.lifted);
        EXPECT_EQ(Timer().heartsTimerActive, !c.lifted);
        if (c.lifted) {
            // The avatar counts its maximum with the lifted debuff.
            EXPECT_EQ(Avatar().playerMaxHP, Avatar().playerMaxHPNoDebaf);
        } else {
            EXPECT_EQ(Record().debaf, c.debaf);
        }
    }
}

TEST_F(HeartsTest, TheCountdownShowsWhileTheMenuOrTheEndWindowIsOpen) {
    Die();  // level 1: 5 minutes
    Ui().windowActive[0] = true;
    // 299.6 s are left, which round to 300 and show 05:00.
    kit.clock.AdvanceSeconds(0.4);
    Frame();
    EXPECT_EQ(Timer().timerMenuWin->text->text, "05:00");
    EXPECT_EQ(Timer().timerEndWin->text->text, "05:00");
    Ui().windowActive[0] = false;
    Ui().endWindow = true;
    // 60.4 s have run by now; the 239.6 left round to 240, so 04:00.
    kit.clock.AdvanceSeconds(60);
    Frame();
    EXPECT_EQ(Timer().timerMenuWin->text->text, "04:00");
    Ui().endWindow = false;
    // With both windows closed the text is not refreshed and keeps its last value, though another
    // 30 s have passed.
    kit.clock.AdvanceSeconds(30);
    Frame();
    EXPECT_EQ(Timer().timerMenuWin->text->text, "04:00");
    // 390.4 s is past the five minutes. The end clears both texts even while no window is open.
    kit.clock.AdvanceSeconds(300);
    Frame();
    EXPECT_EQ(Timer().timerMenuWin->text->text, "");
    EXPECT_EQ(Timer().timerEndWin->text->text, "");
}

TEST_F(HeartsTest, CrystalsLiftTheDebuffAtOnceAndOnlyWhenThereIsOne) {
    // The lift costs 10 crystals: 9 are refused with the notice, and 10 leave 0. Without a debuff
    // nothing is paid and no notice appears, even with 30.
    const struct {
        int mana;
        bool debuffed;
        int manaAfter;
        bool lifted;
        bool notice;
    } cases[] = {{9, true, 9, false, true}, {10, true, 0, true, false}, {30, false, 30, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mana) + " crystals" + (c.debuffed ? ", debuffed" : ""));
        Record().debaf = 1;
        Frame();
        Record().mana = c.mana;
        if (c.debuffed) Die();
        const float debafBefore = Record().debaf;
        // The first row leaves the notice open, so it is closed before the purchase under test.
        Ui().CloseNotificationNoManna();
        Game().HeartsBuyMana();
        EXPECT_EQ(Record().mana, c.manaAfter);
        EXPECT_EQ(NoCrystalsTold(), c.notice);
        if (c.lifted) {
            EXPECT_EQ(Ui().manaInGameText->text->text, std::to_string(c.manaAfter));
            EXPECT_EQ(Record().debaf, 1);
            EXPECT_EQ(Avatar().playerMaxHP, Avatar().playerMaxHPNoDebaf);
            EXPECT_EQ(Avatar().playerCurrentHP, Avatar().playerMaxHP);
            // The purchase changes the record and the hit points at once; the timer's side is
            // checked after a frame has run.
            Frame();
            EXPECT_TRUE(Lifted());
            EXPECT_FALSE(OffersShown());
        } else {
            EXPECT_EQ(Record().debaf, debafBefore);
        }
    }
}

TEST_F(HeartsTest, TwoDebuffPurchasesInOneFramePayOnce) {
    // 25 crystals would pay twice, so the second press is not refused for lack of them; paying
    // twice would leave 5.
    Record().mana = 25;
    Die();
    Game().HeartsBuyMana();
    Game().HeartsBuyMana();
    EXPECT_EQ(Record().mana, 15);
}

// A debuff advert rewarded after the countdown had ended must not shorten
// the next death's countdown.
TEST_F(HeartsTest, ALateLiftDoesNotShortenTheNextCountdown) {
    RestartAtLevel(20);
    Die();
    kit.clock.AdvanceSeconds(601);
    Frame();
    ASSERT_TRUE(Lifted());
    // The countdown is already over here, so this lift finds nothing to do and must leave nothing
    // behind that the frame after the next death would act on.
    Game().DebafReset();
    Die();
    kit.clock.AdvanceSeconds(1);
    Frame();
    EXPECT_FALSE(Lifted());
    EXPECT_FLOAT_EQ(Timer().secondsLeft, 599);
}

TEST_F(HeartsTest, AContinueIsSoldOncePerOfferAndOnlyForEnoughCrystals) {
    // One crystal short of the price of 20.
    Record().mana = 19;
    Record().hearts = 0;
    Die();
    Ui().ChanceToContinueAfterDeath();
    Game().BuyGameContinue(20);
    EXPECT_EQ(Record().mana, 19);
    EXPECT_TRUE(NoCrystalsTold());
    EXPECT_FALSE(kit.scenes->Current()->FindObject(kGoToShopButton)->active) << "no way to the shop from the offer";
    EXPECT_TRUE(Ui().windowActive[UIManager::kContinueChance]);

    Record().mana = 50;
    // The first purchase closes the offer, and that stops the second: the 30 crystals left would
    // be enough for it.
    Game().BuyGameContinue(20);
    Game().BuyGameContinue(20);
    EXPECT_EQ(Record().mana, 30);
    EXPECT_EQ(Ui().manaInGameText->text->text, "30");
    EXPECT_EQ(Record().hearts, 3);
    EXPECT_FALSE(Ui().windowActive[UIManager::kContinueChance]);

    Game().BuyGameContinue(20);  // no offer open
    EXPECT_EQ(Record().mana, 30);
}

TEST_F(HeartsTest, RefillingTheHeartsOpensRetryAndTheNextStageAfterAGoodScore) {
    // A score of 80 is the least that opens the next stage. With game type 1 even 100 does not
    // open it.
    const struct {
        int gameType;
        int score;
        bool nextUsable;
    } cases[] = {{0, 80, true}, {0, 79, false}, {1, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("game type " + std::to_string(c.gameType) + ", score " + std::to_string(c.score));
        Restart();
        GameSettings& settings = kit.Get<GameSettings>();
        settings.gameType = c.gameType;
        settings.difLvl = 1;
        settings.stageNumber = 3;
        // The score is stored under the same difficulty and stage as set above, 1 and 3.
        Write(Store(), keys::StageScore(1, 3), c.score);
        Record().hearts = 0;
        Record().croogls = 123;
        // Icons and buttons start in the wrong state on purpose, so the checks below pass only if
        // HeartsActivating() sets them.
        for (SceneObject* icon : Ui().heartIcons) icon->sprite->image = "lost";
        for (SceneObject* button : {Ui().again, Ui().goNext}) button->button->interactable = false;
        Game().HeartsActivating();
        EXPECT_EQ(Record().hearts, 3);
        EXPECT_TRUE(Ui().again->button->interactable);
        EXPECT_EQ(Ui().goNext->button->interactable, c.nextUsable);
        EXPECT_EQ(Ui().crooglsInMenuText->text->text, "123 кругла");
        for (SceneObject* icon : Ui().heartIcons) EXPECT_EQ(icon->sprite->image, "icon_heart.svg");
    }
}

TEST_F(HeartsTest, TheEndWindowShowsTheDebuffedMaximum) {
    // The debuffed maximum is the one without debuff times the debuff, rounded with halves to
    // even. A death just before fills the hit points to that maximum, so 10 becomes 22; otherwise
    // they stay as they are. Without a debuff the text still shows the maximum held before the
    // call, 57, and only afterwards is the avatar's set to 60.
    const struct {
        float debaf;
        int justDied;
        float remaining, noDebaf, maxHP;
        const char* text;
        float remainingAfter, maxAfter;
    } cases[] = {
        {1, 0, 52.5f, 60, 57, "52.5 / 57 ед здоровья", 52.5f, 60},
        {1, 0, 7.125f, 60, 60, "7.125 / 60 ед здоровья", 7.125f, 60},
        {0.9f, 1, 10, 24, 24, "22 / 22 ед здоровья", 22, 22},      // 21.6 rounds to 22
        {0.9f, 0, 15.5f, 24, 30, "15.5 / 22 ед здоровья", 15.5f, 22},
        {0.9f, 0, 13, 25, 30, "13 / 22 ед здоровья", 13, 22},      // 22.5 rounds to the even 22
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Record().debaf = c.debaf;
        Record().remainingHP = c.remaining;
        Write(Store(), keys::DebafApplied, c.justDied);
        Avatar().playerMaxHPNoDebaf = c.noDebaf;
        Avatar().playerMaxHP = c.maxHP;
        Game().UpdateWindowsHP();
        EXPECT_EQ(Ui().playerHPWinDefeatText->text->text, c.text);
        EXPECT_EQ(Record().remainingHP, c.remainingAfter);
        EXPECT_EQ(Avatar().playerMaxHP, c.maxAfter);
    }
}

// Too few crystals to lift the debuff from the menu: the notice says so
// and its first button leads to the shop.
TEST_F(HeartsTest, TooFewCrystalsAreToldWithTheWayToTheShop) {
    Record().mana = 9;
    Die();
    Ui().ShowOrCloseMenuWindow();
    // From the menu the notice offers the shop button. The same refusal from a continue offer, or
    // with the shop already open, comes without it.
    Game().HeartsBuyMana();
    ASSERT_TRUE(NoCrystalsTold());
    Scene& scene = *kit.scenes->Current();
    ASSERT_TRUE(scene.FindObject(kGoToShopButton)->active);
    ASSERT_TRUE(scene.PressAction("UIManager.NoMannaGoToShop"));
    EXPECT_FALSE(NoCrystalsTold());
    EXPECT_TRUE(Ui().windowActive[UIManager::kShop]);
    Game().HeartsBuyMana();
    EXPECT_TRUE(NoCrystalsTold());
    EXPECT_FALSE(scene.FindObject(kGoToShopButton)->active) << "the shop is open already";
}

}  // namespace
