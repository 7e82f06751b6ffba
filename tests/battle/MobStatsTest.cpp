/*
 * Checks the hit points and damage rolled for a monster against the stage, the difficulty, the
 * latest stage reached, the player's level and a stored factor. The fixture assembles the scene by
 * hand: components first, then the battle screen, then creation and start. Tests set the inputs,
 * call CountMobHpDmg, and compare either one result or the extremes of thousands. The component
 * keeps its last base values between calls, and the tests for unknown input depend on that.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/MobStats.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/TaskTiers.h"
#include "ui/screens/BattleScreen.h"

using namespace krugl;

namespace {

struct MobStatsTest : ::testing::Test {
    BattleKit kit;
    Scene scene{"Game", kit.services, kit.time};
    GameSettings& settings = scene.Add<GameSettings>();
    GameManager& game = scene.Add<GameManager>();
    SaveManager& save = AddSaveFor(scene, game);
    MobStats& stats = scene.Add<MobStats>();

    MobStatsTest() {
        BuildBattleScreen(scene);
        scene.RunCreation();
        scene.RunStart();
    }

    // The factor is stored for the tier of the stage's tasks.
    void Session(int difLvl, int stage, float buff) {
        settings.difLvl = difLvl;
        settings.stageNumber = stage;
        // A stage without a task tier has no key to write to, so the buff passed in is dropped and
        // earlier stored factors stay as they were.
        if (const std::optional<int> tier = TaskTier(0, stage)) Write(kit.prefs, keys::NmbBuff(*tier, 0, difLvl), buff);
    }
};

struct Seen {
    int lo = INT_MAX, hi = INT_MIN;
    void See(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// The expected ends are kept as real numbers, and the test rounds them itself with halves going to
// the even number: 7.5 becomes 8 and 38.5 becomes 38.
struct StrengthRow {
    const char* name;
    int difLvl, stage, latestStage, playerLvl;
    float buff;
    float hpLo, hpHi, dmgLo, dmgHi;  // before rounding
};

// The upper end is 1 + base × spread, with spreads for hit points and damage of 1.3 and 1.25 on
// easy, 1.25 and 1.2 on hard, 1.2 and 1.15 on impossible: base 5 gives 1 + 6.5 = 7.5. Hit points
// are also multiplied by 1 + level / 50 in whole numbers, so level 49 gives 1, 50 gives 2 and 100
// gives 3: 67 × 3 = 201. The stored factor multiplies both values. In row 4 the base rises from 25
// to 33 once the latest stage is 14.
const StrengthRow kStrengthRows[] = {
    {"Stage0Easy", 0, 0, 0, 3, 1, 5, 7.5f, 4, 6},
    {"Stage0EasyAfterStage2", 0, 2, 2, 3, 1, 10, 14, 8, 11},
    {"Row4EasyBeforeStage14", 0, 12, 13, 3, 1, 25, 33.5f, 18, 23.5f},
    {"Row4EasyFromStage14", 0, 12, 14, 3, 1, 33, 43.9f, 23, 29.75f},
    {"Row5EasyIgnoresLatestStage", 0, 15, 35, 3, 1, 45, 59.5f, 30, 38.5f},
    {"Stage20Hard", 1, 20, 0, 3, 1, 156, 196, 67, 81.4f},
    {"Stage53Impossible", 2, 53, 0, 3, 1, 930, 1117, 234, 270.1f},
    {"Level49", 0, 0, 0, 49, 1, 5, 7.5f, 4, 6},
    {"Level50DoublesHpOnly", 0, 0, 0, 50, 1, 10, 15, 4, 6},
    {"Level100Triples", 1, 0, 0, 100, 1, 201, 254.25f, 34, 41.8f},
    {"Multiplier1_2", 0, 0, 0, 3, 1.2f, 6, 9, 4.8f, 7.2f},
};

// Rounded ends; the top of U(a, b) is one draw in 2^24, so the largest
// value seen may be one below the largest possible.
TEST_F(MobStatsTest, RollsStayInTheirRangeAndReachBothEnds) {
    for (const StrengthRow& row : kStrengthRows) {
        SCOPED_TRACE(row.name);
        Session(row.difLvl, row.stage, row.buff);
        game.data.latestStage = row.latestStage;
        game.data.playerLvl = row.playerLvl;
        Seen hp, dmg;
        for (int i = 0; i < 4000; ++i) {
            stats.CountMobHpDmg();
            hp.See(stats.mobhp);
            dmg.See(stats.mobdmg);
        }
        // Three stages share a row, with the remainder dropped: stage 20 uses row 6 and stage 53
        // row 17.
        EXPECT_EQ(stats._streight, row.stage / 3);
        EXPECT_EQ(hp.lo, std::nearbyint(row.hpLo));
        EXPECT_LE(hp.hi, std::nearbyint(row.hpHi));
        EXPECT_GE(hp.hi, std::nearbyint(row.hpHi) - 1);
        EXPECT_EQ(dmg.lo, std::nearbyint(row.dmgLo));
        EXPECT_LE(dmg.hi, std::nearbyint(row.dmgHi));
        EXPECT_GE(dmg.hi, std::nearbyint(row.dmgHi) - 1);
    }
}

TEST_F(MobStatsTest, AnUnknownDifficultyLeavesTheValues) {
    // A valid count first, so there are known values that the two unknown difficulties must leave
    // alone.
    Session(1, 0, 1);
    stats.CountMobHpDmg();
    const int hp = stats.mobhp, dmg = stats.mobdmg;
    for (int difLvl : {-1, 3}) {
        kit.log.Clear();
        settings.difLvl = difLvl;
        stats.CountMobHpDmg();
        EXPECT_TRUE(kit.log.Contains("Нет такой сложности"));
        EXPECT_EQ(stats.mobhp, hp);
        EXPECT_EQ(stats.mobdmg, dmg);
    }
}

// Past the last row, or before the first, the previous count's base
// values are rolled again with the difficulty's spreads.
TEST_F(MobStatsTest, AnUnknownRowRollsThePreviousBase) {
    // These give rows 18, 100 and -1, all outside the rows 0 to 17.
    for (int stage : {54, 300, -3}) {
        SCOPED_TRACE(stage);
        Session(1, 0, 1);
        stats.CountMobHpDmg();  // 67 / 34
        // Cleared so that the message checked below comes from this stage and not from an earlier
        // pass.
        kit.log.Clear();
        Session(2, stage, 1);
        Seen hp, dmg;
        for (int i = 0; i < 2000; ++i) {
            stats.CountMobHpDmg();
            hp.See(stats.mobhp);
            dmg.See(stats.mobdmg);
        }
        EXPECT_TRUE(kit.log.Contains("Нет такого тира"));
        EXPECT_EQ(hp.lo, 67);
        EXPECT_LE(hp.hi, 82);  // 1 + 67 * 1.2 = 81.4
        EXPECT_GE(hp.hi, 80);
        EXPECT_EQ(dmg.lo, 34);
        EXPECT_LE(dmg.hi, 40);  // 1 + 34 * 1.15 = 40.1
    }
}

TEST_F(MobStatsTest, ADamagedStoreOrRecordCannotOverflowTheValues) {
    Session(0, 0, 1e30f);  // read as the largest factor a tuning gives, 2.8
    stats.CountMobHpDmg();
    EXPECT_GE(stats.mobhp, 14);  // U(5, 7.5) × 2.8
    EXPECT_LE(stats.mobhp, 21);
    // With the factor taken as 1 the range is the plain 5 to 7.5, and 7.5 rounds to 8.
    Session(0, 0, -4);  // not a multiplier: taken as none
    stats.CountMobHpDmg();
    EXPECT_GE(stats.mobhp, 5);
    EXPECT_LE(stats.mobhp, 8);
    game.data.playerLvl = INT_MAX;  // a level factor of 42 949 673
    // Stage 51 falls in the last row, with a base of 930 hit points. Times the level factor that
    // is about 4 × 10^10, far beyond an int even before a stored factor, so the result has to stop
    // at INT_MAX.
    Session(2, 17 * 3, 2.8f);
    stats.CountMobHpDmg();
    EXPECT_EQ(stats.mobhp, INT_MAX);
}

}  // namespace
