/*
 * Tests the tasks the game generates. One group draws hundreds of tasks for a stage and
 * difficulty, splits the shown text with ShownTask and compares the range of numbers, the
 * operators and the answer with a table. Another copies the random generator and builds the
 * expected text itself, which pins the order and number of draws. The rest cover stages,
 * difficulties and worlds out of range, the base damage and the evaluation of plain formulas.
 */
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TaskKit.h"
#include "battle/Damage.h"
#include "platform/Random.h"
#include "tasks/TaskTiers.h"

namespace krugl {
namespace {

// The tables demand the exact lowest and highest number and the full set of patterns, so there
// must be enough draws for the rare ones to turn up. A much smaller count would make the tests
// fail by chance.
constexpr int kDraws = 400;

// What a few hundred tasks of one case showed.
struct Seen {
    // Each starts at the far end of the type, so the first number replaces both.
    long long lowest = LLONG_MAX, highest = LLONG_MIN;
    std::set<std::string> shapes, patterns;

    void Add(const ShownTask& task) {
        for (long long n : task.numbers) {
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
        shapes.insert(task.shape);
        patterns.insert(task.AddSubPattern());
    }
};

// The answer is worked out again from the shown text, with products first, so a task whose text
// and stored answer disagree fails here.
Seen Draw(TaskKit& kit, int world, int stage, int difficulty) {
    Seen seen;
    for (int i = 0; i < kDraws; ++i) {
        kit.Build(world, stage, difficulty);
        const ShownTask task(kit.math->TaskText());
        EXPECT_EQ(task.Value(), kit.math->correctAnswer) << kit.math->TaskText();
        seen.Add(task);
    }
    return seen;
}

// The highest number is 5 + 2 * difficulty + 2 * tier + tuning, with the tier being stage % 18 /
// 3. Stage 9 on difficulty 2 gives 5 + 4 + 6 = 15. A stored tuning of 99 counts as 15 and -4 as 0.
struct ZeleneraCase {
    int stage, difficulty, tuning;  // tuning: stored for the stage's tier, or none
    long long highest;
    std::set<std::string> patterns;  // empty: every pattern of the operator count
};

// Doubles the set once per operator: from the empty string to "+" and "-", then to "++", "+-",
// "-+" and "--".
std::set<std::string> AllPatterns(int length) {
    std::set<std::string> all{""};
    for (int i = 0; i < length; ++i) {
        // A separate set keeps the shorter patterns out of the result.
        std::set<std::string> longer;
        for (const std::string& p : all) longer.insert({p + "+", p + "-"});
        all = longer;
    }
    return all;
}

TEST(ZeleneraTasks, OperandsOperatorsAndAnswersFollowStageTierAndDifficulty) {
    // Marks a case without stored tuning. It cannot be 0 or -1, since negative tunings are tested
    // too.
    constexpr int kNone = INT_MIN;
    const ZeleneraCase cases[] = {
        {0, 0, kNone, 5, {"++"}},
        {1, 0, kNone, 5, {"+-"}},
        {2, 0, kNone, 5, {}},
        {3, 0, kNone, 7, {"++"}},
        {9, 2, kNone, 15, {"+-+-"}},
        {10, 2, kNone, 15, {"-+-+"}},
        {16, 1, kNone, 17, {"-+-"}},
        {14, 1, kNone, 15, {}},
        {17, 2, kNone, 19, {}},
        // A FastRun in Zelenera after a Chernozem stage plays stage - 18.
        {20, 0, kNone, 5, {}},
        {34, 1, kNone, 17, {"-+-"}},
        // Tuning raises the upper end; a stored value out of range is clamped.
        {0, 0, 3, 8, {"++"}},
        {12, 2, 99, 32, {"+-+-"}},
        {4, 0, -4, 7, {"+-"}},
    };
    for (const ZeleneraCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " difficulty " + std::to_string(c.difficulty));
        TaskKit kit;
        const int tier = (c.stage % 18) / 3;
        if (c.tuning != kNone) Write(kit.prefs, keys::TierTuning(tier, 0, c.difficulty), c.tuning);
        const Seen seen = Draw(kit, 0, c.stage, c.difficulty);
        EXPECT_EQ(seen.lowest, 1);
        EXPECT_EQ(seen.highest, c.highest);
        EXPECT_EQ(seen.patterns, c.patterns.empty() ? AllPatterns(2 + c.difficulty) : c.patterns);
    }
}

// Here the difficulty changes the shape and not the range: the highest number is 5 + 2 * tier +
// tuning. Stage 24 is tier 2, so a tuning of 9 gives 5 + 4 + 9 = 18. A stored 40 counts as 18,
// which gives 33 at tier 5.
struct ChernozemCase {
    int stage, difficulty, tuning;
    long long highest;
    std::set<std::string> shapes;
};

TEST(ChernozemTasks, ProductsColumnsOrdersAndAnswersFollowStageTierAndDifficulty) {
    constexpr int kNone = INT_MIN;
    const ChernozemCase cases[] = {
        {18, 0, kNone, 5, {"n * n + n"}},
        {19, 1, kNone, 5, {"n * n - n * n"}},
        {20, 0, kNone, 5, {"n * n + n", "n * n - n", "n + n * n", "n - n * n"}},
        {22, 0, kNone, 7, {"n * n - n"}},
        {26, 1, kNone, 9, {"n * n + n * n", "n * n - n * n"}},
        {28, 0, kNone, 11, {"n * n - n"}},
        // Stage 29 is the tasks' tier 4 while its monsters count tier 3.
        {29, 0, kNone, 13, {"n * n + n", "n * n - n", "n + n * n", "n - n * n"}},
        {30, 2, kNone, 13, {"n * n * n + n * n", "n * n + n * n * n"}},
        {35, 2, kNone, 15,
         {"n * n * n + n * n", "n * n * n - n * n", "n * n + n * n * n", "n * n - n * n * n"}},
        // A FastRun in Chernozem after a Zelenera stage: tier 0, random column.
        {5, 1, kNone, 5, {"n * n + n * n", "n * n - n * n"}},
        {24, 0, 9, 18, {"n * n + n"}},
        {33, 0, 40, 33, {"n * n + n"}},
    };
    for (const ChernozemCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " difficulty " + std::to_string(c.difficulty));
        TaskKit kit;
        if (c.tuning != kNone) {
            // Fits only the two tuned cases, stage 24 in tier 2 and stage 33 in tier 5. A tuned
            // case at another stage may need another tier.
            const int tier = c.stage <= 26 ? 2 : 5;
            Write(kit.prefs, keys::TierTuning(tier, 1, c.difficulty), c.tuning);
        }
        const Seen seen = Draw(kit, 1, c.stage, c.difficulty);
        // Numbers start at 2 in this world, where the other starts at 1.
        EXPECT_EQ(seen.lowest, 2);
        EXPECT_EQ(seen.highest, c.highest);
        EXPECT_EQ(seen.shapes, c.shapes);
    }
}

// The task a copy of the game's random stream gives when drawn in the
// order the game draws: the operands, the operators, the order of the two
// sides, then the base damage. Seeded runs depend on this order.
std::string ReplayedTask(Random& r, int world, int stage, int difficulty, float* baseDamage) {
    std::vector<int> n;
    std::string shown;
    if (world == 0) {
        const int tier = stage / 3;
        // The upper end of Range is not included: at stage 0 on difficulty 0, Range(1, 6) gives 1
        // to 5.
        for (int i = 0; i < 3 + difficulty; ++i) n.push_back(r.Range(1, 6 + 2 * difficulty + 2 * tier));
        std::string ops[4] = {"+", "-", "+", "-"};
        if (stage % 3 == 1) std::swap(ops[0], ops[1]), std::swap(ops[2], ops[3]);
        // All four operators are drawn even when the task shows only two or three. Stopping early
        // would shift every later draw.
        if (stage % 3 == 2)
            for (std::string& op : ops) op = r.Range(0, 2) == 0 ? "+" : "-";
        if (difficulty == 0 && stage % 3 == 0) ops[1] = "+";
        shown = std::to_string(n[0]);
        for (int i = 1; i < 3 + difficulty; ++i) shown += " " + ops[i - 1] + " " + std::to_string(n[i]);
    } else {
        const int tier = *ChernozemTaskTier(stage);
        // Six numbers are drawn although at most five are shown, for the same reason.
        for (int i = 0; i < 6; ++i) n.push_back(r.Range(2, 6 + 2 * tier));
        const int column = ChernozemColumn(stage);
        std::string op = column == 1 ? "+" : "-";
        // Only column 3 draws its operator, and here 0 means "-", the reverse of the other world.
        if (column == 3) op = r.Range(0, 2) == 0 ? "-" : "+";
        auto text = [&n](std::initializer_list<int> at) {
            std::string t;
            for (int i : at) t += (t.empty() ? "" : " * ") + std::to_string(n[i]);
            return t;
        };
        std::string first = difficulty == 2 ? text({0, 1, 2}) : text({0, 1});
        std::string second = difficulty == 0 ? text({2}) : difficulty == 1 ? text({2, 3}) : text({3, 4});
        // The order of the sides costs a draw only in these cases. Drawing it elsewhere would
        // change the base damage that follows.
        if ((difficulty == 0 && column == 3) || difficulty == 2)
            if (r.Range(0, 2) == 1) std::swap(first, second);
        shown = first + " " + op + " " + second;
    }
    *baseDamage = float(r.Range(4, 6));
    return shown;
}

TEST(Tasks, EachTaskDrawsOperandsThenOperatorsThenTheOrderThenTheBaseDamage) {
    const std::tuple<int, int, int> cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 2, 0}, {0, 2, 2}, {0, 17, 1}, {1, 18, 1}, {1, 20, 0}, {1, 31, 2}, {1, 35, 2},
    };
    for (const auto& [world, stage, difficulty] : cases) {
        TaskKit kit;
        for (int i = 0; i < 20; ++i) {
            // A copy, so replaying does not advance the game's own generator. It must be taken
            // before Build uses the stream.
            Random replay = kit.random;
            float base = 0;
            const std::string expected = ReplayedTask(replay, world, stage, difficulty, &base);
            kit.Build(world, stage, difficulty);
            ASSERT_EQ(kit.math->TaskText(), expected) << "world " << world << " stage " << stage;
            ASSERT_EQ(kit.Get<Damage>().baseDamage, base);
            // Equal next values show that both sides used up the same number of draws.
            ASSERT_EQ(kit.random.Next(), replay.Next()) << "no further draw";
        }
    }
}

