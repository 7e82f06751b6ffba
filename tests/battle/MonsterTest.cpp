/*
 * Follows a monster through the full battle scene: its class by the boss schedule, its name, type
 * and hit points, its death, and the walk to the next one. ProcessHit is the driver: a killing hit
 * counts the kill and sets up the next monster within the same call, so a whole stage can be
 * played without running a frame. Tests overwrite public fields of the settings and the monster to
 * force a case, and repeat random draws to see their spread. Frames are run only where walking and
 * arrival matter.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "battle/MobNames.h"
#include "battle/MobStats.h"

using namespace krugl;

namespace {

// Slays the monster standing now with one overwhelming hit.
void Slay(FightKit& kit) {
    // Calling ProcessHit directly skips the answer, the projectile and the canHit gate, so kills
    // can follow one another at once.
    kit.Get<Damage>().playerDamage = 1e6f;
    kit.Get<Monster>().ProcessHit();
}

std::vector<int> ClassesOfAStage(FightKit& kit, int spawns) {
    std::vector<int> classes;
    for (int i = 0; i < spawns; ++i) {
        // The class is noted before the kill, so the list starts with the monster already
        // standing. The last one noted is slain too.
        classes.push_back(kit.Get<Monster>().mobClass);
        Slay(kit);
    }
    return classes;
}

TEST(Roster, BossesComeByTheSchedule) {
    // The schedule counts kills. The first boss (1) comes after bossFirstMeet kills, further ones
    // every bossNextMeet kills, and class 10 closes the stage after mobsOnStage kills. With 6/1/2,
    // bosses stand at 1, 3 and 5 kills and class 10 at 6. With 3/10/10 the stage ends before a
    // boss is due.
    struct Case {
        int mobsOnStage, bossFirstMeet, bossNextMeet;
        std::vector<int> classes;
    } const cases[] = {
        {4, 3, 10, {0, 0, 0, 1, 10}},
        {5, 2, 1, {0, 0, 1, 1, 1, 10}},
        {3, 10, 10, {0, 0, 0, 10}},
        {6, 1, 2, {0, 1, 0, 1, 0, 1, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mobsOnStage << "/" << c.bossFirstMeet << "/" << c.bossNextMeet);
        FightKit kit;
        GameSettings& settings = kit.Get<GameSettings>();
        Monster& monster = kit.Get<Monster>();
        settings.mobsOnStage = c.mobsOnStage;
        settings.bossFirstMeet = c.bossFirstMeet;
        settings.bossNextMeet = c.bossNextMeet;
        // The monster standing now was made under the schedule in force at loading, so it is set
        // up again under the one just written.
        monster.mobClass = 0;
        monster.mobParameters();
        EXPECT_EQ(ClassesOfAStage(kit, int(c.classes.size())), c.classes);
    }
}

TEST(Roster, OnStageOneEasyTheFourthMonsterIsABoss) {
    FightKit kit;
    kit.Get<GameSettings>().stageNumber = 1;
    // Loads the scene again so that the stage's own schedule is derived. Components are looked up
    // anew afterwards, since references into the previous scene would no longer serve.
    kit.Begin();
    EXPECT_EQ(kit.Get<GameSettings>().mobsOnStage, 4);
    const std::vector<int> classes = ClassesOfAStage(kit, 5);
    EXPECT_EQ(classes, (std::vector<int>{0, 0, 0, 1, 10}));
    EXPECT_TRUE(kit.Get<Monster>().portal->active);
    // Class 10 was slain as well but does not count as a boss; its death shows up as the open
    // portal.
    EXPECT_EQ(kit.Get<GameManager>().data.bossesSlayed, 1);
}

TEST(Roster, AQuickMonsterShortensTheTimerOnceAndTheNextOrdinaryOneRestoresIt) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    GameSettings& settings = kit.Get<GameSettings>();
    // staticTimer holds the length to return to. The first quick monster cuts 8 to 5, a second in
    // a row must not cut it again, an ordinary one restores 8, and the next quick one may shorten
    // it once more.
    kit.Get<GameManager>().staticTimer = 8;
    settings.maxTimeLeft = 8;
    const std::pair<bool, float> steps[] = {{true, 5}, {true, 5}, {false, 8}, {true, 5}};
    for (auto [quick, expected] : steps) {
        monster.mobTypeQuick = quick;
        monster.TypeChangings();
        EXPECT_EQ(settings.maxTimeLeft, expected);
    }
}

TEST(Roster, MaximumHitPointsTakeTheBossAndTypeFactorsInOrder) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    GameSettings& settings = kit.Get<GameSettings>();
    monster.mobMaxHP = 100;
    // Makes the class check see a boss's turn without playing up to it.
    monster.setMobClass = settings.bossFirstMeet;
    settings.mobsSlayed = 0;
    monster.MobClass();
    monster.mobTypeQuick = false;
    monster.mobTypeFat = true;
    monster.mobTypeTerrible = false;
    monster.TypeChangings();
    EXPECT_EQ(monster.mobClass, Monster::kBoss);
    // Boss and fat together multiply the 100 by 2.52. Rounding takes up the small float error of
    // the products.
    EXPECT_EQ(std::nearbyint(monster.mobMaxHP), 252);
    // Damage keeps a class field of its own, which has to follow the monster's.
    EXPECT_EQ(kit.Get<Damage>().mobClass, 1);
}

TEST(Roster, NamesJoinTheirHalvesAndBossesCarryTheTitle) {
    EXPECT_EQ(std::string(MobName::secondNameFirstHalf.front()) + std::string(MobName::secondNameSecondHalf.front()),
              "Хитрозад");
    EXPECT_EQ(MobName::secondNameFirstHalf.back(), "Медно");
    EXPECT_EQ(MobName::secondNameSecondHalf.back(), "шлёп");
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    for (int cls : {Monster::kOrdinary, Monster::kBoss}) {
        monster.mobClass = cls;
        monster.MobNameCreation();
        // The title goes into the full name alone; mobSecondName stays the bare joined halves for
        // a boss too.
        EXPECT_EQ(monster.fullName, (cls == Monster::kBoss ? "Босс " : "") + monster.mobSecondName);
        EXPECT_EQ(monster.mobSecondName, monster.secondNameOne + monster.secondNameTwo);
    }
}

TEST(Roster, OrdinaryTypesFollowTheDifficultysDrawAndBossesTakeTwoDifferentOnes) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        monster.mobTypeBasic = false;
        monster.SetType();
        seen.insert(monster.typeText);
    }
    EXPECT_EQ(seen.size(), 7u);  // six types and "Обычный"
    for (int i = 0; i < 100; ++i) {
        // Clears what the previous draw set, so the sum below counts this draw alone.
        monster.mobTypeQuick = monster.mobTypeStrong = monster.mobTypeFat = monster.mobTypeInvulnerable = false;
        monster.mobTypeExperienced = monster.mobTypeTerrible = false;
        monster.SetBossType();
        // The flags add up as 0 or 1, so a sum of 2 means two different types. The same type drawn
        // twice would give 1.
        const int flags = monster.mobTypeQuick + monster.mobTypeStrong + monster.mobTypeFat + monster.mobTypeInvulnerable;
        EXPECT_EQ(flags, 2);
        EXPECT_FALSE(monster.mobTypeExperienced || monster.mobTypeTerrible);
    }
}

int BallsInTheAir(Scene& scene) {
    int n = 0;
    // Destroyed objects can still be in the scene's list, so they are left out of the count.
    for (const SceneObject* o : scene.Objects()) n += o->tag == "crooglBall" && !o->Destroyed();
    return n;
}

TEST(Lifecycle, AHitToExactlyZeroKillsAfterItsOwnLinesAndANewTask) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    GameManager& game = kit.Get<GameManager>();
    // 6 - 6 leaves exactly 0, the boundary where a check for less than zero would let the monster
    // live. The crit factor of 1 below keeps the damage at 6.
    monster.mobCurrentHP = 6;
    kit.Get<Damage>().playerDamage = 6;
    kit.Get<Damage>().luckCritCoef = 1;
    // Saved before the hit, because the same call already brings up the next monster.
    const std::string name = monster.fullName;
    const int slainBefore = game.data.mobsSlayed;
    monster.ProcessHit();
    const std::vector<std::string> log = kit.Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "Игрок наносит 6 ед урона");
    EXPECT_EQ(log.back(), name + " пал");
    EXPECT_EQ(game.data.mobsSlayed, slainBefore + 1);
    EXPECT_EQ(kit.Get<GameSettings>().mobsSlayed, 1);
    // The timer is parked at 100 while the player walks on, and it returns to the stage's limit on
    // arrival.
    EXPECT_EQ(game.timeLeft, 100);
    EXPECT_FALSE(kit.Get<Hit>().canHit);
    EXPECT_FALSE(monster.mobCanvas->active);
    const int balls = BallsInTheAir(*kit.scene);
    EXPECT_GE(balls, 3);
    EXPECT_LE(balls, 4);
}

TEST(Lifecycle, ABossThrowsEightToElevenBalls) {
    std::set<int> counts;
    for (int i = 0; i < 12; ++i) {
        // A new scene for each boss, so balls left from one death are not counted with the next.
        // The set is ordered, which makes its first and last elements the smallest and largest
        // count.
        FightKit kit;
        kit.Get<Monster>().mobClass = Monster::kBoss;
        Slay(kit);
        counts.insert(BallsInTheAir(*kit.scene));
    }
    EXPECT_GE(*counts.begin(), 8);
    EXPECT_LE(*counts.rbegin(), 11);
}

TEST(Lifecycle, AfterADeathThePlayerWalksOnAndTheNextMonsterEngages) {
    FightKit kit;
    const float oldX = kit.Get<Monster>().newPos.x;
    Slay(kit);
    // The next monster is placed at least 12 and less than 17 units further on, and the player
    // stops about 5.5 units short of it.
    EXPECT_GE(kit.Get<Monster>().newPos.x - oldX, 12);
    EXPECT_LT(kit.Get<Monster>().newPos.x - oldX, 17);
    kit.Run(6);
    EXPECT_TRUE(kit.Get<Hit>().canHit);
    EXPECT_TRUE(kit.Get<Monster>().mobCanvas->active);
    EXPECT_NEAR(kit.Get<Player>().figure->transform.position.x, kit.Get<Monster>().newPos.x - 5.5f, 0.5f);
    EXPECT_LE(kit.Get<GameManager>().timeLeft, kit.Get<GameSettings>().maxTimeLeft);
    // Slaying was 6 seconds ago, so a loss of under 2 seconds shows that the countdown was armed
    // on arrival and not at the death.
    EXPECT_GT(kit.Get<GameManager>().timeLeft, kit.Get<GameSettings>().maxTimeLeft - 2);
}

}  // namespace

namespace {

TEST(Roster, ABossStandsTallerOnTheSameGround) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    GameSettings& settings = kit.Get<GameSettings>();
    // The figure's position is its centre and its half-height equals scale.y, so the difference is
    // the ground line. A taller boss must be raised by as much as its scale grows.
    const auto feet = [&] { return monster.figure->transform.position.y - monster.figure->transform.scale.y; };
    const float ordinaryFeet = feet();
    ASSERT_EQ(monster.figure->transform.scale.y, 1);
    settings.mobsOnStage = 5;
    // Makes the very next monster a boss, and five monsters on the stage keep class 10 from taking
    // that place.
    settings.bossFirstMeet = 1;
    Slay(kit);
    ASSERT_EQ(monster.mobClass, Monster::kBoss);
    EXPECT_GT(monster.figure->transform.scale.y, 1);
    EXPECT_NEAR(feet(), ordinaryFeet, 1e-5f);
    Slay(kit);
    // The scale has to be set back for the ordinary monster that follows, or it would keep the
    // boss's height.
    EXPECT_EQ(monster.figure->transform.scale.y, 1);
}

}  // namespace
