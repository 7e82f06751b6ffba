/*
 * Pins down the names of the keys under which a stage's score and its passes are stored. The first
 * tests compare the key lists, the single-key builders and literal names with one another, then
 * try difficulties and indices outside the table. The PrefsTest cases carry the same keys through
 * a real store, to show that three stages have one score for all difficulties while their passes
 * stay separate.
 */
#include <climits>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PrefsFixture.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

// Indices count from zero, so 36, 40 and 44 are the stages written 037, 041 and 045. Difficulty 0
// gives false because it owns the key that the others borrow.
bool SharedWithEasy(int difficulty, int index) {
    return difficulty > 0 && (index == 36 || index == 40 || index == 44);
}

TEST(StageKeysTest, ListsHoldFortyEightZeroPaddedKeysInStageOrder) {
    for (int d = 0; d < keys::kDifficultyCount; ++d) {
        // The size checks must stop the test on failure, since the loop below indexes both lists
        // up to 47.
        ASSERT_EQ(keys::StageScoreList(d).size(), 48u);
        ASSERT_EQ(keys::StagePassList(d).size(), 48u);
        for (int i = 0; i < 48; ++i) {
            const std::string score = keys::StageScoreList(d)[i].name;
            const std::string pass = keys::StagePassList(d)[i].name;
            int scoreDif = -1, scoreStage = -1, passDif = -1, passStage = -1;
            ASSERT_EQ(std::sscanf(score.c_str(), "d_%1d_stage_%3d", &scoreDif, &scoreStage), 2) << score;
            ASSERT_EQ(std::sscanf(pass.c_str(), "pass_d_%1d_stage_%3d", &passDif, &passStage), 2) << pass;
            // The scan above would also accept an unpadded "d_0_stage_1", so the length is what
            // proves the zero padding.
            EXPECT_EQ(score.size(), std::string("d_0_stage_001").size()) << score;
            // Puts d in place of the score's digit: for d = 1 and i = 36, "d_0_stage_037" becomes
            // "pass_d_1_stage_037".
            EXPECT_EQ(pass, "pass_" + score.substr(0, 2) + std::to_string(d) + score.substr(3)) << d << " " << i;
            EXPECT_EQ(scoreStage, i + 1) << score;
            EXPECT_EQ(scoreDif, SharedWithEasy(d, i) ? 0 : d) << score;
            EXPECT_EQ(passDif, d) << pass;
            EXPECT_EQ(keys::StageScore(d, i).name, score);
            EXPECT_EQ(keys::StagePasses(d, i).name, pass);
        }
    }
}

struct StageText {
    int difficulty;
    int index;
    const char* score;
    const char* pass;
};

TEST(StageKeysTest, KeysOfSampleStages) {
    const StageText cases[] = {
        {0, 0, "d_0_stage_001", "pass_d_0_stage_001"},   {0, 8, "d_0_stage_009", "pass_d_0_stage_009"},
        {1, 9, "d_1_stage_010", "pass_d_1_stage_010"},   {2, 35, "d_2_stage_036", "pass_d_2_stage_036"},
        {1, 36, "d_0_stage_037", "pass_d_1_stage_037"},  {2, 40, "d_0_stage_041", "pass_d_2_stage_041"},
        {2, 44, "d_0_stage_045", "pass_d_2_stage_045"},  {1, 37, "d_1_stage_038", "pass_d_1_stage_038"},
        {0, 36, "d_0_stage_037", "pass_d_0_stage_037"},  {2, 47, "d_2_stage_048", "pass_d_2_stage_048"},
    };
    for (const StageText& c : cases) {
        EXPECT_EQ(keys::StageScore(c.difficulty, c.index).name, c.score);
        EXPECT_EQ(keys::StagePasses(c.difficulty, c.index).name, c.pass);
    }
}

TEST(StageKeysTest, OutOfRangeGivesTheEmptyKeyAndNoList) {
    // Covers one step past each end, and extremes that would overflow if an index were computed
    // before the range check.
    const int cases[][2] = {{-1, 0}, {3, 0}, {0, -1}, {0, 48}, {2, 1000}, {INT_MIN, INT_MIN}, {INT_MAX, 5}};
    for (const auto& [d, i] : cases) {
        EXPECT_EQ(keys::StageScore(d, i).name, "") << d << " " << i;
        EXPECT_EQ(keys::StagePasses(d, i).name, "") << d << " " << i;
    }
    for (int d : {-1, 3, INT_MAX}) {
        EXPECT_TRUE(keys::StageScoreList(d).empty()) << d;
        EXPECT_TRUE(keys::StagePassList(d).empty()) << d;
    }
}

TEST(StageKeysTest, NoBuilderGivesAHarderDifficultyItsOwnSharedScoreKey) {
    const std::set<std::string> never = {"d_1_stage_037", "d_1_stage_041", "d_1_stage_045",
                                         "d_2_stage_037", "d_2_stage_041", "d_2_stage_045"};
    // Both loops run one step past each end, so the keys given for bad arguments are checked as
    // well.
    for (int d = -1; d <= keys::kDifficultyCount; ++d)
        for (int i = -1; i <= keys::kStageKeyCount; ++i)
            EXPECT_EQ(never.count(keys::StageScore(d, i).name), 0u) << d << " " << i;
}

TEST_F(PrefsTest, ASharedScoreIsOneValueForAllDifficultiesWhileWinsStayApart) {
    Write(*prefs, keys::StageScore(2, 40), 80);
    Write(*prefs, keys::StagePasses(2, 40), 4);
    for (int d = 0; d < keys::kDifficultyCount; ++d) EXPECT_EQ(Read(*prefs, keys::StageScore(d, 40)), 80) << d;
    EXPECT_EQ(Read(*prefs, keys::StagePasses(0, 40)), 0);
    EXPECT_EQ(Read(*prefs, keys::StagePasses(1, 40)), 0);
    EXPECT_EQ(Read(*prefs, keys::StageScore(2, 39)), 0);
    // One score and one pass were written; the reads of unset keys above must not have added
    // entries.
    EXPECT_EQ(prefs->All().size(), 2u);
}

TEST_F(PrefsTest, PassingEveryStageOfTheFirstListTouchesOnlyItsKeys) {
    for (const IntKey& key : keys::StageScoreList(0)) Write(*prefs, key, 1);
    Reopen();
    EXPECT_EQ(prefs->All().size(), 48u);
    // In each harder list three stages read 1 through the shared keys and the other 45 still read
    // 0.
    for (int d = 1; d < keys::kDifficultyCount; ++d)
        for (int i = 0; i < keys::kStageKeyCount; ++i)
            EXPECT_EQ(Read(*prefs, keys::StageScore(d, i)), SharedWithEasy(d, i) ? 1 : 0) << d << " " << i;
}

}  // namespace
}  // namespace krugl