TEST(Tasks, AStoredDifficultyOrStageOutsideTheTablesBuildsNoBrokenTask) {
    TaskKit kit;
    kit.Build(0, 0, 0);
    const std::string before = kit.math->TaskText();
    // None of these stages has a task, so the text of the last good one must stay.
    for (int stage : {-1, -2, 40}) {
        kit.Build(0, stage, 0);
        EXPECT_EQ(kit.math->TaskText(), before) << stage;
    }

    // A BattleKit, because the difficulty is stored between two loads: the second load has to find
    // the 7.
    BattleKit odd;
    odd.LoadGame();  // the first launch clears the store
    Write(odd.prefs, keys::DifLvlZelenera, 7);
    odd.LoadGame();
    EXPECT_EQ(odd.Get<MathManager>().diff, 0);
    EXPECT_TRUE(odd.log.Contains("Нет такой сложности: 7"));  // the session plays it as easy
    // Three numbers is what easy gives; each higher difficulty adds one.
    EXPECT_EQ(ShownTask(odd.Get<MathManager>().TaskText()).numbers.size(), 3u);
}

TEST(Tasks, EveryNewTaskSetsTheBaseDamageAndAsksForARecompute) {
    TaskKit kit;
    std::set<float> bases;
    for (int i = 0; i < 100; ++i) {
        // Cleared by hand so that each new task has to set it again, in both worlds.
        kit.Get<Damage>().countDamage = false;
        kit.Build(i % 2, 18 * (i % 2), 0);
        EXPECT_TRUE(kit.Get<Damage>().countDamage);
        bases.insert(kit.Get<Damage>().baseDamage);
    }
    // Range(4, 6) leaves out 6, so 4 and 5 are the only values, and 100 tasks are enough to see
    // both.
    EXPECT_EQ(bases, (std::set<float>{4, 5}));
}

