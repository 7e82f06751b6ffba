/*
 * Checks what the character buys with croogls: levels whose price climbs with each one, and
 * scrolls sold in order. The price rule is tested as a pure function, the purchases on the loaded
 * game scene. A press on a plus either pays and raises the stat, or is refused with a notice or,
 * at higher prices, an offer in crystals that grants the stat last pressed. Purchases share a
 * once-per-frame guard, so tests call NextFrame() between presses that should both count. Stats
 * and croogls live in the saved record, the count of scrolls in the prefs.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "economy/CrystalOffer.h"
#include "economy/PlayerLevels.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "ui/screens/TableWindows.h"
#include "ui/story/ScrollTexts.h"

using namespace krugl;

namespace {

// A level adds a share of the current price, in whole numbers: 22 at level 4 gives 22 + 22 / 3 =
// 29, and 29 at level 5 gives 29 + 29 / 5 = 34.
TEST(LevelPrice, FollowsTheTableFromTheFirstLevel) {
    const struct {
        int level;
        int price;
    } table[] = {{1, 10},  {2, 13},   {3, 17},   {4, 22},   {5, 29},   {6, 34},  {7, 40},   {8, 48},  {9, 57},
                 {10, 68}, {12, 88},  {14, 114}, {15, 130}, {20, 232}, {25, 390}, {30, 625}, {40, 1484}, {50, 3536}};
    // Price and level carry over from row to row, so the levels the table leaves out are computed
    // as well, and an error in one of them shows in the next row.
    int price = 10;
    int level = 1;
    for (const auto& row : table) {
        for (; level < row.level; ++level) price = PlayerLevels::NextLvlPrice(level, price, 1.0f);
        EXPECT_EQ(price, row.price) << "level " << row.level;
    }
}

TEST(LevelPrice, UsesTheOldLevelsDivisorTheCutAndSaturates) {
    // The factor scales only the added share: 100 / 7 is 14, and half of that gives 107. At
    // 2000000000 the sum would pass INT_MAX, so the price stops there.
    const struct {
        int level, price;
        float factor;
        int next;
    } cases[] = {
        {4, 22, 1.0f, 29},   // the last level of divisor 3
        {5, 29, 1.0f, 34},   // the first of divisor 5
        {13, 100, 0.9f, 113},  // 100 + 0.9 × 14 = 112.6
        {13, 100, 0.5f, 107},
        {2, 2, 1.0f, 2},     // below the divisor nothing is added
        {50, 2000000000, 1.0f, INT_MAX},
        {50, INT_MAX, 1.0f, INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerLevels::NextLvlPrice(c.level, c.price, c.factor), c.next)
            << "level " << c.level << ", price " << c.price << ", factor " << c.factor;
}

// A long play never turns the price negative or lowers it.
TEST(LevelPrice, NeverFallsOverAThousandLevels) {
    int price = 10;
    for (int level = 1; level < 1000; ++level) {
        const int next = PlayerLevels::NextLvlPrice(level, price, 1.0f);
        // Equal is allowed because the price reaches INT_MAX before the end and then stays. The
        // assert ends the test at the first fall instead of reporting hundreds of levels.
        ASSERT_GE(next, price) << "level " << level;
        price = next;
    }
    EXPECT_EQ(price, INT_MAX);
}

// The real game scene with a new character: level 1, price 10, vitality
// 2, 18 hit points.
struct PlayerLevelsTest : ::testing::Test {
    BattleKit kit;

    PlayerLevelsTest() { kit.LoadGame(); }

    Data& Record() { return kit.Get<GameManager>().data; }
    PlayerLevels& Levels() { return kit.Get<PlayerLevels>(); }
    Player& Avatar() { return kit.Get<Player>(); }
    SceneObject* Object(const std::string& name) { return kit.scenes->Current()->FindObject(name); }
    bool Shown(const std::string& name) { return Object(name)->active; }
    void NextFrame() { kit.scenes->Frame(1.0f / 60); }
    int ScrollsBought() { return Read(kit.prefs, keys::ScrollsProgress); }
    // Counts over the kit's whole event list, not since the last step, so a test that plays the
    // sound several times expects the sum.
    int Played(const std::string& sound) {
        int times = 0;
        for (const AudioEvent& e : kit.audio.Events()) times += e.name == sound && (e.op == "play" || e.op == "playOnce");
        return times;
    }
    // What the next scene load finds in the save file.
    Data Saved() {
        // Loading drops whatever was not saved. The test goes on in the newly loaded game, and the
        // record is returned as a copy so that it does not depend on that scene.
        kit.LoadGame();
        return Record();
    }
};

TEST_F(PlayerLevelsTest, AVitalityLevelPaysTheOldPriceAddsHitPointsAndIsSaved) {
    // Exactly the first price, so the purchase leaves 0. The next price is 10 + 10 / 3 = 13, and
    // the 18 hit points gain 2.
    Record().croogls = 10;
    const float maxHP = Avatar().playerMaxHP;
    Levels().VitPlus();
    EXPECT_EQ(Record().croogls, 0);
    EXPECT_EQ(Record().playerLvl, 2);
    EXPECT_EQ(Record().vitality, 3);
    EXPECT_EQ(Record().lvlPrice, 13);
    EXPECT_EQ(Record().remainingHP, 20);
    EXPECT_EQ(Avatar().playerMaxHP, maxHP + 2);
    EXPECT_EQ(Avatar().playerCurrentHP, 20);
    EXPECT_EQ(Read(kit.prefs, keys::WhatToBuy), 0);
    EXPECT_EQ(Played("Плюс Параметры"), 1);
    EXPECT_EQ(Object(kCharLevelText)->text->text, "2 уровень");
    const Data saved = Saved();
    EXPECT_EQ(saved.playerLvl, 2);
    EXPECT_EQ(saved.croogls, 0);
    EXPECT_EQ(saved.lvlPrice, 13);
}

TEST_F(PlayerLevelsTest, TheHitPointsOfAVitalityLevelFollowTheDebuffAndTheBonus) {
    // The gain of 2 is cut by the debuff and rounded, and only then doubled by the bonus: 2 × 0.7
    // = 1.4 gives 1, doubled 2. Doubling first would give 2.8 and so 3.
    const struct {
        float debaf;
        int bonus;
        float gain;
    } cases[] = {{0.9f, 0, 2}, {0.7f, 0, 1}, {0.9f, 1, 4}, {0.7f, 1, 2}, {1, 1, 4}};
    for (const auto& c : cases) {
        Record().debaf = c.debaf;
        Record().bonus_hp = c.bonus;
        Record().remainingHP = 10;
        // Vit() grants the level without the press guard, so the rows can run within one frame.
        Levels().Vit();
        EXPECT_EQ(Record().remainingHP, 10 + c.gain) << "debuff " << c.debaf << ", bonus " << c.bonus;
    }
}

TEST_F(PlayerLevelsTest, WithoutHitPointsOnlyVitalityIsNotSold) {
    Record().croogls = 100;
    Record().remainingHP = 0;
    Levels().VitPlus();
    EXPECT_EQ(Record().playerLvl, 1);
    EXPECT_EQ(Record().croogls, 100);
    // In a new frame the press for intelligence is judged by itself, whatever the refused one did
    // to the guard.
    NextFrame();
    Levels().IntPlus();
    EXPECT_EQ(Record().playerLvl, 2);
    EXPECT_EQ(Record().intelligence, 2);
    EXPECT_EQ(Record().croogls, 90);
    EXPECT_EQ(Read(kit.prefs, keys::WhatToBuy), 1);
}

// Two presses land in one frame on a double tap; the next frame's press
// is a press of its own.
TEST_F(PlayerLevelsTest, PurchasesActOncePerFrame) {
    // Enough croogls for every press below, so only the guard can refuse one. It is shared between
    // the stats: VitPlus() is refused after LuckPlus() in the same frame.
    Record().croogls = 1000;
    Levels().LuckPlus();
    Levels().LuckPlus();
    Levels().VitPlus();
    EXPECT_EQ(Record().playerLvl, 2);
    EXPECT_EQ(Record().luck, 2);
    EXPECT_EQ(Record().croogls, 990);
    NextFrame();
    Levels().LuckPlus();
    EXPECT_EQ(Record().luck, 3);
    EXPECT_EQ(Record().croogls, 977);

    NextFrame();
    Levels().ScrollBuy();
    Levels().ScrollBuy();
    EXPECT_EQ(ScrollsBought(), 1);
    EXPECT_EQ(Record().croogls, 927);
}

// From a price of 150 the level is offered for a twenty-fifth of it in
// crystals.
TEST_F(PlayerLevelsTest, TooFewCrooglsChangeNothingAndShowTheNoticeOrTheOffer) {
    // Up to a price of 149 the plain notice appears. The crystal price drops its fraction: 150 /
    // 25 = 6, 174 / 25 = 6.96 gives 6, and 340 / 25 = 13.6 gives 13.
    const struct {
        int lvlPrice, croogls;
        const char* crystals;  // the offer's price, or none
    } cases[] = {{10, 9, nullptr}, {149, 148, nullptr}, {150, 149, "6 кри"}, {174, 0, "6 кри"}, {340, 0, "13 кри"}};
    for (const auto& c : cases) {
        NextFrame();
        // The notice and the offer of the row before are closed, or they would still count as
        // shown.
        Object(kNoCrooglsNotice)->active = false;
        kit.Get<CrystalOffer>().Close();
        Record().lvlPrice = c.lvlPrice;
        Record().croogls = c.croogls;
        // A copy of the whole record, so a change to any compared field by the refused press would
        // show.
        const Data before = Record();
        Levels().IntPlus();
        EXPECT_EQ(Record(), before) << "price " << c.lvlPrice;
        EXPECT_EQ(Shown(kNoCrooglsNotice), c.crystals == nullptr) << "price " << c.lvlPrice;
        EXPECT_EQ(Shown(kCrooglsForCryNotice), c.crystals != nullptr) << "price " << c.lvlPrice;
        if (c.crystals) {
            EXPECT_EQ(Object(kCrooglsForCryPrice)->text->text, c.crystals);
        }
    }
    // One sound for each of the five rows, whether the notice or the offer came up.
    EXPECT_EQ(Played("Уведомление"), 5);
    EXPECT_EQ(Played("Плюс Параметры"), 0);
}

TEST_F(PlayerLevelsTest, TheAcceptedOfferGrantsTheLevelThePlusRecorded) {
    Record().lvlPrice = 340;
    Record().mana = 13;
    Levels().LuckPlus();
    kit.Get<CrystalOffer>().BtnBuyCrooglsForCry();
    EXPECT_EQ(Record().mana, 0);
    EXPECT_EQ(Record().playerLvl, 2);
    EXPECT_EQ(Record().luck, 2);
    EXPECT_EQ(Played("Плюс Параметры"), 1);
    EXPECT_FALSE(Shown(kCrooglsForCryNotice));
    NextFrame();
    Record().mana = 100;
    // This press replaces the recorded choice, so the offer now grants vitality and not luck
    // again. The price went from 340 to 340 + 340 / 3 = 453, and 453 / 25 gives 18 crystals,
    // leaving 82.
    Levels().VitPlus();
    EXPECT_EQ(Object(kCrooglsForCryPrice)->text->text, "18 кри");  // the next price, 453
    kit.Get<CrystalOffer>().BtnBuyCrooglsForCry();
    EXPECT_EQ(Record().vitality, 3);
    EXPECT_EQ(Record().mana, 82);
}

TEST_F(PlayerLevelsTest, TheLevelEventGoesOutAtEveryFifthLevel) {
    // 6 and 51 are no multiples of five and send nothing. 55 is one, but the events end with level
    // 50.
    for (int reached : {5, 6, 10, 50, 51, 55}) {
        // One level below the target, so that Int() lands on it.
        Record().playerLvl = reached - 1;
        Levels().Int();
    }
    AnalyticsParameters sent;
    for (const HeadlessAnalytics::Event& e : kit.analytics.Events())
        if (e.name == "player_lvl") sent.insert(sent.end(), e.parameters.begin(), e.parameters.end());
    EXPECT_EQ(sent, (AnalyticsParameters{{"lvl", "5"}, {"lvl", "10"}, {"lvl", "50"}}));
}

TEST_F(PlayerLevelsTest, StatRewardsAddPointsWithoutALevelAndAreSaved) {
    // From vitality 2 and 1 each in intelligence and luck, ten points give 12, 11 and 11; the
    // extra point takes luck to 12. The hit points stay at 18, unlike with a bought vitality
    // level.
    Levels().AddAllParameters(10);
    Levels().AddLuck(1);
    EXPECT_EQ(Record().playerLvl, 1);
    EXPECT_EQ(Record().lvlPrice, 10);
    EXPECT_EQ(Record().remainingHP, 18);
    const Data saved = Saved();
    EXPECT_EQ(saved.vitality, 12);
    EXPECT_EQ(saved.intelligence, 11);
    EXPECT_EQ(saved.luck, 12);
    // Five points would overflow from here; the stat stops at INT_MAX.
    Record().vitality = INT_MAX - 1;
    Levels().AddVit(5);
    EXPECT_EQ(Record().vitality, INT_MAX);
}

TEST_F(PlayerLevelsTest, AScrollCostsFiftyAndOpensToBeReadAgain) {
    Record().croogls = 49;
    Levels().ScrollBuy();
    EXPECT_EQ(Record().croogls, 49);
    EXPECT_EQ(ScrollsBought(), 0);
    EXPECT_TRUE(Shown(kNoCrooglsNotice));

    NextFrame();
    Record().croogls = 50;
    Levels().ScrollBuy();
    EXPECT_EQ(Record().croogls, 0);
    EXPECT_EQ(ScrollsBought(), 1);
    EXPECT_EQ(Played("Покупка Свитков"), 1);
    EXPECT_TRUE(Shown(kScrollPage));
    EXPECT_EQ(Object(kScrollPageTitle)->text->text, kScrollTexts[0].title);
    EXPECT_FALSE(Object(ScrollBuyBtnName(0))->active);
    EXPECT_TRUE(Object(ScrollReadBtnName(0))->active);
    EXPECT_TRUE(Object(ScrollBuyBtnName(1))->button->interactable);
    // Saved() loads the game again, so the checks after this line see a fresh start.
    EXPECT_EQ(Saved().croogls, 0);

    // After a restart: bought and readable, the next one for sale.
    EXPECT_TRUE(Object(ScrollReadBtnName(0))->active);
    EXPECT_FALSE(Object(ScrollBuyBtnName(0))->active);
    EXPECT_FALSE(Object(ScrollReadBtnName(1))->active);
    EXPECT_FALSE(Shown(kScrollPage));
    Levels().ReadScroll(1);  // not bought
    EXPECT_FALSE(Shown(kScrollPage));
    Levels().ReadScroll(0);
    EXPECT_TRUE(Shown(kScrollPage));
    EXPECT_EQ(Object(kScrollPageText)->text->text, kScrollTexts[0].text);
}

// The last scroll bought, or a count stored past the list: the window
// shows every scroll as read and a press that still arrives buys nothing.
TEST_F(PlayerLevelsTest, NoScrollIsSoldPastTheLast) {
    for (int stored : {kScrollCount, kScrollCount + 1, 1000000}) {
        kit.prefs.SetInt("scrollsProgress", stored);
        kit.LoadGame();
        // Ten times the price of a scroll, so a refusal cannot come from a lack of croogls.
        Record().croogls = 500;
        for (int i = 0; i < kScrollCount; ++i) {
            EXPECT_FALSE(Object(ScrollBuyBtnName(i))->active) << stored << ", scroll " << i;
            EXPECT_TRUE(Object(ScrollReadBtnName(i))->active) << stored << ", scroll " << i;
        }
        Levels().ScrollBuy();
        EXPECT_EQ(Record().croogls, 500) << stored;
        // The stored count is left as it was, even when it lies past the list.
        EXPECT_EQ(ScrollsBought(), stored);
        EXPECT_EQ(Played("Покупка Свитков"), 0);
    }
}

TEST_F(PlayerLevelsTest, ANegativeStoredCountSellsTheFirstScroll) {
    kit.prefs.SetInt("scrollsProgress", -3);
    kit.LoadGame();
    Record().croogls = 50;
    EXPECT_TRUE(Object(ScrollBuyBtnName(0))->button->interactable);
    Levels().ScrollBuy();
    // The purchase counts from 0 and not from the stored -3, so the new count is 1.
    EXPECT_EQ(ScrollsBought(), 1);
    EXPECT_EQ(Record().croogls, 0);
}

}  // namespace
