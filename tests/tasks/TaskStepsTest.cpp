/*
 * Checks the worked steps of arithmetic tasks against a fixed table of texts and answers, against
 * strings that are not tasks, and against tasks built by the generators. WorkTask turns a shown
 * text into a list of steps, and StepsText prints that list with the last result left as a
 * question mark. Generated tasks have no expected text, so there each step is recomputed and the
 * last value is compared with the answer held by the kit's math object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TaskKit.h"
#include "tasks/TaskSteps.h"

namespace krugl {
namespace {

struct StepsCase {
    const char* shown;
    const char* steps;
    long long answer;
};

// One task of every operator pattern the two worlds build.
TEST(TaskSteps, WorksEveryPatternInTheGamesOrderLeavingTheLastStep) {
    // Two steps fit on a line of the expected text, and a line break follows the comma when more
    // come. Four operators therefore give two lines of two steps, and three give a line of two and
    // a line of one.
    const StepsCase cases[] = {
        // Zelenera: three, four or five numbers, left to right.
        {"4 + 4 + 1", "4 + 4 = 8, 8 + 1 = ?", 9},
        {"1 + 1 - 5", "1 + 1 = 2, 2 - 5 = ?", -3},
        {"2 - 3 - 1", "2 - 3 = -1, -1 - 1 = ?", -2},
        {"7 + 3 - 12 + 2", "7 + 3 = 10, 10 - 12 = -2,\n-2 + 2 = ?", 0},
        {"9 - 4 + 6 - 13", "9 - 4 = 5, 5 + 6 = 11,\n11 - 13 = ?", -2},
        {"4 + 9 - 2 + 6 - 11", "4 + 9 = 13, 13 - 2 = 11,\n11 + 6 = 17, 17 - 11 = ?", 6},
        {"4 - 9 + 2 - 6 + 11", "4 - 9 = -5, -5 + 2 = -3,\n-3 - 6 = -9, -9 + 11 = ?", 2},
        // Chernozem: the products first, either side of the operator.
        {"6 * 7 - 7", "6 * 7 = 42, 42 - 7 = ?", 35},
        {"2 * 5 + 4", "2 * 5 = 10, 10 + 4 = ?", 14},
        {"3 - 4 * 5", "4 * 5 = 20, 3 - 20 = ?", -17},
        {"2 * 2 - 5 * 5", "2 * 2 = 4, 5 * 5 = 25,\n4 - 25 = ?", -21},
        {"2 * 3 * 4 + 5 * 6", "2 * 3 = 6, 6 * 4 = 24,\n5 * 6 = 30, 24 + 30 = ?", 54},
        {"5 * 6 - 2 * 3 * 4", "5 * 6 = 30, 2 * 3 = 6,\n6 * 4 = 24, 30 - 24 = ?", 6},
        {"15 * 15 * 15 + 15 * 15", "15 * 15 = 225, 225 * 15 = 3375,\n15 * 15 = 225, 3375 + 225 = ?", 3600},
    };
    for (const StepsCase& c : cases) {
        const std::vector<TaskStep> steps = WorkTask(c.shown);
        EXPECT_EQ(StepsText(steps), c.steps) << c.shown;
        // back() on an empty vector is undefined behaviour, so the test has to end here if no
        // steps came.
        ASSERT_FALSE(steps.empty()) << c.shown;
        EXPECT_EQ(steps.back().value, c.answer) << c.shown;
    }
}

TEST(TaskSteps, GivesNoStepsForWhatIsNotATask) {
    for (const char* shown : {"", "7", "4 +", "4 + + 1", "a + 1", "-3 + 1", "2 * 3 ="}) {
        EXPECT_TRUE(WorkTask(shown).empty()) << shown;
        EXPECT_EQ(StepsText(WorkTask(shown)), "") << shown;
    }
}

struct Pattern {
    int world, stage, difficulty;
};

// The steps of the tasks the generators build agree with the game's own
// evaluation: each plus and minus through the game's formula evaluator,
// the last step with the answer the pad expects.
TEST(TaskSteps, AgreeWithTheGamesEvaluationOfEveryGeneratedPattern) {
    TaskKit kit;
    std::vector<Pattern> patterns;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int stage : {0, 1, 2}) patterns.push_back({0, stage, difficulty});
        for (int stage : {18, 19, 20}) patterns.push_back({1, stage, difficulty});
    }
    for (const Pattern& p : patterns) {
        for (int draw = 0; draw < 100; ++draw) {
            kit.Build(p.world, p.stage, p.difficulty);
            const std::string shown = kit.math->TaskText();
            const int answer = kit.math->correctAnswer;
            const std::vector<TaskStep> steps = WorkTask(shown);
            // One step per operator: 4 + 9 - 2 has two operators and needs two steps.
            ASSERT_EQ(steps.size(), ShownTask(shown).operators.size()) << shown;
            EXPECT_EQ(steps.back().value, answer) << shown;
            for (const TaskStep& step : steps) {
                // Products are checked by direct multiplication and skip the formula comparison
                // below.
                if (step.op == '*') {
                    EXPECT_EQ(step.value, step.left * step.right) << shown;
                    continue;
                }
                // A negative running value goes in with its sign, so the step -1 - 1 becomes the
                // formula -1-1.
                const std::string formula = std::to_string(step.left) + step.op + std::to_string(step.right);
                EXPECT_EQ(std::to_string(step.value), kit.math->PlusMinusSymbolTask(formula)) << shown;
            }
            const std::string text = StepsText(steps);
            EXPECT_EQ(text.substr(text.size() - 4), " = ?") << shown;
        }
    }
}

}  // namespace
}  // namespace krugl