TEST(Tasks, AnUnknownWorldLogsAndKeepsTheTask) {
    TaskKit kit;
    kit.Build(0, 0, 0);
    const std::string before = kit.math->TaskText();
    const int answer = kit.math->correctAnswer;
    // Cleared after the good task, so finding it still false shows that the unknown world asked
    // for no recompute.
    kit.Get<Damage>().countDamage = false;
    kit.Build(2, 0, 0);
    EXPECT_EQ(kit.math->TaskText(), before);
    EXPECT_EQ(kit.math->correctAnswer, answer);
    EXPECT_FALSE(kit.Get<Damage>().countDamage);
    EXPECT_TRUE(kit.log.Contains("Нет такого Мира"));
}

TEST(Tasks, FormulasEvaluateLeftToRightWithWholeNumbers) {
    const std::pair<const char*, int> cases[] = {
        {"132-5", 127}, {"12+7-3", 16}, {"5+13", 18}, {"1+2-5", -2}, {"42", 42}, {"3375+225", 3600}, {"4-1200", -1196},
    };
    TaskKit kit;
    // The result comes back as text and is also left in resultPM, and both must agree. "1+2-5"
    // goes 1, 3, -2.
    for (const auto& [formula, value] : cases) {
        EXPECT_EQ(kit.math->PlusMinusSymbolTask(formula), std::to_string(value)) << formula;
        EXPECT_EQ(kit.math->resultPM, value) << formula;
    }
}

}  // namespace
}  // namespace krugl
