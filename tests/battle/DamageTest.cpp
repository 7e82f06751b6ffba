/*
 * Checks the damage of player and monster, the combo switch and the luck roll on a small scene
 * that holds just the components these need. A test sets the inputs on the components and in the
 * preferences, then asks for a recompute by raising countDamage and running one frame; Damage
 * reads the roll from RandomManager and the element from Spells and leaves its results in its own
 * fields. Tables hold the products worked out by hand, and damage is rounded to a whole number
 * with halves going to the even one. Forced rolls keep luck out of the tests that are not about
 * it.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/MobStats.h"
#include "battle/Monster.h"
#include "battle/RandomManager.h"
#include "battle/Spells.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "support/LookupMisses.h"
#include "ui/screens/BattleScreen.h"

using namespace krugl;

namespace {

// The values serve as indexes into the luck table and hitType, so they must stay 0, 1 and 2 in
// this order.
enum Roll { kNormal = RandomManager::kNormal, kLucky = RandomManager::kLucky, kCrit = RandomManager::kCritical };

// Members are built in the order written: the kit must come before the scene that uses its
// services and time, and the scene before the references to its components.
struct DamageTest : ::testing::Test {
    BattleKit kit;
    Scene scene{"Game", kit.services, kit.time};
    GameSettings& settings = scene.Add<GameSettings>();
    GameManager& game = scene.Add<GameManager>();
    SaveManager& save = AddSaveFor(scene, game);
    RandomManager& luck = scene.Add<RandomManager>();
    MobStats& mobStats = scene.Add<MobStats>();
    Spells& spells = scene.Add<Spells>();
    Damage& damage = scene.Add<Damage>();

    DamageTest() {
        BuildBattleScreen(scene);
        scene.RunCreation();
        scene.RunStart();
        // Set after the start. A debuff factor of 1 changes nothing, and with 8 as the longest
        // time the tables expect 8 for water and 4 for fire and air.
        game.data.debaf = 1;
        settings.maxTimeLeft = 8;
    }

    void Choose(int type) {
        // Writes every type, not just the chosen one, so that an earlier choice does not stay
        // switched on.
        for (int n = 0; n < Spells::kTypes; ++n) Write(kit.prefs, keys::SpellType(n), n == type ? 1 : 0);
    }
    // Every draw of the luck roll ends in `roll`: the entries before it
    // pass the draw on, the entry itself holds more than any draw.
    void Force(Roll roll) {
        // The walk takes an entry if the draw is at most its value, and otherwise subtracts the
        // value and goes on. A -1 refuses every draw from 0 to 999 and adds one to it; after two
        // of them a draw is at most 1001, still below 2000.
        for (int entry = 0; entry < 3; ++entry) luck.table[entry] = entry < roll ? -1 : entry == roll ? 2000 : 0;
    }
    // The frame after a new task: the recompute the game runs.
    void Recompute() {
        // The recompute clears the flag again, so each call brings exactly one.
        damage.countDamage = true;
        scene.Frame();
    }
    // The screen's object, or a stand-in where the screen has none.
    SceneObject& Named(const std::string& name) {
        SceneObject* object = scene.FindObject(name);
        return object != nullptr ? *object : scene.CreateObject(name);
    }
    // back() on an empty list is undefined, so no message at all reads as an empty line.
    std::string LastLine() const { return game.messageList.empty() ? "" : game.messageList.back().text; }
};

// The first fields are inputs and the last line holds the expected results: product is the damage
// before rounding, damage the same after it. A potion of 0.25 means a factor of 1.25, while debaf
// is itself the factor.
struct PlayerRow {
    const char* name;
    float base, comboDamage;
    bool combo;
    int type;
    int intelligence;
    Roll roll;
    int bonusUpCount;  // -1: no damage bonus
    float potion, debaf;
    float product, damage, timeGain, luckCoef;
};

const PlayerRow kPlayerRows[] = {
    {"Water", 5, 0, false, Spells::kWater, 0, kNormal, -1, 0, 1, 6, 6, 8, 1},
    {"Fire", 5, 0, false, Spells::kFire, 0, kNormal, -1, 0, 1, 8, 8, 4, 1},
    {"ChargedComboWater", 5, 6, true, Spells::kWater, 0, kNormal, -1, 0, 1, 19.8f, 20, 8, 1},
    {"IntelligenceTenDoubles", 4, 0, false, Spells::kFire, 10, kNormal, -1, 0, 1, 12.8f, 13, 4, 1},
    {"HalfDownToEven", 5, 0, false, Spells::kAir, 0, kCrit, -1, 0.25f, 1, 12.5f, 12, 4, 2},
    {"HalfUpToEven", 4, 5, true, Spells::kAir, 0, kNormal, -1, 0, 1, 13.5f, 14, 4, 1},
    {"Lucky", 5, 0, false, Spells::kWater, 0, kLucky, -1, 0, 1, 7.5f, 8, 8, 1.25f},
    {"Critical", 5, 0, false, Spells::kWater, 0, kCrit, -1, 0, 1, 12, 12, 8, 2},
    {"BonusPotionDebuff", 4, 0, false, Spells::kWater, 0, kNormal, 2, 0.5f, 0.75f, 8.64f, 9, 8, 1},
    {"ANegativePotionIsNone", 5, 0, false, Spells::kFire, 0, kNormal, -1, -0.5f, 1, 8, 8, 4, 1},
};

TEST_F(DamageTest, PlayerDamageByTheTable) {
    for (const PlayerRow& row : kPlayerRows) {
        SCOPED_TRACE(row.name);
        damage.baseDamage = row.base;
        damage.comboDamage = row.comboDamage;
        damage.combo = row.combo;
        // Put back for each row, since the air factor multiplies the damage and outlives a
        // recompute.
        damage.lightningInfluence = 1;
        Choose(row.type);
        game.data.intelligence = row.intelligence;
        game.data.bonus_dmg = row.bonusUpCount >= 0 ? 1 : 0;
        // Rows without the bonus still get a count of 7, so a recompute that looked at the count
        // alone would give too much.
        game.data.bonusUpCount = row.bonusUpCount >= 0 ? row.bonusUpCount : 7;
        game.data.debaf = row.debaf;
        Write(kit.prefs, keys::Baff(Potion::Dmg), row.potion);
        Force(row.roll);

        Recompute();
        EXPECT_FALSE(damage.countDamage);
        EXPECT_FLOAT_EQ(damage.playerBaseDamage, row.product);
        EXPECT_EQ(damage.GetPlayerDamage(), row.damage);
        EXPECT_EQ(damage.timeTillMobHit, row.timeGain);
        EXPECT_EQ(damage.luckCritCoef, row.luckCoef);
        EXPECT_EQ(spells.critOrNot, int(row.roll));
        // With a fixed element no projectile index is drawn: -1 stands for none, and the extra
        // factor stays 1.
        EXPECT_EQ(damage._randomSpell, -1);
        EXPECT_EQ(damage._randomSpellBuff, 1);
        for (bool flag : luck.hitType) EXPECT_FALSE(flag);  // read and cleared
    }
}

TEST_F(DamageTest, NoRecomputeUnlessAsked) {
    damage.baseDamage = 5;
    Force(kNormal);
    Recompute();
    // 6 is 5 with the water factor of 1.2, although the test chose no element.
    ASSERT_EQ(damage.playerDamage, 6);
    damage.baseDamage = 50;
    mobStats.mobdmg = 10;
    // A plain frame, without raising countDamage: neither the new base damage nor the monster's 10
    // may show in the results.
    scene.Frame();
    EXPECT_EQ(damage.playerDamage, 6);
    EXPECT_EQ(damage.mobDamage, 0);
}

// The random spell draws the projectile index anew at each recompute; the
// index decides the element (0 water, 1 fire, 2 air) and adds a fifth.
TEST_F(DamageTest, TheRandomSpellTakesTheElementOfTheDrawnIndex) {
    Choose(Spells::kRandom);
    Force(kNormal);
    damage.baseDamage = 5;
    const float kDamageByIndex[] = {7, 10, 6};  // 7.2, 9.6, 6
    const float kTimeByIndex[] = {8, 4, 4};
    bool seen[3] = {};
    // Enough draws for each of the three indexes to turn up, which the last loop demands.
    for (int i = 0; i < 200; ++i) {
        Recompute();
        const int index = damage._randomSpell;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen[index] = true;
        EXPECT_EQ(spells.whatRandomSpell, index);
        EXPECT_EQ(damage._randomSpellBuff, 1.2f);
        EXPECT_EQ(damage.playerDamage, kDamageByIndex[index]);
        EXPECT_EQ(damage.timeTillMobHit, kTimeByIndex[index]);
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

// The air factor grows once per air attack launched, never at a recompute;
// water and fire take from it.
TEST_F(DamageTest, TheAirFactorGrowsPerAttackLaunched) {
    Choose(Spells::kAir);
    Force(kNormal);
    damage.baseDamage = 5;
    // Each launch adds 0.3. The recomputes and the button press between two launches must leave
    // the factor alone, or the next round's value would be too high.
    const float kUsed[] = {1, 1.3f, 1.6f};
    for (float factor : kUsed) {
        Recompute();
        spells.ChooseSpellBtn(Spells::kAir);  // a button press recomputes too
        scene.Frame();
        Recompute();
        EXPECT_FLOAT_EQ(damage.playerBaseDamage, 5 * factor);
        EXPECT_FLOAT_EQ(damage.lightningInfluence, factor);
        // Launched after the checks: an attack uses the factor as it stands, and the growth counts
        // from the next one.
        spells.PlayerCastSpell();
    }
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.9f);

    Choose(Spells::kWater);
    Recompute();
    // Water takes 0.1 at its recompute, and before the damage is worked out: 5 × 1.2 × 1.8 = 10.8,
    // not 11.4.
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.8f);
    EXPECT_FLOAT_EQ(damage.playerBaseDamage, 5 * 1.2f * 1.8f);
    spells.PlayerCastSpell();  // a water attack does not grow it
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.8f);

    Choose(Spells::kFire);
    // Fire takes 0.2 at each recompute and stops at 1. The comparison is loose because the
    // repeated subtraction gathers rounding errors.
    for (float expected : {1.6f, 1.4f, 1.2f, 1.0f, 1.0f}) {
        Recompute();
        EXPECT_NEAR(damage.lightningInfluence, expected, 1e-5f);
    }
}

TEST_F(DamageTest, ALaunchAfterTheFactorWasResetStartsFromOne) {
    damage.lightningInfluence = 0.4f;
    damage.AirAttackLaunched();
    // The factor is lifted to 1 before the 0.3 is added; 0.4 + 0.3 would give 0.7.
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.3f);
}

struct MobRow {
    const char* name;
    int mobClass;
    bool strong, terrible;
    float campainBuff;
    float damage;
};

// A boss counts 1.6, a strong monster 1.4, a terrible one 2, and the campaign factor multiplies on
// top: 10 × 1.6 × 1.4 = 22.4 becomes 22, and 10 × 1.25 = 12.5 becomes 12.
const MobRow kMobRows[] = {
    {"Ordinary", Monster::kOrdinary, false, false, 1, 10},
    {"Boss", Monster::kBoss, false, false, 1, 16},
    {"StrongBoss", Monster::kBoss, true, false, 1, 22},  // 22.4
    {"TerribleOrdinary", Monster::kOrdinary, false, true, 1, 20},
    {"StrongTerribleOrdinary", Monster::kOrdinary, true, true, 1, 28},
    {"CampaignBuffHalfToEven", Monster::kOrdinary, false, false, 1.25f, 12},  // 12.5
    {"CampaignBuffBoss", Monster::kBoss, false, false, 1.5f, 24},
};

TEST_F(DamageTest, MonsterDamageByTheTable) {
    mobStats.mobdmg = 10;
    for (const MobRow& row : kMobRows) {
        SCOPED_TRACE(row.name);
        damage.mobClass = row.mobClass;
        damage.strong = row.strong;
        damage.terrible = row.terrible;
        damage.campainLvlMobBuff = row.campainBuff;
        Recompute();
        EXPECT_EQ(damage.GetMobDamage(), row.damage);
    }
}

// The portal has no damage of its own: the last value stays, the type
// factors are not laid over it again.
TEST_F(DamageTest, AClassWithoutADamageRuleKeepsTheLastValue) {
    mobStats.mobdmg = 10;
    damage.mobClass = Monster::kBoss;
    damage.strong = true;
    Recompute();
    ASSERT_EQ(damage.mobDamage, 22);
    damage.mobClass = Monster::kPortal;
    // Several recomputes, since a factor laid over the old value would grow with each one: 22 ×
    // 1.4 is already 30.8 after the first.
    for (int i = 0; i < 3; ++i) Recompute();
    EXPECT_EQ(damage.mobDamage, 22);
}

TEST_F(DamageTest, TheCampaignMultiplierIsTakenAtStart) {
    // The fixture's scene has already started, so a second one is needed whose settings can be
    // changed before RunStart copies the multiplier.
    BattleKit other;
    Scene second{"Game", other.services, other.time};
    GameSettings& secondSettings = second.Add<GameSettings>();
    AddSaveFor(second, second.Add<GameManager>());
    Damage& secondDamage = second.Add<Damage>();
    BuildBattleScreen(second);
    secondSettings.campainLvlMobBuff = 1.75f;
    second.RunCreation();
    second.RunStart();
    EXPECT_EQ(secondDamage.campainLvlMobBuff, 1.75f);
    secondSettings.campainLvlMobBuff = 3;
    EXPECT_EQ(secondDamage.campainLvlMobBuff, 1.75f);
}

TEST_F(DamageTest, TheComboSwitch) {
    Choose(Spells::kWater);
    Force(kNormal);
    damage.baseDamage = 5;
    damage.lightningInfluence = 1;

    SceneObject& hint = Named("ComboHint");
    hint.active = true;
    SceneObject& glow = Named("ComboGlow");
    glow.active = false;
    SceneObject& button = Named("ComboButton");
    if (!button.button) button.button.emplace();

    damage.Combo();
    EXPECT_TRUE(damage.combo);
    EXPECT_TRUE(glow.active);
    EXPECT_TRUE(hint.active);  // "ShowCombo" is not 1
    EXPECT_EQ(game.chatTextType, 3);
    EXPECT_EQ(LastLine(), "— усиление —");
    EXPECT_EQ(button.button->overrideImage, "btn_combo_on.svg");
    damage.comboDamage = 6;
    damage.comboStep = 1;
    Recompute();
    EXPECT_EQ(damage.comboCoef, 1.5f);
    // (5 + 6) × 1.2 × 1.5 = 19.8, rounded to 20.
    EXPECT_EQ(damage.playerDamage, 20);

    Write(kit.prefs, keys::ShowCombo, 1);
    // No frame runs between this call and the checks, so the 6 below shows that switching off does
    // its own recount.
    damage.Combo();  // off, and the damage is counted again at once
    EXPECT_FALSE(damage.combo);
    EXPECT_FALSE(glow.active);
    EXPECT_FALSE(hint.active);
    EXPECT_EQ(damage.comboDamage, 0);
    EXPECT_EQ(damage.comboStep, 0);
    EXPECT_EQ(damage.comboCoef, 1);
    EXPECT_EQ(damage.playerDamage, 6);
    EXPECT_EQ(game.chatTextType, 3);
    EXPECT_EQ(LastLine(), "— отмена —");
    EXPECT_EQ(button.button->overrideImage, "btn_combo_off.svg");

    // Without its scene objects the switch still works, and tells which
    // it missed.
    for (SceneObject* object : {&hint, &glow, &button}) scene.Destroy(object);
    damage.Combo();
    EXPECT_TRUE(damage.combo);
    // The names come in the order in which the switch looks them up.
    EXPECT_EQ(TakeLookupMisses(), (std::vector<std::string>{"ComboHint", "ComboGlow", "ComboButton"}));
    damage.Combo();
    EXPECT_FALSE(damage.combo);
}

struct DrawRow {
    int luck, draw;
    Roll roll;
};

// At most, not below: each entry takes the draw equal to it.
const DrawRow kDrawRows[] = {
    {0, 0, kNormal},    {0, 925, kNormal},  {0, 926, kLucky},    {0, 975, kLucky},  {0, 976, kCrit},
    {0, 999, kCrit},    {10, 885, kNormal}, {10, 886, kLucky},   {10, 965, kLucky}, {10, 966, kCrit},
    {300, 0, kLucky},   {300, 675, kLucky}, {300, 676, kCrit},   {300, 999, kCrit},  // no normal share
    {2000000000, 0, kCrit}, {2000000000, 999, kCrit}, {-2000000000, 999, kNormal},  // a damaged record
};

TEST_F(DamageTest, TheLuckWalkOnGivenDraws) {
    for (const DrawRow& row : kDrawRows) {
        SCOPED_TRACE("luck " + std::to_string(row.luck) + ", draw " + std::to_string(row.draw));
        game.data.luck = row.luck;
        luck.LuckChangesTable();
        // Inside this range the three shares add up to 1000 for every luck: 925 - 4n, 50 + 3n and
        // 25 + n. For luck 300 they are -275, 950 and 325, so draw 675 becomes 950 and is still
        // lucky, while 676 is critical. For the extreme values only the outcome of the walk is
        // checked, as four times such a luck does not fit into an int.
        if (row.luck >= 0 && row.luck < 1000) {
            EXPECT_EQ(luck.table[0], 925 - 4 * row.luck);
            EXPECT_EQ(luck.table[1], 3 * row.luck + 50);
            EXPECT_EQ(luck.table[2], row.luck + 25);
        }
        luck.WalkTable(row.draw);
        for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(luck.hitType[entry], entry == row.roll);
        // WalkTable is called directly here, without the recompute that reads and clears the
        // flags, so the next row would otherwise see this row's flag as well.
        for (bool& flag : luck.hitType) flag = false;
    }
    EXPECT_EQ(luck.total, 1000);
}

TEST_F(DamageTest, TheLuckSplitForLuckZero) {
    game.data.luck = 0;
    luck.LuckChangesTable();
    // The kit's random sources have fixed seeds, so the counts repeat from run to run and the
    // narrow tolerances below can hold.
    constexpr int kRolls = 100000;
    int count[3] = {};
    for (int i = 0; i < kRolls; ++i) {
        damage.CritChance();
        // CritChance draws, walks the table and leaves the outcome in critOrNot as 0, 1 or 2,
        // which picks the counter.
        ++count[spells.critOrNot];
    }
    // 926, 50 and 24 of 1000; "below" instead of "at most" moves about
    // 100 draws of each 100000 towards the critical hit.
    EXPECT_NEAR(count[kNormal], 92600, 250);
    EXPECT_NEAR(count[kLucky], 5000, 150);
    EXPECT_NEAR(count[kCrit], 2400, 50);
}

}  // namespace
