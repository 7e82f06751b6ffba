/*
 * Checks the campaign blocks: five to a track, one track per world and difficulty, each bought
 * with croogls or earned with adverts. Progress lives in the preferences, so Track and
 * ActiveBefore write keys directly to set the stage, and BuyBlock or WatchAdsForBlock then does
 * the work. Results are read from the record, the keys, the analytics events and the scene's
 * buttons. Blocks must be taken in order, and some of them also hold back stages on the map and
 * the end window's next button.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "economy/CampainBlocks.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "tasks/LvlSelect.h"
#include "ui/UIManager.h"
#include "ui/screens/BlocksPanel.h"
#include "ui/screens/CampainPanel.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/screens/TierRows.h"

using namespace krugl;

namespace {

// The real game scene of a new player, its blocks shown for a world and
// difficulty.
struct BlocksTest : ::testing::Test {
    BattleKit kit;

    BlocksTest() { kit.LoadGame(); }

    // Fetched anew at each call, because LoadGame builds another scene with another GameManager; a
    // reference kept across a load would point at the old one.
    Data& Record() { return kit.Get<GameManager>().data; }
    CampainBlocks& Blocks() { return kit.Get<CampainBlocks>(); }
    // Looks in the current scene, so the helpers built on it stay right after a reload. The name
    // has to exist in that scene.
    SceneObject* Object(const std::string& name) { return kit.scenes->Current()->FindObject(name); }
    bool Shown(const std::string& name) { return Object(name)->active; }
    bool Usable(const std::string& name) { return Object(name)->button->interactable; }
    const std::string& Text(const std::string& name) { return Object(name)->text->text; }
    int Key(const IntKey& key) { return Read(kit.prefs, key); }
    // The world with its difficulty chosen, open as far as that.
    void Track(int world, int difficulty) {
        // Writes preferences only. What is on the screen follows at the next frame or at a call
        // that redraws it.
        Write(kit.prefs, keys::WorldNumber, world);
        Write(kit.prefs, world == 0 ? keys::MaxDiffLvlZelenera : keys::MaxDiffLvlChernozem, difficulty);
        Write(kit.prefs, world == 0 ? keys::DifLvlZelenera : keys::DifLvlChernozem, difficulty);
    }
    // The blocks before `block` of the track active, as bought before.
    void ActiveBefore(int world, int difficulty, int block) {
        // Marks the blocks without giving their rewards, so a test's later differences come from
        // the block it buys itself.
        for (int b = 0; b < block; ++b) Write(kit.prefs, keys::Block(world, difficulty, b), 1);
    }
    bool Active(int world, int difficulty, int block) {
        return CampainBlocks::Active(kit.prefs, world, difficulty, block);
    }
    // Other analytics events are left out by their prefix, so the tests can compare whole lists of
    // block events.
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& e : kit.analytics.Events())
            if (e.name.rfind("camp_block_", 0) == 0) names.push_back(e.name);
        return names;
    }
};

// Some codes' rewards, bought with croogls: the price paid, the stats
// given and the keys written.
TEST_F(BlocksTest, EachBlockPaysItsPriceAndGivesItsReward) {
    struct Case {
        int world, difficulty, block, price;
        int vit, intel, luck;  // added
        std::vector<std::pair<IntKey, int>> keys;
    };
    const Case cases[] = {
        {0, 0, 0, 5, 0, 0, 5, {{keys::FirstBlockBought, 1}, {keys::AboutCampainScreamer, 1}}},
        {0, 0, 3, 500, 5, 5, 5, {}},
        {0, 0, 4, 750, 0, 0, 0, {{keys::MaxDiffLvlZelenera, 1}}},
        {0, 1, 0, 500, 0, 0, 0, {{keys::PlayerUpgrades, 1}, {keys::MenuWin, 1}}},
        {0, 1, 4, 4000, 0, 0, 0, {{keys::MaxDiffLvlZelenera, 2}}},
        {1, 0, 2, 2000, 0, 0, 0,
         {{keys::AllChernozemMonstersAvailability, 1}, {keys::AllChernozemBossesAvailability, 1}}},
        {1, 0, 4, 4000, 0, 0, 0, {{keys::MaxDiffLvlChernozem, 1}}},
        {1, 1, 3, 6000, 0, 0, 15, {}},
        {1, 2, 1, 4000, 15, 0, 0, {}},
        {1, 2, 4, 20000, 15, 15, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("block " + std::to_string(c.world) + std::to_string(c.difficulty) + std::to_string(c.block));
        // The keys are cleared before loading, so that each case starts from a new player and not
        // from the blocks and rewards of the one before.
        kit.prefs.DeleteAll();
        kit.LoadGame();
        Track(c.world, c.difficulty);
        // BuyBlock accepts only the first inactive block of the track, so those ahead of it have
        // to be active.
        ActiveBefore(c.world, c.difficulty, c.block);
        // A copy, not a reference: the rewards are measured as differences from it after the
        // purchase.
        const Data before = Record();
        // The 7 left over prove that exactly the price was taken, for example 20007 - 20000 for
        // the last block of the last track.
        Record().croogls = c.price + 7;
        Blocks().BuyBlock(c.block);
        EXPECT_TRUE(Active(c.world, c.difficulty, c.block));
        EXPECT_EQ(Record().croogls, 7);
        EXPECT_EQ(Record().vitality - before.vitality, c.vit);
        EXPECT_EQ(Record().intelligence - before.intelligence, c.intel);
        EXPECT_EQ(Record().luck - before.luck, c.luck);
        for (const auto& [key, value] : c.keys) EXPECT_EQ(Key(key), value) << key.name;
        // Only the newest event is looked at, as one kit serves all the cases.
        EXPECT_EQ(Events().back(), "camp_block_activ_by_croogls_" + std::to_string(c.world) + "_" +
                                       std::to_string(c.difficulty) + "_" + std::to_string(c.block));
    }
}

TEST_F(BlocksTest, TheComboTheRoadAndChernozemsDifficultyWaitForTheirBlocks) {
    Track(0, 0);
    EXPECT_FALSE(Usable("ComboButton"));
    EXPECT_FALSE(Usable(DiffBtnName(0)));
    EXPECT_FALSE(Usable(DiffBtnName(1)));
    EXPECT_FALSE(Usable("WorldCard1"));
    // Enough for all five blocks of the track, so that a block still shut below is shut by the
    // rules and not for want of croogls.
    Record().croogls = 2000;
    for (int b = 0; b < 3; ++b) Blocks().BuyBlock(b);
    EXPECT_TRUE(Usable("ComboButton"));
    // The road to the next world is not yet open after three blocks; it comes with the last two.
    EXPECT_FALSE(Shown("GoNextWorldArrowBtn"));
    Blocks().BuyBlock(3);
    Blocks().BuyBlock(4);
    EXPECT_TRUE(Usable(DiffBtnName(0)));
    EXPECT_TRUE(Usable("WorldCard1"));
    EXPECT_TRUE(Shown("GoNextWorldArrowBtn"));
    EXPECT_FALSE(Usable(DiffBtnName(1)));
    // What the next scene builds anew, the start-up gives again.
    kit.LoadGame();
    // The buttons must come back from the stored keys alone, with no purchase made in this scene.
    EXPECT_TRUE(Usable("ComboButton"));
    EXPECT_TRUE(Usable("WorldCard1"));
    EXPECT_TRUE(Usable(DiffBtnName(0)));
    EXPECT_FALSE(Usable(DiffBtnName(1)));
}

// Three level-price rewards: 100 becomes 90, 81, 73, the factor about 0.7.
TEST_F(BlocksTest, ThreeLevelPriceRewardsCutThePriceByATenthEachTime) {
    Record().lvlPrice = 100;
    Record().croogls = 100000;
    const struct {
        int world, difficulty, block, price;
    } cuts[] = {{0, 2, 0, 90}, {1, 0, 1, 81}, {1, 2, 0, 73}};
    // Each cut applies to the price already cut and is rounded: 100, 90, 81, then 72.9 as 73. The
    // rewards lie on different tracks, so the cut has to carry over from one world to another.
    for (const auto& cut : cuts) {
        Track(cut.world, cut.difficulty);
        ActiveBefore(cut.world, cut.difficulty, cut.block);
        Blocks().BuyBlock(cut.block);
        EXPECT_EQ(Record().lvlPrice, cut.price);
    }
    // The stored factor loses 0.1 a time, 1 - 3 * 0.1 = 0.7, unlike the price, which is multiplied
    // by 0.9 three times and would correspond to 0.729.
    EXPECT_NEAR(Read(kit.prefs, keys::PlayerLvlUpPriceMinusPercent), 0.7f, 1e-5f);
    kit.LoadGame();
    // Loading must not apply the stored factor again to a price that already contains it.
    EXPECT_EQ(Record().lvlPrice, 73);
}

// However many cuts come, a price keeps a tenth of itself and a deep cut is
// never read as no cut at all.
TEST_F(BlocksTest, PriceCutsStopAtATenth) {
    // A level cut takes 0.1 off the factor and a potion cut 0.2, but neither goes below 0.1: 0.15
    // - 0.1 and 0.25 - 0.2 would both leave 0.05 and are held at 0.1.
    const struct {
        const FloatKey* key;
        float stored, afterCut;
    } cases[] = {
        {&keys::PlayerLvlUpPriceMinusPercent, 0.45f, 0.35f},
        {&keys::PlayerLvlUpPriceMinusPercent, 0.15f, 0.1f},
        {&keys::PotionsPriceMinusPercent, 0.4f, 0.2f},
        {&keys::PotionsPriceMinusPercent, 0.25f, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key->name + " at " + std::to_string(c.stored));
        Write(kit.prefs, *c.key, c.stored);
        if (c.key == &keys::PlayerLvlUpPriceMinusPercent) {
            Blocks().MinusPlayerLvlPrice();
        } else {
            Track(1, 1);
            // Both potion cases buy this same block, so it is made inactive again; otherwise the
            // second purchase would be refused and the factor would stay as stored.
            Write(kit.prefs, keys::Block(1, 1, 0), 0);
            Record().croogls = 1000;
            Blocks().BuyBlock(0);
        }
        EXPECT_NEAR(Read(kit.prefs, *c.key), c.afterCut, 1e-5f);
    }
}

TEST_F(BlocksTest, OnlyTheFirstInactiveBlockIsUncoveredAndActiveOnesGiveWayToTheirTierRows) {
    Track(0, 0);
    kit.Get<UIManager>().ShowOrCloseCampain();
    // Opening the panel and filling it are separate steps; the texts below are read after the
    // second.
    Blocks().CampainBlocksBundle();
    EXPECT_TRUE(Shown(kCampainPanel));
    EXPECT_EQ(Text(BlockName(0) + kBlockBuyPrice), "5 кр");
    EXPECT_EQ(Text(BlockName(0) + kBlockAdCount), "0");
    EXPECT_EQ(Text(BlockName(4) + kBlockDescriptionText), "Новый мир и уровень сложности");
    for (int b = 1; b < 5; ++b) EXPECT_TRUE(Shown(BlockPlugName(b))) << b;
    // Covers the 5 of the first block and the price of the second.
    Record().croogls = 105;
    Blocks().BuyBlock(0);
    Blocks().BuyBlock(1);
    // With blocks 0 and 1 bought, block 2 is the first inactive one: it is shown uncovered, while
    // 3 and 4 are shown under their plugs.
    const bool blockShown[] = {false, false, true, true, true};
    const bool plugShown[] = {false, false, false, true, true};
    for (int b = 0; b < 5; ++b) {
        EXPECT_EQ(Shown(BlockName(b)), blockShown[b]) << b;
        // A block and its tier row take turns: exactly one of the two is shown. The rows of the
        // other difficulty stay hidden all the while.
        EXPECT_EQ(Shown(TierRowName(0, b)), !blockShown[b]) << b;
        EXPECT_FALSE(Shown(TierRowName(1, b))) << b;
        if (b > 0) {
            EXPECT_EQ(Shown(BlockPlugName(b)), plugShown[b]) << b;
        }
    }
    // Another difficulty has its own track.
    Track(0, 1);
    // No redraw is called here: one frame has to be enough for the panel to notice that the track
    // in the preferences has changed.
    kit.scenes->Frame(1.0f / 60);
    EXPECT_TRUE(Shown(BlockName(0)));
    EXPECT_EQ(Text(BlockName(0) + kBlockBuyPrice), "500 кр");
    EXPECT_TRUE(Shown(BlockPlugName(1)));
}

// A block that is not the first inactive one of the current track is
// neither charged nor given, and a block is had once however it is asked
// for twice.
TEST_F(BlocksTest, OnlyTheUsableBlockIsChargedAndOnlyOnce) {
    Track(0, 0);
    Record().croogls = 1000;
    // Both attempts reach past block 0, which is still inactive, so neither croogls nor adverts
    // may count.
    Blocks().BuyBlock(2);
    Blocks().WatchAdsForBlock(1);
    EXPECT_EQ(Record().croogls, 1000);
    EXPECT_FALSE(Active(0, 0, 1));
    EXPECT_FALSE(Active(0, 0, 2));
    // The advert left to watch for block 1 is still there: a refused advert does not lower the
    // count.
    EXPECT_EQ(Key(keys::BlockAdValue(0, 0, 1)), 1);

    const int luck = Record().luck;
    Blocks().BuyBlock(0);
    Blocks().BuyBlock(0);  // a double tap in one frame
    Blocks().WatchAdsForBlock(0);  // an advert's reward that comes after the purchase
    // Three requests, one result: 1000 - 5 = 995, luck up by 5 a single time, and one event in the
    // list. The refused attempts above have left no event either.
    EXPECT_EQ(Record().croogls, 995);
    EXPECT_EQ(Record().luck, luck + 5);
    EXPECT_EQ(Events(), std::vector<std::string>{"camp_block_activ_by_croogls_0_0_0"});

    // World 2 has no block to sell, so the request is dropped without a charge, although block 1
    // would be next on the track used before.
    Write(kit.prefs, keys::WorldNumber, 2);
    Blocks().BuyBlock(1);
    EXPECT_EQ(Record().croogls, 995);
}

TEST_F(BlocksTest, TooFewCrooglsTellAndChangeNothing) {
    Track(0, 0);
    // One croogl short of the first block's price of 5.
    Record().croogls = 4;
    Blocks().BuyBlock(0);
    EXPECT_EQ(Record().croogls, 4);
    EXPECT_FALSE(Active(0, 0, 0));
    EXPECT_TRUE(Shown("NoCrooglsNotice"));
}

// Block 3 of Chernozem impossible: 19 adverts lower the count, the 20th
// activates it; a count stored past the block's own is read as its own.
TEST_F(BlocksTest, AdvertsCountDownAndTheLastOneActivates) {
    Track(1, 2);
    ActiveBefore(1, 2, 3);
    Blocks().CampainBlocksBundle();
    EXPECT_EQ(Text(BlockName(3) + kBlockAdCount), "20");
    // Each advert takes one off the stored count, 20 down to 1, and the block stays inactive until
    // the count runs out.
    for (int ad = 0; ad < 19; ++ad) Blocks().WatchAdsForBlock(3);
    EXPECT_FALSE(Active(1, 2, 3));
    EXPECT_EQ(Text(BlockName(3) + kBlockAdCount), "1");
    Blocks().WatchAdsForBlock(3);
    EXPECT_TRUE(Active(1, 2, 3));
    EXPECT_EQ(Events(), std::vector<std::string>{"camp_block_activ_by_ads_1_2_3"});

    Write(kit.prefs, keys::BlockAdValue(1, 2, 4), 1000);
    // The stored 1000 is capped at the 25 adverts this block asks for.
    EXPECT_EQ(Blocks().AdsLeft({1, 2}, 4), 25);
}

// After a win the next stage waits for its world's block on the played
// difficulty.
TEST_F(BlocksTest, TheGateStagesWaitForTheirBlocks) {
    // The gate is looked up by stage, difficulty and block together. Stage 2 waits for block 0 and
    // stage 5 for block 1, on the difficulty played; the same block on another difficulty does not
    // help. Stage 32 belongs to world 1, so block 4 of world 0 leaves it waiting. Stages 3, 17 and
    // 35 have no gate.
    const struct {
        int stage, difficulty;
        std::vector<IntKey> active;
        bool waits;
    } cases[] = {
        {2, 0, {}, true},
        {2, 0, {keys::Block(0, 0, 0)}, false},
        {2, 1, {keys::Block(0, 0, 0)}, true},
        {5, 1, {keys::Block(0, 1, 0)}, true},
        {5, 1, {keys::Block(0, 1, 1)}, false},
        {32, 2, {keys::Block(0, 2, 4)}, true},
        {32, 2, {keys::Block(1, 2, 4)}, false},
        {3, 0, {}, false},
        {17, 0, {}, false},
        {35, 0, {}, false},
    };
    for (const auto& c : cases) {
        // Blocks written for an earlier row would open gates in the later ones.
        kit.prefs.DeleteAll();
        for (const IntKey& key : c.active) Write(kit.prefs, key, 1);
        EXPECT_EQ(CampainBlocks::NextStageWaits(kit.prefs, c.stage, c.difficulty), c.waits)
            << "stage " << c.stage << ", difficulty " << c.difficulty;
    }
}

// A stage behind a block stays locked on the map, however well the stage
// before it went.
TEST_F(BlocksTest, TheMapKeepsAStageLockedUntilItsBlockIsActive) {
    Track(0, 0);
    Write(kit.prefs, keys::StageScore(0, 2), 100);
    LvlSelect& map = kit.Get<LvlSelect>();
    map.ReloadCurrenDifCampainLvlProgress();
    EXPECT_FALSE(Usable(LvlBtnName(3)));
    // Asking for the stage directly must not get round the gate either.
    map.OpenStage(3);
    EXPECT_FALSE(Usable(LvlBtnName(3)));
    Write(kit.prefs, keys::Block(0, 0, 0), 1);
    // The key alone does not change the map; the reload reads the blocks again and unlocks the
    // button.
    map.ReloadCurrenDifCampainLvlProgress();
    EXPECT_TRUE(Usable(LvlBtnName(3)));
}

// A block bought over the end window leaves "Дальше" as that window's own
// rules have it.
TEST_F(BlocksTest, ABlockOverTheEndWindowKeepsItsRulesForTheNextStage) {
    // Only the first row has the block as its sole obstacle. The others fail a rule of the end
    // window as well: a defeat, 1 right of 4 for a score of 25, a FastRun, or no stage after 35.
    const struct {
        const char* what;
        int stage, gameType;
        float right, wrong;
        bool won, next;
    } cases[] = {
        {"a win that waited", 2, 0, 3, 0, true, true},
        {"a defeat", 2, 0, 3, 0, false, false},
        {"a low score", 2, 0, 1, 3, true, false},
        {"a FastRun", 2, 1, 3, 0, true, false},
        {"the last stage", 35, 0, 3, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kit.prefs.DeleteAll();
        kit.LoadGame();
        GameManager& game = kit.Get<GameManager>();
        GameSettings& settings = kit.Get<GameSettings>();
        settings.stageNumber = c.stage;
        settings.gameType = c.gameType;
        game.rightAnswers = c.right;
        game.wrongAnswers = c.wrong;
        settings.mobsSlayed = c.won ? settings.mobsOnStage : settings.mobsOnStage - 1;
        kit.Get<UIManager>().ShowOrCloseSessionEndWindow();
        // Shut in all the rows before the purchase, the winning one included, since its stage 2
        // waits for block 0.
        EXPECT_FALSE(Usable("NextButton"));
        Track(0, 0);
        Record().croogls = 5;
        Blocks().BuyBlock(0);
        // Without an active block the check below would say nothing about the rules, so the test
        // stops here if the purchase failed.
        ASSERT_TRUE(Active(0, 0, 0));
        EXPECT_EQ(Usable("NextButton"), c.next);
    }
}

}  // namespace
