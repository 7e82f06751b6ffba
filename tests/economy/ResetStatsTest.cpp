#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "economy/ResetStats.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"

using namespace krugl;

namespace {

struct ResetStatsTest : ::testing::Test {
    BattleKit kit;

    Data& Record() { return kit.Get<GameManager>().data; }
    // What the next scene load finds in the save file.
    Data Saved() {
        kit.LoadGame();
        return Record();
    }
};

TEST_F(ResetStatsTest, ANewRecordGetsItsFirstStartValuesAndAnEmptyStore) {
    kit.prefs.SetInt("pass_d_0_stage_001", 3);
    kit.LoadGame();
    Data expected;
    expected.vitality = 2;
    expected.intelligence = 1;
    expected.luck = 1;
    expected.hearts = 3;
    expected.remainingHP = 18;
    expected.debaf = 1;
    expected.playerLvl = 1;
    expected.lvlPrice = 10;
    expected.startReset = 1;
    expected.dayNight = expected.music = expected.allSounds = expected.weather = 1;
    expected.bonusUpCount = 1;
    expected.campainLvlsUp = 1;
    EXPECT_EQ(Record(), expected);
    EXPECT_TRUE(kit.files->Exists("Game.dat"));
    // Only the marks of a first start: the session's, the reset's, the
    // first spell choice, the hit points' refill, the world, the stage keys'
    // move (which has nothing to move in a cleared store), the count of
    // scrolls bought, the potion selectors at 25 % with their prices and
    // the campaign blocks' advert counts.
    std::vector<std::string> stored;
    for (const auto& entry : kit.prefs.All()) stored.push_back(entry.key);
    std::vector<std::string> expectedKeys{
        "AdsValuesSett", "Debaf Applied", "FirstGameStart", "First_time_Spell_Activating", "ResetDayNight",
        "SaveLvlPassesForOldPlayers", "Spell_type_1", "WorldNumber", "baff_croogls_price",
        "baff_croogls_streight", "baff_dmg_price", "baff_dmg_streight", "baff_hp_price",
        "baff_hp_streight", "baff_speed_price", "baff_speed_streight", "scrollsProgress"};
    for (int w = 0; w < 2; ++w)
        for (int d = 0; d < 3; ++d)
            for (int b = 0; b < 5; ++b) expectedKeys.push_back(keys::BlockAdValue(w, d, b).name);
    EXPECT_EQ(stored, expectedKeys);
    EXPECT_EQ(Saved(), expected);
}

TEST_F(ResetStatsTest, AResetKeepsOwnedBonusesButNotTheirUpgradesOrTheAlfaItem) {
    kit.LoadGame();
    Data& d = Record();
    d.bonus_hp = d.bonus_dmg = 1;
    d.bonusUpCount = 4;
    d.alfaItemBonus = 1;
    d.croogls = 900;
    d.playerLvl = 12;
    kit.Get<SaveManager>().Save();
    kit.Get<ResetStats>().startReset();

    const Data before = Record();
    EXPECT_EQ(before.croogls, 900);  // nothing changes until the next start-up
    const Data after = Saved();
    EXPECT_EQ(after.bonus_hp, 1);
    EXPECT_EQ(after.bonus_dmg, 1);
    EXPECT_EQ(after.bonusUpCount, 1);
    EXPECT_EQ(after.alfaItemBonus, 0);
    EXPECT_EQ(after.croogls, 0);
    EXPECT_EQ(after.playerLvl, 1);
    EXPECT_EQ(after.startReset, 1);
}

TEST_F(ResetStatsTest, TheDayNightCorrectionRunsOnceForAnOlderRecord) {
    kit.LoadGame();
    Record().dayNight = 0;
    kit.prefs.DeleteKey(keys::ResetDayNight.name);
    kit.Get<SaveManager>().Save();
    EXPECT_EQ(Saved().dayNight, 1);
    EXPECT_EQ(Read(kit.prefs, keys::ResetDayNight), 1);

    Record().dayNight = 0;  // the player switches it off
    kit.Get<SaveManager>().Save();
    EXPECT_EQ(Saved().dayNight, 0);
}

TEST_F(ResetStatsTest, ANewPlayersDayNightOffStaysOff) {
    kit.LoadGame();
    Record().dayNight = 0;
    kit.Get<SaveManager>().Save();
    EXPECT_EQ(Saved().dayNight, 0);
}

TEST_F(ResetStatsTest, TheShortcutsExistOnlyInTestMode) {
    EXPECT_FALSE(kit.LoadGame().actions().Has("ResetStats.AddCroogls"));

    BattleKit tester;
    tester.testMode = true;
    Scene& scene = tester.LoadGame();
    ASSERT_TRUE(scene.actions().Invoke("ResetStats.AddCroogls"));
    ASSERT_TRUE(scene.actions().Invoke("ResetStats.PassSomeLvls"));
    tester.LoadGame();
    EXPECT_EQ(tester.Get<GameManager>().data.croogls, 5000);
    EXPECT_EQ(Read(tester.prefs, keys::StageScore(0, 0)), 1);
    EXPECT_EQ(Read(tester.prefs, keys::StageScore(0, 47)), 1);
}

// The reset writes the record and wipes the store; whoever reads either
// at start-up must come after it.
TEST_F(ResetStatsTest, TheResetStartsBeforeEveryOtherComponent) {
    Scene& scene = kit.LoadGame();
    ASSERT_FALSE(scene.Components().empty());
    EXPECT_NE(dynamic_cast<ResetStats*>(scene.Components().front()), nullptr);
}

}  // namespace
