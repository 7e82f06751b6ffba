/*
 * Checks how many croogls a slain monster's balls are worth and how they reach the player's total.
 * CrooglsInBall works out the worth of one ball from the level, the hit points, the monster's type
 * and luck, and leaves it in crooglsInBall. Thrown ties that value to a ball, and PickUp pays it
 * out once. The last test takes the whole path, from the killing hit to the changed total.
 */
#include <set>

#include <gtest/gtest.h>

#include "battle/Croogls.h"
#include "battle/FightKit.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

TEST(Croogls, TheStepsOfLevelAndHitPointsFollowTheirBounds) {
    // Each bound belongs to the lower step: level 10 still gives 1 and 11 gives 2. Past the last
    // bound the step jumps to 12, for levels above 100 as for hit points above 500.
    const std::pair<int, int> levels[] = {{0, 1}, {10, 1}, {11, 2}, {50, 5}, {51, 6}, {100, 10}, {101, 12}};
    for (auto [level, step] : levels) EXPECT_EQ(Croogls::LevelStep(level), step) << level;
    const std::pair<float, int> hps[] = {{5, 1}, {15, 1}, {16, 2}, {252, 8}, {400, 9}, {500, 10}, {501, 12}};
    for (auto [hp, base] : hps) EXPECT_EQ(Croogls::HpBase(hp), base) << hp;
}

TEST(Croogls, EachBallIsWorthWhatTheSlainMonsterGives) {
    // In the two plain rows the lowest worth is the HpBase and the highest is HpBase + LevelStep +
    // 1: 1 + 1 + 1 = 3, and 8 + 5 + 1 = 14. A terrible monster multiplies by 1.25, an experienced
    // one by 1.5, and luck 10 by 1.1, before rounding.
    struct Case {
        int level;
        float hp;
        bool terrible, experienced;
        int luck;
        int lowest, highest;  // croogls per ball over many deaths
    } const cases[] = {
        {5, 10, false, false, 0, 1, 3},
        {50, 252, false, false, 0, 8, 14},
        {5, 10, true, false, 0, 1, 4},       // 1.25, 2.5 -> 2, 3.75 -> 4
        {5, 10, false, true, 0, 2, 4},       // 1.5 -> 2, 3, 4.5 -> 4
        {5, 10, false, false, 10, 1, 3},     // 1.1, 2.2, 3.3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.hp << " " << c.terrible << c.experienced << " " << c.luck);
        FightKit kit;
        GameManager& game = kit.Get<GameManager>();
        Croogls& croogls = kit.Get<Croogls>();
        game.data.playerLvl = c.level;
        game.data.luck = c.luck;
        game.mobMaxHP = c.hp;
        std::set<int> seen;
        // The worth is drawn at random; 300 deaths are enough to meet both ends of a range of at
        // most seven values.
        for (int i = 0; i < 300; ++i) {
            croogls.CrooglsInBall(c.terrible, c.experienced);
            seen.insert(croogls.crooglsInBall);
        }
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
    }
}

TEST(Croogls, LuckRoundsHalvesToEven) {
    FightKit kit;
    Croogls& croogls = kit.Get<Croogls>();
    kit.Get<GameManager>().data.luck = 10;
    const std::pair<float, int> cases[] = {{3, 3}, {5, 6}};  // 3.3 and 5.5
    for (auto [coef, expected] : cases) {
        // Setting both coefficients by hand and calling CrooglsCount leaves out the random draw,
        // so only luck and the rounding are at work.
        croogls.mobMaxHPCoef = coef;
        croogls.mobTypeCoef = 1;
        croogls.CrooglsCount();
        EXPECT_EQ(croogls.crooglsInBall, expected) << coef;
    }
}

// Balls of two deaths in the air at once each bring their own death's worth.
TEST(Croogls, ABallKeepsTheValueOfTheDeathThatThrewIt) {
    FightKit kit;
    Croogls& croogls = kit.Get<Croogls>();
    GameManager& game = kit.Get<GameManager>();
    SceneObject* first = kit.scene->Instantiate("CrooglBall", {0, 0});
    croogls.crooglsInBall = 2;
    croogls.Thrown(*first);
    SceneObject* second = kit.scene->Instantiate("CrooglBall", {0, 0});
    // The next death overwrites the shared value while the first ball is still in the air, so a
    // PickUp that read it then would pay 5 for both balls.
    croogls.crooglsInBall = 5;
    croogls.Thrown(*second);
    const Data before = game.data;
    croogls.PickUp(*first);
    croogls.PickUp(*first);  // a second contact of the same ball counts nothing
    croogls.PickUp(*second);
    // 2 + 5; the repeated contact would have made it 9.
    EXPECT_EQ(game.data.croogls, before.croogls + 7);
    EXPECT_EQ(game.data.crooglsReceived, before.crooglsReceived + 7);
    EXPECT_EQ(game.sessionCrooglsRecieved, 7);
    EXPECT_EQ(kit.scene->FindObject("CrooglText")->text->text, std::to_string(game.data.croogls));
}

TEST(Croogls, ThrownBallsReachTheCollector) {
    FightKit kit;
    GameManager& game = kit.Get<GameManager>();
    const int before = game.data.croogls;
    kit.Get<Damage>().playerDamage = 1e6f;
    kit.Get<Monster>().ProcessHit();
    // Taken right after the hit, before later frames can bring another monster and another value.
    const int worth = kit.Get<Croogls>().crooglsInBall * kit.Get<Monster>().expBallNumber;
    kit.Run(3);
    EXPECT_EQ(game.data.croogls, before + worth);
    EXPECT_EQ(game.sessionCrooglsRecieved, worth);
}

}  // namespace
