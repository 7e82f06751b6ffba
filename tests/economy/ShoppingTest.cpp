/*
 * Checks what crystals and croogls buy in the bonus window and the inventory, using the loaded
 * game scene. A test puts amounts and owned bonuses straight into the record, calls a button
 * handler of Shopping, and compares the record, the visible rows and the sounds played. Handlers
 * sell at most once per frame, so tests that buy repeatedly run a frame in between. Saved loads
 * the scene again and so shows what a purchase wrote to the save file, as opposed to what only
 * stands in memory.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "economy/CrystalOffer.h"
#include "economy/Shopping.h"
#include "engine/Scene.h"
#include "ui/UIManager.h"
#include "ui/screens/BonusWindow.h"
#include "ui/screens/InventoryWindow.h"
#include "ui/screens/TableWindows.h"
#include "ui/widgets/WindowFrame.h"

using namespace krugl;

namespace {

// The real game scene with a new character: no bonus, bonus level 1.
struct ShoppingTest : ::testing::Test {
    BattleKit kit;

    ShoppingTest() { kit.LoadGame(); }

    Data& Record() { return kit.Get<GameManager>().data; }
    Shopping& Shop() { return kit.Get<Shopping>(); }
    SceneObject* Object(const std::string& name) { return kit.scenes->Current()->FindObject(name); }
    bool Shown(const std::string& name) { return Object(name)->active; }
    const std::string& Text(const std::string& name) { return Object(name)->text->text; }
    void NextFrame() { kit.scenes->Frame(1.0f / 60); }
    // Counts both ways of starting a sound; each match adds a bool as 0 or 1.
    int Played(const std::string& sound) {
        int times = 0;
        for (const AudioEvent& e : kit.audio.Events()) times += e.name == sound && (e.op == "play" || e.op == "playOnce");
        return times;
    }
    // A refused purchase's notice, closed again for the next one.
    bool ToldNoCrystals() {
        // The state is read before the notice is hidden, because hiding it first would always
        // report false.
        const bool told = Shown(kNoMannaNotice);
        Object(kNoMannaNotice)->active = false;
        return told;
    }
    // Replaces the scene, so values a test put into the record without a save are lost. It returns
    // a copy that stays valid through later loads.
    Data Saved() {
        kit.LoadGame();
        return Record();
    }
};

// An upgrade costs a thousand croogls per bonus level; too few croogls
// offer it for a twenty-fifth of that in crystals.
TEST_F(ShoppingTest, TheUpgradeCostsAThousandPerLevelOrItsCrystalOffer) {
    // At least one bonus must be owned, or no upgrade is sold or offered.
    Record().bonus_dmg = 1;
    const struct {
        int level, croogls;
        int offered;  // the offer's crystals, or 0 when bought
    } cases[] = {{1, 1000, 0}, {1, 999, 40}, {2, 2000, 0}, {2, 1999, 80}, {7, 6999, 280}};
    for (const auto& c : cases) {
        // A new frame lets the next press count, and closing the offer keeps an earlier case from
        // looking like an offer of this one. At level 7 the price is 7000, so 6999 croogls lead to
        // an offer of 7000 / 25 = 280 crystals.
        NextFrame();
        kit.Get<CrystalOffer>().Close();
        Record().bonusUpCount = c.level;
        Record().croogls = c.croogls;
        Shop().BtnBuyBonusUp();
        const bool offered = kit.Get<CrystalOffer>().IsOpen();
        ASSERT_EQ(offered, c.offered != 0) << "level " << c.level << ", " << c.croogls << " croogls";
        if (offered) {
            EXPECT_EQ(kit.Get<CrystalOffer>().Current()->what, CrystalOffer::kBonusUp);
            EXPECT_EQ(kit.Get<CrystalOffer>().Current()->crystals, c.offered);
            EXPECT_EQ(Text(kCrooglsForCryPrice), std::to_string(c.offered) + " кри");
        }
        EXPECT_EQ(Record().croogls, offered ? c.croogls : 0) << "level " << c.level;
        EXPECT_EQ(Record().bonusUpCount, offered ? c.level : c.level + 1) << "level " << c.level;
    }
    // The last upgrade sold was the third case, from level 2 to 3. The levels set by hand for the
    // two cases after it were never saved, so the reload finds 3.
    EXPECT_EQ(Saved().bonusUpCount, 3);
}

// The caller passes the crystal price, and one crystal too few changes nothing. The refused press
// does not use up the frame: the second call succeeds without a NextFrame between them. The sound
// count of 1 shows that the refusal stays silent.
TEST_F(ShoppingTest, TheAcceptedOfferChargesItsCrystalsAndUpgrades) {
    Record().bonus_hp = 1;
    Record().mana = 39;
    Shop().BtnBuyBonusUpForCry(40);
    EXPECT_TRUE(ToldNoCrystals());
    EXPECT_EQ(Record().mana, 39);
    EXPECT_EQ(Record().bonusUpCount, 1);
    Record().mana = 40;
    Shop().BtnBuyBonusUpForCry(40);
    EXPECT_FALSE(ToldNoCrystals());
    EXPECT_EQ(Record().mana, 0);
    EXPECT_EQ(Record().bonusUpCount, 2);
    EXPECT_EQ(Text(CaptionName(kBonusUpButton)), "2000 кр");
    EXPECT_EQ(Played("Покупка Блока"), 1);
    EXPECT_EQ(Saved().bonusUpCount, 2);
}

// Nothing owned, nothing to raise: no charge and no offer.
TEST_F(ShoppingTest, NoUpgradeIsSoldWithoutABonus) {
    // 5000 croogls would pay for the upgrade, and 0 would normally bring up the crystal offer, so
    // both paths are shown to stop at the missing bonus.
    Record().croogls = 5000;
    Shop().BtnBuyBonusUp();
    NextFrame();
    Record().croogls = 0;
    Shop().BtnBuyBonusUp();
    EXPECT_EQ(Record().bonusUpCount, 1);
    EXPECT_FALSE(kit.Get<CrystalOffer>().IsOpen());
}

TEST_F(ShoppingTest, TheThirdBonusBoughtOneByOneOwnsThemAll) {
    Record().mana = 750;
    // The order matches the row numbers used below, so index 0 is the Hp row and the loop variable
    // serves for both.
    void (Shopping::*buys[])() = {&Shopping::BtnBuyHpBonus, &Shopping::BtnBuyCrooglsBonus,
                                  &Shopping::BtnBuyDamageBonus};
    for (int bonus = 0; bonus < 3; ++bonus) {
        NextFrame();
        (Shop().*buys[bonus])();
        // Each bonus costs 250, so 750 crystals fall to 500, 250 and 0. The flag for owning all
        // must appear with the third purchase and not before.
        EXPECT_EQ(Record().mana, 500 - 250 * bonus);
        EXPECT_EQ(Record().bonus_all, bonus == 2 ? 1 : 0) << "bonus " << bonus;
        EXPECT_FALSE(Shown(BonusBuyBtnName(bonus)));
        EXPECT_TRUE(Shown(BonusBoughtTextName(bonus)));
        // A purchase hides only its own button; the last row has no following one to look at.
        if (bonus < 2) {
            EXPECT_TRUE(Shown(BonusBuyBtnName(bonus + 1)));
        }
    }
    EXPECT_EQ(Played("Покупка Блока"), 3);
    const Data saved = Saved();
    EXPECT_EQ(saved.bonus_hp + saved.bonus_croogls + saved.bonus_dmg + saved.bonus_all, 4);
}

// The bundle costs 500 where the three bonuses singly cost 750. Owning a bonus swaps the window's
// parts: the bundle and the note go, and the upgrade block with its price for level 1 takes their
// place.
TEST_F(ShoppingTest, TheBundleCostsFiveHundredAndShowsTheUpgrade) {
    kit.Get<UIManager>().ShowOrCloseBonusPurchase();
    EXPECT_TRUE(Shown(kAllBonusesBlock));
    EXPECT_TRUE(Shown(kBonusNote));
    EXPECT_FALSE(Shown(kBonusUpBlock));
    Record().mana = 499;
    Shop().BtnBuyAllBonuses();
    EXPECT_TRUE(ToldNoCrystals());
    EXPECT_EQ(Record().bonus_all, 0);
    NextFrame();
    Record().mana = 500;
    Shop().BtnBuyAllBonuses();
    EXPECT_EQ(Record().mana, 0);
    EXPECT_EQ(Record().bonus_hp + Record().bonus_croogls + Record().bonus_dmg + Record().bonus_all, 4);
    EXPECT_FALSE(Shown(kAllBonusesBlock));
    EXPECT_FALSE(Shown(kBonusNote));
    EXPECT_TRUE(Shown(kBonusUpBlock));
    EXPECT_EQ(Text(CaptionName(kBonusUpButton)), "1000 кр");
    EXPECT_EQ(Text(kBonusCrystalText), "0 кри");
    EXPECT_EQ(Saved().bonus_all, 1);
}

// A stale press on a bought row, or on the bundle once any bonus is
// owned, charges nothing and tells nothing.
TEST_F(ShoppingTest, WhatIsOwnedIsNotSoldAgain) {
    const struct {
        const char* owned;
        void (Shopping::*buy)();
    } cases[] = {
        {"hp", &Shopping::BtnBuyHpBonus},       {"croogls", &Shopping::BtnBuyCrooglsBonus},
        {"damage", &Shopping::BtnBuyDamageBonus}, {"hp", &Shopping::BtnBuyAllBonuses},
        {"damage", &Shopping::BtnBuyAllBonuses}, {"alfa", &Shopping::BuyAlfaItemBonus},
    };
    for (const auto& c : cases) {
        NextFrame();
        // Compared as std::string, since == on two char pointers would compare addresses. Setting
        // all four flags on each pass leaves exactly one owned.
        Record().bonus_hp = std::string(c.owned) == "hp";
        Record().bonus_croogls = std::string(c.owned) == "croogls";
        Record().bonus_dmg = std::string(c.owned) == "damage";
        Record().alfaItemBonus = std::string(c.owned) == "alfa";
        // 1000 crystals cover the dearest item, so a refusal can only come from ownership.
        Record().mana = 1000;
        const Data before = Record();
        (Shop().*c.buy)();
        EXPECT_EQ(Record(), before) << c.owned;
        EXPECT_FALSE(ToldNoCrystals()) << c.owned;
    }
    EXPECT_EQ(Played("Покупка Блока"), 0);
}

// An owned bonus multiplies by 1.5 + 0.05 × level in play, and the rows
// say so.
TEST_F(ShoppingTest, TheRowsTellTheEffectInPlay) {
    // Only the croogls bonus is owned, yet the Hp row also states the percentage of the current
    // level.
    Record().bonus_croogls = 1;
    const struct {
        int level;
        const char* croogls;
        const char* hp;
        const char* upgrade;
    } cases[] = {
        {1, "+ 55 % круглов\nс каждого монстра", "от живучести + 55 %\nи вдвое больше за уровень",
         "Уровень 1: + 55 %\nУровень 2: + 60 %"},
        {2, "+ 60 % круглов\nс каждого монстра", "от живучести + 60 %\nи вдвое больше за уровень",
         "Уровень 2: + 60 %\nУровень 3: + 65 %"},
        {10, "+ 100 % круглов\nс каждого монстра", "от живучести + 100 %\nи вдвое больше за уровень",
         "Уровень 10: + 100 %\nУровень 11: + 105 %"},
    };
    // The percentage is 50 + 5 × level: 55 at level 1 and 100 at level 10. Writing to the record
    // does not redraw the window, so the update is called by hand.
    for (const auto& c : cases) {
        Record().bonusUpCount = c.level;
        Shop().UpdateBonusPurchaseWindow();
        EXPECT_EQ(Text(BonusPercentTextName(Shopping::kCroogls)), c.croogls);
        EXPECT_EQ(Text(BonusPercentTextName(Shopping::kHp)), c.hp);
        EXPECT_EQ(Text(kBonusUpLevelText), c.upgrade);
    }
}

// At the end of the int range the level stays there and the price with it.
TEST_F(ShoppingTest, TheLevelAndItsPriceSaturate) {
    // A thousand times the level leaves the int range from level 2,147,484 on, and signed overflow
    // is undefined, so the price has to be capped rather than multiplied blindly.
    EXPECT_EQ(Shopping::BonusUpPrice(INT_MAX), INT_MAX);
    EXPECT_EQ(Shopping::BonusPercent(INT_MAX), INT_MAX);
    Record().bonus_hp = 1;
    Record().bonusUpCount = INT_MAX;
    Record().croogls = INT_MAX;
    Shop().BtnBuyBonusUp();
    EXPECT_EQ(Record().bonusUpCount, INT_MAX);
    // The capped price equals the croogls held, so the purchase goes through and leaves exactly 0.
    EXPECT_EQ(Record().croogls, 0);
    EXPECT_EQ(Text(CaptionName(kBonusUpButton)), std::to_string(INT_MAX) + " кр");
}

// A double tap: the second press in the frame buys nothing, whichever
// button it hits.
TEST_F(ShoppingTest, TwoPressesInOneFrameChargeOnce) {
    // Enough for both bonuses, so only the limit of one purchase per frame can stop the second
    // press.
    Record().mana = 1000;
    Shop().BtnBuyHpBonus();
    Shop().BtnBuyCrooglsBonus();
    EXPECT_EQ(Record().mana, 750);
    EXPECT_EQ(Record().bonus_croogls, 0);
    NextFrame();
    Record().croogls = 5000;
    Shop().BtnBuyBonusUp();
    Shop().BtnBuyBonusUp();
    // A second upgrade would have cost 2000 and was affordable with 4000 left, so the limit covers
    // croogls purchases too.
    EXPECT_EQ(Record().croogls, 4000);
    EXPECT_EQ(Record().bonusUpCount, 2);
    NextFrame();
    // The bonus refused at first is sold now, so the limit ends with the frame.
    Shop().BtnBuyCrooglsBonus();
    EXPECT_EQ(Record().bonus_croogls, 1);
}

TEST_F(ShoppingTest, TheAlfaItemCostsFiftyFiveCrystals) {
    Record().mana = 54;
    Shop().BuyAlfaItemBonus();
    EXPECT_TRUE(ToldNoCrystals());
    EXPECT_EQ(Record().alfaItemBonus, 0);
    EXPECT_EQ(Record().mana, 54);
    NextFrame();
    Record().mana = 55;
    Shop().BuyAlfaItemBonus();
    EXPECT_EQ(Record().mana, 0);
    EXPECT_EQ(Record().alfaItemBonus, 1);
    EXPECT_FALSE(Shown(kAlfaItemBuyButton));
    EXPECT_TRUE(Shown(kAlfaItemOwnedMark));
    EXPECT_EQ(Saved().alfaItemBonus, 1);
    // The scene was loaded again by Saved, so the inventory has to take the owned state from the
    // record and not from the earlier press.
    kit.Get<UIManager>().ShowOrCloseInventory();
    EXPECT_FALSE(Shown(kAlfaItemBuyButton));
    EXPECT_TRUE(Shown(kAlfaItemOwnedMark));
}

}  // namespace
