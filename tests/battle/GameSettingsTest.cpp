/*
 * Checks how stored preferences, the stage number and the test flag become a difficulty, a timer
 * length, a monster count, a boss schedule, a task tier and a light phase. The scene holds the
 * settings component alone, and creation and start are left to the test so that preferences can be
 * written beforehand. Randomly drawn values are sampled many times and their extremes compared
 * with the expected ends. The preferences belong to the kit and outlive both a scene and a loop
 * pass, so the loops write their inputs anew.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

struct SettingsTest : ::testing::Test {
    BattleKit kit;
    Scene scene{"Game", kit.services, kit.time};
    GameSettings& settings = scene.Add<GameSettings>();

    // With an empty store this takes the first-launch path, which already starts a session on
    // stage 0. Tests that need another stage set it afterwards.
    void Begin() {
        scene.RunCreation();
        scene.RunStart();
    }
};

// Starts inverted, so the first value seen becomes both ends. A range that saw nothing keeps lo
// above hi and cannot match an expected pair.
struct Range {
    int lo = INT_MAX, hi = INT_MIN;
    void See(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// One set of inputs and what Difficulty must make of it. The Lo and Hi pairs are inclusive, and
// both ends have to turn up in the draws. A speed of 0 means that no speed preference is written.
struct SessionRow {
    const char* name;
    int difLvl;
    int stage;
    bool tutorialPassed;
    float speed;
    bool test;
    float maxTimeLeft;
    int bossBonus;
    int mobsLo, mobsHi;
    int firstLo, firstHi;
    int nextLo, nextHi;
    bool marksTutorialPassed;
};

// The speed lengthens the timer by its fraction and the result is rounded with halves going to the
// even number: 6 × 1.25 = 7.5 gives 8, while 10 × 1.25 = 12.5 gives 12. An infinite or huge speed
// leaves the plain 10 or 8 of the difficulty.
const SessionRow kSessionRows[] = {
    {"EasyPassed", 0, 5, true, 0, false, 10, 8, 5, 7, 2, 4, 5, 5, false},
    {"EasyStage0Intro", 0, 0, false, 0, false, 30, 8, 3, 3, 10, 10, 10, 10, false},
    {"EasyStage1Intro", 0, 1, false, 0, false, 30, 8, 4, 4, 3, 3, 10, 10, true},
    {"EasyStage2NotPassed", 0, 2, false, 0, false, 10, 8, 3, 3, 10, 10, 10, 10, false},
    {"Hard", 1, 4, true, 0, false, 8, 10, 8, 9, 2, 4, 1, 3, false},
    {"Impossible", 2, 4, true, 0, false, 6, 12, 10, 11, 2, 4, 1, 2, false},
    {"HardSpeedPotion", 1, 4, true, 0.25f, false, 10, 10, 8, 9, 2, 4, 1, 3, false},
    {"ImpossibleSpeedRoundsHalfUpToEven", 2, 4, true, 0.25f, false, 8, 12, 10, 11, 2, 4, 1, 2, false},
    {"EasySpeedRoundsHalfDownToEven", 0, 4, true, 0.25f, false, 12, 8, 5, 7, 2, 4, 5, 5, false},
    // 10 × 1.15 is 11.5 in single precision (11.4999... in double).
    {"EasySpeedInSinglePrecision", 0, 4, true, 0.15f, false, 12, 8, 5, 7, 2, 4, 5, 5, false},
    {"AnInfiniteSpeedIsNoPotion", 0, 4, true, INFINITY, false, 10, 8, 5, 7, 2, 4, 5, 5, false},
    {"AHugeSpeedIsNoPotion", 1, 4, true, 1e10f, false, 8, 10, 8, 9, 2, 4, 1, 3, false},
    {"TestEasyPassed", 0, 4, true, 0, true, 10, 110, 1, 1, 0, 0, 5, 5, false},
    {"TestEasyIntro", 0, 1, false, 0, true, 30, 110, 4, 4, 3, 3, 10, 10, true},
    {"TestHard", 1, 4, true, 0, true, 8, 110, 3, 3, 2, 2, 5, 5, false},
    {"TestImpossible", 2, 4, true, 0.25f, true, 8, 110, 3, 3, 2, 2, 5, 5, false},
};

class SessionTable : public SettingsTest, public ::testing::WithParamInterface<SessionRow> {};

TEST_P(SessionTable, DifficultyDerivesTheStage) {
    const SessionRow& row = GetParam();
    Begin();
    Range mobs, first, next;
    // With at most three values in a range, 200 even draws practically cannot miss an end, so the
    // exact comparison after the loop is stable.
    for (int draw = 0; draw < 200; ++draw) {
        // Rewritten for each draw because Difficulty itself sets this key on intro stage 1.
        // Without that, the second draw of such a row would already count as passed.
        Write(kit.prefs, keys::FirstTwoLvlsWasPased, row.tutorialPassed ? 1 : 0);
        // The unlocked maximum is set to the same level, otherwise the choice below would be cut
        // down to it.
        Write(kit.prefs, keys::MaxDiffLvlZelenera, row.difLvl);
        Write(kit.prefs, keys::DifLvlZelenera, row.difLvl);
        if (row.speed > 0) Write(kit.prefs, keys::BaffSpeed, row.speed);
        settings.testActive = row.test;
        settings.stageNumber = row.stage;
        // A count other than 0 proves that Difficulty clears it.
        settings.mobsSlayed = 4;
        settings.Difficulty();
        EXPECT_EQ(settings.difLvl, row.difLvl);
        EXPECT_EQ(settings.mobsSlayed, 0);
        EXPECT_EQ(settings.maxTimeLeft, row.maxTimeLeft);
        EXPECT_EQ(settings.bossBonus, row.bossBonus);
        mobs.See(settings.mobsOnStage);
        first.See(settings.bossFirstMeet);
        next.See(settings.bossNextMeet);
    }
    EXPECT_EQ(mobs.lo, row.mobsLo);
    EXPECT_EQ(mobs.hi, row.mobsHi);
    EXPECT_EQ(first.lo, row.firstLo);
    EXPECT_EQ(first.hi, row.firstHi);
    EXPECT_EQ(next.lo, row.nextLo);
    EXPECT_EQ(next.hi, row.nextHi);
    // A row that starts with the key at 1 could not show whether the call set it, so just the
    // intro rows are checked.
    if (!row.tutorialPassed) {
        EXPECT_EQ(Read(kit.prefs, keys::FirstTwoLvlsWasPased), row.marksTutorialPassed ? 1 : 0);
    }
}

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, SessionTable, ::testing::ValuesIn(kSessionRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AnUnknownDifficultyIsLoggedAndChangesNothingElse) {
    Begin();
    settings.gameType = 5;  // no mode, so no stored difficulty to read
    settings.difLvl = 3;
    settings.maxTimeLeft = 5;
    settings.mobsSlayed = 2;
    settings.Difficulty();
    EXPECT_TRUE(kit.log.Contains("Уровень сложности: что-то пошло не так"));
    // The kill count is cleared even when the difficulty is not recognised, while the timer length
    // keeps its old 5.
    EXPECT_EQ(settings.mobsSlayed, 0);
    EXPECT_EQ(settings.maxTimeLeft, 5);
}

// Unchecked, it would leave the stage without monsters: a win at once.
TEST_F(SettingsTest, AStoredDifficultyNoChoiceGivesIsPlayedAsEasy) {
    Begin();
    // Covers a value just above the choices, one below them and the largest int. The log is not
    // cleared between passes, but the message carries the number, so each pass looks for its own
    // line.
    for (int stored : {3, -4, INT_MAX}) {
        Write(kit.prefs, keys::DifLvlZelenera, stored);
        settings.stageNumber = 4;
        settings.Difficulty();
        EXPECT_TRUE(kit.log.Contains("Нет такой сложности: " + std::to_string(stored)));
        EXPECT_EQ(settings.difLvl, 0) << stored;
        EXPECT_GT(settings.mobsOnStage, 0) << stored;
    }
}

// A choice is played within what the campaign blocks have unlocked for it.
TEST_F(SettingsTest, AChoiceIsPlayedWithinItsUnlockedMaximum) {
    // The difficulty played is the lower of the stored choice and the unlocked maximum, and a
    // maximum beyond the range does no harm: 2 of 1 gives 1, 1 of 2 gives 1, 2 of 9 gives 2. The
    // last row shows that game type 1 has a choice key of its own but is limited by the maximum of
    // the world.
    struct Case {
        int world, gameType;
        IntKey choice, max;
        int stored, unlocked, played;
    } const cases[] = {
        {0, 0, keys::DifLvlZelenera, keys::MaxDiffLvlZelenera, 2, 1, 1},
        {0, 0, keys::DifLvlZelenera, keys::MaxDiffLvlZelenera, 1, 2, 1},
        {1, 0, keys::DifLvlChernozem, keys::MaxDiffLvlChernozem, 2, 0, 0},
        {1, 0, keys::DifLvlChernozem, keys::MaxDiffLvlChernozem, 2, 9, 2},
        {0, 1, keys::DifLvlFastRun, keys::MaxDiffLvlZelenera, 2, 0, 0},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.name + " " + std::to_string(c.stored) + " of " + std::to_string(c.unlocked));
        Write(kit.prefs, keys::WorldNumber, c.world);
        Write(kit.prefs, c.choice, c.stored);
        Write(kit.prefs, c.max, c.unlocked);
        settings.gameType = c.gameType;
        settings.SetDiffType();
        EXPECT_EQ(settings.difLvl, c.played);
        // Preferences outlive the case, so the maximum goes back to 0 before the next one.
        Write(kit.prefs, c.max, 0);
    }
}

struct TierCase {
    int world;
    int stage;
    int tier;  // -1: unchanged
};

TEST_F(SettingsTest, TierFollowsTheStageLadderOfEachWorld) {
    // In world 0 a tier spans three stages, so stage 8 gives 8 / 3 = 2 and stage 17 gives 5; stage
    // 18 is past the ladder. World 1 climbs the same steps 18 stages later: tier 0 lasts through
    // stage 20, stage 26 gives (26 - 18) / 3 = 2, and stage 36 is past the end.
    const TierCase cases[] = {
        {0, 0, 0},  {0, 2, 0},  {0, 3, 1},  {0, 8, 2},  {0, 9, 3},   {0, 14, 4}, {0, 15, 5},
        {0, 17, 5}, {0, 18, -1}, {1, 0, 0},  {1, 18, 0}, {1, 20, 0},  {1, 21, 1}, {1, 26, 2},
        {1, 29, 3}, {1, 30, 4}, {1, 33, 5}, {1, 35, 5}, {1, 36, -1}, {2, 5, -1},
    };
    Begin();
    for (const TierCase& c : cases) {
        Write(kit.prefs, keys::WorldNumber, c.world);
        // 9 lies outside the tiers 0 to 5, so a call that leaves the field alone can be told from
        // one that sets it.
        settings.tier = 9;
        settings.stageNumber = c.stage;
        settings.Tier();
        EXPECT_EQ(settings.tier, c.tier < 0 ? 9 : c.tier) << "world " << c.world << " stage " << c.stage;
    }
    EXPECT_TRUE(kit.log.Contains("Нет такого Мира"));
}

TEST_F(SettingsTest, DifficultyKeyFollowsTheWorldAndTheFastRunRule) {
    // Both worlds are fully unlocked first, so the results show which choice key was read and not
    // a limit.
    Write(kit.prefs, keys::MaxDiffLvlZelenera, 2);
    Write(kit.prefs, keys::MaxDiffLvlChernozem, 2);
    Write(kit.prefs, keys::DifLvlZelenera, 1);
    Write(kit.prefs, keys::DifLvlChernozem, 2);
    Begin();
    settings.SetDiffType();
    EXPECT_EQ(settings.difLvl, 1);
    Write(kit.prefs, keys::WorldNumber, 1);
    settings.SetDiffType();
    EXPECT_EQ(settings.difLvl, 2);

    // The world is still 1. Its own choice is 0, so a result of 1 can come only from the fast-run
    // choice of 2 cut to that world's maximum of 1. Raising the maximum to 2 then lets the full
    // choice through.
    settings.gameType = 1;
    Write(kit.prefs, keys::DifLvlFastRun, 2);
    Write(kit.prefs, keys::DifLvlChernozem, 0);
    Write(kit.prefs, keys::MaxDiffLvlChernozem, 1);
    settings.SetDiffType();
    EXPECT_EQ(settings.difLvl, 1);
    Write(kit.prefs, keys::MaxDiffLvlChernozem, 2);
    Write(kit.prefs, keys::DifLvlChernozem, 2);
    settings.SetDiffType();
    EXPECT_EQ(settings.difLvl, 2);

    // No mode has type 5, so no key is read and the 7 set here survives.
    settings.gameType = 5;
    settings.difLvl = 7;
    settings.SetDiffType();
    EXPECT_EQ(settings.difLvl, 7);
}

TEST_F(SettingsTest, FirstLaunchGoesStraightIntoTheFirstBattleOnlyOnce) {
    Begin();
    EXPECT_EQ(Read(kit.prefs, keys::FirstGameStart), 1);
    EXPECT_TRUE(settings.gameSessionStarted);
    EXPECT_TRUE(settings.gameStartedOnce);
    EXPECT_EQ(settings.stageNumber, 0);
    EXPECT_EQ(settings.dayNight, 2);

    // A second scene on the same preferences stands for a later launch: FirstGameStart is already
    // 1, so creating the settings must not start a session.
    Scene second{"Game", kit.services, kit.time};
    GameSettings& again = second.Add<GameSettings>();
    second.RunCreation();
    EXPECT_FALSE(again.gameSessionStarted);
    EXPECT_FALSE(again.gameStartedOnce);
}

TEST_F(SettingsTest, TheLightPhaseIsFixedForTheIntroStagesAndDrawnLater) {
    Begin();
    // Until the tutorial key is set, the stage decides the phase: stage 0 gave 2 at first launch
    // and stage 1 gives 3. The stage stays at 1 below, so the key alone switches to drawing from 0
    // to 3.
    settings.stageNumber = 1;
    settings.SetDayNight();
    EXPECT_EQ(settings.dayNight, 3);
    Write(kit.prefs, keys::FirstTwoLvlsWasPased, 1);
    Range phases;
    for (int i = 0; i < 200; ++i) {
        settings.SetDayNight();
        phases.See(settings.dayNight);
    }
    EXPECT_EQ(phases.lo, 0);
    EXPECT_EQ(phases.hi, 3);
}

}  // namespace
