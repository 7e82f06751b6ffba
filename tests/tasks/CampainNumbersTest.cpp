/*
 * Works the tier panel through CampainNumbers and then checks who uses the result. A press changes
 * the amount stored for one tier, world and difficulty, and with it the stored factor, the row's
 * text and the buttons that may be pressed. The last test skips the panel: it writes factors
 * straight to the store and checks that MobStats and Croogls apply the one for the tier of the
 * stage's tasks.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "TaskKit.h"
#include "battle/Croogls.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/MobStats.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "tasks/CampainNumbers.h"
#include "ui/screens/TierRows.h"

namespace krugl {
namespace {

// The kit must stay declared before numbers, because members are initialized in that order and
// numbers is taken from the kit.
struct CampainNumbersTest : ::testing::Test {
    TaskKit kit;
    CampainNumbers& numbers = kit.Get<CampainNumbers>();

    // Here the world comes first and the tier second, while Amount and Factor below take the tier
    // first. The object must exist in the current scene, as the result is dereferenced at once.
    SceneObject& Part(int world, int tier, const char* part) {
        return *kit.scenes->Current()->FindObject(TierRowName(world, tier) + part);
    }
    std::string Text(int world, int tier) { return Part(world, tier, kTierRowText).text->text; }
    bool Usable(int world, int tier, const char* button) { return Part(world, tier, button).button->interactable; }
    // Reads the raw stored number with no bounds applied, unlike the TierTuning call with the
    // store that the damaged-store test makes.
    int Amount(int tier, int world = 0, int difficulty = 0) {
        return Read(kit.prefs, keys::TierTuning(tier, world, difficulty));
    }
    float Factor(int tier, int world = 0, int difficulty = 0) {
        return Read(kit.prefs, keys::NmbBuff(tier, world, difficulty));
    }
};

// What one tier shows after each step: the amount, the stored factor, the
// row's text and which buttons may be pressed.
struct Shown {
    int amount;
    float factor;
    const char* text;
    bool up, down;
};

void ExpectShown(CampainNumbersTest& t, int tier, const Shown& shown) {
    EXPECT_EQ(t.Amount(tier), shown.amount);
    EXPECT_EQ(t.Factor(tier), shown.factor);  // (10 v + 100) / 100 in floats, not whole numbers
    EXPECT_EQ(t.Text(0, tier), shown.text);
    EXPECT_EQ(t.Usable(0, tier, kTierRowUp), shown.up);
    EXPECT_EQ(t.Usable(0, tier, kTierRowDown), shown.down);
}

// Each tier has its own step: 1 for tier 0, 3 for tier 2 and 6 for tier 5. The amount is added to
// the tier's base limit and gives a tenth of itself to the factor, so three presses on tier 5 make
// 18, a limit of 15 + 18 = 33 and a factor of 2.8.
TEST_F(CampainNumbersTest, StepsUpAndDownByTheTierStepWithinThreeSteps) {
    struct Case {
        int tier;
        Shown steps[4];  // no step, then one to three
    };
    const Case cases[] = {
        {0,
         {{0, 1.0f, "до 5 · ×1", true, false},
          {1, 1.1f, "до 6 · ×1,1", true, true},
          {2, 1.2f, "до 7 · ×1,2", true, true},
          {3, 1.3f, "до 8 · ×1,3", false, true}}},
        {2,
         {{0, 1.0f, "до 9 · ×1", true, false},
          {3, 1.3f, "до 12 · ×1,3", true, true},
          {6, 1.6f, "до 15 · ×1,6", true, true},
          {9, 1.9f, "до 18 · ×1,9", false, true}}},
        {5,
         {{0, 1.0f, "до 15 · ×1", true, false},
          {6, 1.6f, "до 21 · ×1,6", true, true},
          {12, 2.2f, "до 27 · ×2,2", true, true},
          {18, 2.8f, "до 33 · ×2,8", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        numbers.UpdateStageNmb();
        ExpectShown(*this, c.tier, c.steps[0]);
        for (int i = 1; i <= 4; ++i) {  // the fourth press goes past the top
            numbers.BtnTierStageMathNmbUp(c.tier);
            ExpectShown(*this, c.tier, c.steps[std::min(i, 3)]);
        }
        // The climb ended on step 3, so the first press down must show step 2. The round for -1
        // presses once more at the bottom, where the row has to stay on step 0.
        for (int i = 2; i >= -1; --i) {
            numbers.BtnTierStageMathNmbDown(c.tier);
            ExpectShown(*this, c.tier, c.steps[std::max(i, 0)]);
        }
    }
}

// A damaged store, or a press the buttons did not offer, never takes the
// amount outside its range, nor the tasks and the pay with it.
TEST_F(CampainNumbersTest, AStoredAmountOutsideItsRangeIsKeptInIt) {
    // The stored amount is brought into range before the press is applied: 99 with a press down
    // becomes 3 and then 2, not 98, and -5 with a press up becomes 0 and then 1.
    struct Case {
        int stored;
        int press;  // +1 up, -1 down, 0 the refresh alone
        int amount;
        const char* text;
    } const cases[] = {
        {99, 0, 3, "до 8 · ×1,3"},  {99, +1, 3, "до 8 · ×1,3"}, {99, -1, 2, "до 7 · ×1,2"},
        {-5, 0, 0, "до 5 · ×1"},    {-5, -1, 0, "до 5 · ×1"},   {-5, +1, 1, "до 6 · ×1,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(kit.prefs, keys::TierTuning(0, 0, 0), c.stored);
        numbers.UpdateStageNmb();
        if (c.press > 0) numbers.BtnTierStageMathNmbUp(0);
        if (c.press < 0) numbers.BtnTierStageMathNmbDown(0);
        EXPECT_EQ(Text(0, 0), c.text);
        EXPECT_EQ(TierTuning(kit.prefs, 0, 0, 0), c.amount);
        // The factor must agree with the bounded amount even when only the refresh ran.
        EXPECT_EQ(Factor(0), TierFactor(c.amount));
        // After a refresh alone the raw amount may still be the damaged one; only a press is
        // required to write back a bounded value.
        if (c.press != 0) {
            EXPECT_EQ(Amount(0), c.amount);
        }
    }
}

TEST_F(CampainNumbersTest, ThePanelShowsTheWorldAndTheDifficultyChosenForIt) {
    struct Case {
        int world, difficulty;
        const char* columnOne;
        const char* columnTwo;
        const char* tierZero;
    } const cases[] = {
        {0, 0, "++", "+-", "до 6 · ×1,1"}, {0, 1, "+-+", "-+-", "до 8 · ×1,1"}, {0, 2, "+-+-", "-+-+", "до 10 · ×1,1"},
        {1, 0, "*+", "*-", "до 6 · ×1,1"}, {1, 1, "*+*", "*-*", "до 6 · ×1,1"}, {1, 2, "**+*", "**-*", "до 6 · ×1,1"},
    };
    // With both maxima at 2, the choices 1 and 2 written below are within what is unlocked.
    Write(kit.prefs, keys::MaxDiffLvlZelenera, 2);
    Write(kit.prefs, keys::MaxDiffLvlChernozem, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " difficulty " << c.difficulty);
        Write(kit.prefs, keys::WorldNumber, c.world);
        Write(kit.prefs, c.world == 0 ? keys::DifLvlZelenera : keys::DifLvlChernozem, c.difficulty);
        numbers.UpdateStageNmb();
        numbers.BtnTierStageMathNmbUp(0);
        const std::string header = TierHeaderName(c.world);
        Scene& scene = *kit.scenes->Current();
        EXPECT_EQ(scene.FindObject(header + kTierColumnOne)->text->text, c.columnOne);
        EXPECT_EQ(scene.FindObject(header + kTierColumnTwo)->text->text, c.columnTwo);
        EXPECT_EQ(Text(c.world, 0), c.tierZero);
        // Only this world and difficulty took the step.
        for (int w = 0; w < 2; ++w)
            for (int d = 0; d < 3; ++d)
                EXPECT_EQ(Amount(0, w, d), w == c.world && d == c.difficulty ? 1 : 0) << w << d;
        // Takes the step back, because the next case expects a 1 in its own place and zeros in the
        // other five.
        numbers.BtnTierStageMathNmbDown(0);
    }
}

// The monsters and their croogls pay for the tier whose numbers the
// stage's tasks take, which is not always the session's tier.
TEST(TierFactorReaders, MonstersAndCrooglsPayTheFactorOfTheTasksTier) {
    struct Case {
        int world, stage, taskTier;
        // A reader that took the wrong tier would therefore show up as a factor of 1. The last two
        // cases store values outside the range: tier 5 pays from 1 to 2.8, so -3 pays 1 and 1e9
        // pays 2.8.
        float stored;  // on the task's tier; every other tier pays 1
        float factor;
    } const cases[] = {
        {0, 0, 0, 1.3f, 1.3f},
        {0, 5, 1, 1.6f, 1.6f},
        {1, 18, 0, 1.3f, 1.3f},
        {1, 29, 4, 2.0f, 2.0f},  // the session counts stage 29 to tier 3
        {0, 20, 0, 1.3f, 1.3f},  // a FastRun in Zelenera after a Chernozem stage
        {1, 33, 5, -3.0f, 1.0f},
        {1, 33, 5, 1e9f, 2.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " stage " << c.stage);
        // A new kit for each case keeps stored factors and session state from carrying over.
        TaskKit kit;
        Write(kit.prefs, keys::WorldNumber, c.world);
        GameSettings& settings = kit.Get<GameSettings>();
        settings.stageNumber = c.stage;
        settings.Tier();
        settings.difLvl = 0;
        for (int t = 0; t < kTiers; ++t) Write(kit.prefs, keys::NmbBuff(t, c.world, 0), t == c.taskTier ? c.stored : 1);
        // Confirms the tier named in the table first, so that a failure further down points at the
        // readers and not at a wrong case.
        ASSERT_EQ(TaskTier(c.world, c.stage), c.taskTier);

        GameManager& game = kit.Get<GameManager>();
        game.data.playerLvl = 3;
        game.data.luck = 0;
        MobStats& stats = kit.Get<MobStats>();
        stats.CountMobHpDmg();
        const int hp = stats._hp;
        int lowest = 1 << 30;
        // The health varies from call to call, so the lowest of 200 draws is compared with a band.
        // For a base of 200 and a factor of 1.3 the band is 260 to 274: a missing factor would
        // fall below it, and one applied twice would give at least 338.
        for (int i = 0; i < 200; ++i) {
            stats.CountMobHpDmg();
            lowest = std::min(lowest, stats.mobhp);
        }
        EXPECT_GE(lowest, int(std::nearbyint(float(hp) * c.factor))) << hp;
        EXPECT_LE(lowest, int(std::nearbyint(float(hp) * 1.05f * c.factor)) + 1) << hp;

        Croogls& croogls = kit.Get<Croogls>();
        // These inputs make the expected count simply ten times the factor, for example 16 for
        // 1.6.
        croogls.mobMaxHPCoef = 10;
        croogls.mobTypeCoef = 1;
        croogls.CrooglsCount();
        EXPECT_EQ(croogls.crooglsCount, 10 * c.factor);
    }
}

}  // namespace
}  // namespace krugl
