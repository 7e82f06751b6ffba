/*
 * Checks the chain behind the learning report. ParseTask turns a shown task into a shape, from
 * which come its steps, operations and largest operand; StrategyHint picks advice for one step;
 * BuildLearningFigures gathers answer records into a week and a month with figures by day,
 * operation and number range and a list of the weakest facts. The current time is passed in, so
 * fixed dates give fixed results.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "tasks/LearningFigures.h"
#include "tasks/StrategyHints.h"
#include "tasks/TaskFacts.h"

namespace krugl {
namespace {

constexpr std::int64_t kSecond = Clock::kTicksPerSecond;
constexpr std::int64_t kDay = 86'400 * kSecond;
// 2026-03-10 00:00 UTC, and the report made at noon that day.
constexpr std::int64_t kToday = Clock::kUnixEpochTicks + 1'773'100'800LL * kSecond;
constexpr std::int64_t kNow = kToday + 12 * 3600 * kSecond;

// Fills only the fields these tests use. The largest operand is passed by hand and not worked out
// from the task, so the number ranges follow this argument.
AnswerRecord Answer(std::int64_t ticks, const std::string& task, std::int64_t largest, bool right, double seconds) {
    AnswerRecord a;
    a.utcTicks = ticks;
    a.task = task;
    a.largestOperand = largest;
    a.right = right;
    a.seconds = seconds;
    return a;
}

// Returns a reference into the vector, which must outlive it. A missing name is reported as a
// failure and answered with an empty static group, so the caller can go on to its other checks.
const GroupFigures& Group(const std::vector<GroupFigures>& groups, const std::string& name) {
    for (const GroupFigures& group : groups) {
        if (group.name == name) return group;
    }
    ADD_FAILURE() << "no group " << name;
    static const GroupFigures none;
    return none;
}

TEST(TaskFacts, ATaskIsTakenApartInTheOrderItIsWorkedOut) {
    struct Case {
        const char* shown;
        std::vector<std::string> steps;
        const char* operations;
        std::int64_t largest;
    };
    // Products and quotients are worked out first, from left to right, and their results feed the
    // later steps: 2 * 3 - 4 * 5 ends in 6 − 20. The largest operand counts only the numbers as
    // written, so it is 5 there and not 20. Operations are listed once each in a fixed order, not
    // in the order of the task.
    const Case cases[] = {
        {"7 * 8", {"7 × 8"}, "×", 8},
        {"3 + 5 - 12", {"3 + 5", "8 − 12"}, "+−", 12},
        {"2 * 3 - 4 * 5", {"2 × 3", "4 × 5", "6 − 20"}, "−×", 5},
        {"10 - 2 * 3 * 4", {"2 × 3", "6 × 4", "10 − 24"}, "−×", 10},
        {"9 − 4 + 1", {"9 − 4", "5 + 1"}, "+−", 9},
        {"12 ÷ 4 + 3", {"12 ÷ 4", "3 + 3"}, "+÷", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::optional<TaskShape> shape = ParseTask(c.shown);
        ASSERT_TRUE(shape.has_value());
        std::vector<std::string> steps;
        for (const TaskStep& step : StepsOf(*shape)) steps.push_back(StepText(step));
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(OperationsOf(*shape), c.operations);
        EXPECT_EQ(LargestOperand(*shape), c.largest);
    }
    for (const char* broken : {"", "7 *", "* 7", "7 8", "7 ? 8", "3 + + 4"}) {
        EXPECT_FALSE(ParseTask(broken).has_value()) << broken;
    }
}

TEST(StrategyHints, EachStepGetsTheStrategyOfItsPattern) {
    // Several patterns can fit one step, so the cases also fix which wins: 6 + 6 crosses ten just
    // as 8 + 5 does but gets the doubling hint, and 7 * 7 is a square before it is a product to
    // split. Fragments are matched with their case, so a capital letter matters.
    const std::pair<TaskStep, const char*> cases[] = {
        {{8, '+', 1}, "Считай дальше"},  {{6, '+', 6}, "Удвоение"},       {{8, '+', 5}, "Дополни до десяти"},
        {{4, '+', 3}, "досчитай вперёд"},
        {{23, '+', 14}, "десятки"},      {{9, '-', 2}, "Отсчитай назад"}, {{12, '-', 9}, "досчитай"},
        {{23, '-', 5}, "через десяток"}, {{47, '-', 23}, "десятки"},      {{7, '*', 5}, "половина"},
        {{9, '*', 7}, "как на 10"},      {{2, '*', 8}, "удвоение"},       {{7, '*', 4}, "удвой дважды"},
        {{7, '*', 7}, "Квадраты"},       {{7, '*', 8}, "Разбей"},         {{56, '/', 8}, "умножением"},
    };
    for (const auto& [step, fragment] : cases) {
        EXPECT_NE(StrategyHint(step).find(fragment), std::string::npos) << StepText(step) << ": " << StrategyHint(step);
    }
}

TEST(LearningFigures, PerDayFiguresFollowUtcDaysAndTheTwoPeriods) {
    const std::vector<AnswerRecord> answers = {
        Answer(kToday - 6 * kDay - kSecond, "1 + 1", 1, true, 2),  // 23:59:59 seven days back: the month only
        Answer(kToday - 6 * kDay, "1 + 2", 2, false, 2),           // 00:00 six days back: the week's first day
        Answer(kToday - 29 * kDay, "2 + 2", 2, true, 2),           // the month's first day
        Answer(kToday - 30 * kDay, "3 + 3", 3, true, 2),           // too old for both
        Answer(kToday + kDay, "4 + 4", 4, true, 2),                // tomorrow: a clock set wrong, in neither
        // Today: a sitting of three answers, 40 s and 100 s apart, then one
        // after a ten-minute break.
        Answer(kToday + 60 * kSecond, "5 + 1", 5, true, 7),
        Answer(kToday + 100 * kSecond, "5 + 2", 5, true, 30),
        Answer(kToday + 200 * kSecond, "5 + 3", 5, false, 90),
        Answer(kToday + 800 * kSecond, "5 + 4", 5, true, 500),
    };
    const LearningFigures figures = BuildLearningFigures(answers, kNow);
    // The sizes are checked with ASSERT because front, back and fixed indices are used below.
    ASSERT_EQ(figures.week.perDay.size(), 7u);
    ASSERT_EQ(figures.month.perDay.size(), 30u);
    EXPECT_EQ(figures.week.perDay.front().dayStartTicks, kToday - 6 * kDay);
    EXPECT_EQ(figures.week.perDay.back().dayStartTicks, kToday);
    EXPECT_EQ(figures.month.perDay.front().dayStartTicks, kToday - 29 * kDay);

    // One answer from six days back and today's four make 5. The month adds its own first day and
    // the answer from seven days back, which makes 7.
    EXPECT_EQ(figures.week.answers, 5);
    EXPECT_EQ(figures.week.right, 3);
    EXPECT_EQ(figures.month.answers, 7);
    EXPECT_EQ(figures.week.perDay[0].answers, 1);
    EXPECT_EQ(figures.month.perDay[0].answers, 1);
    // Index 0 is 29 days ago, so seven days ago is 29 - 7 = 22.
    EXPECT_EQ(figures.month.perDay[22].answers, 1);  // the 23:59:59 one, on its own day

    // Today: 7 s (a sitting starts with its own answer time), 40 s, 100 s,
    // then 300 s (a new sitting, its answer time capped at five minutes).
    const DayFigures& today = figures.week.perDay.back();
    EXPECT_EQ(today.answers, 4);
    EXPECT_EQ(today.right, 3);
    // Within a sitting the gap between answers counts and not the answer's own time, so the 30 s
    // and 90 s above do not appear in the sum.
    EXPECT_DOUBLE_EQ(today.secondsPlayed, 7 + 40 + 100 + 300);
}

TEST(LearningFigures, AccuracyAndMedianTimeByOperationAndNumberRange) {
    const std::int64_t t = kToday + 3600 * kSecond;
    const auto at = [&](int n) { return t + n * 20 * kSecond; };
    const std::vector<AnswerRecord> answers = {
        Answer(at(0), "4 + 6", 10, true, 4),        Answer(at(1), "11 + 2", 11, false, 6),
        Answer(at(2), "20 - 1", 20, true, 3),       Answer(at(3), "21 - 20", 21, false, 10),
        Answer(at(4), "100 - 1", 100, true, 9),     Answer(at(5), "2 * 101", 101, true, 1),
        Answer(at(6), "3 * 4 + 5", 5, false, 8),
    };
    // Binding the reference to a member of the returned temporary keeps the whole result alive
    // until the end of the test.
    const PeriodFigures& week = BuildLearningFigures(answers, kNow).week;
    struct Expected {
        const char* name;
        int answers;
        int right;
        double median;
    };
    // A task with two operations counts under both: 3 * 4 + 5 is in addition and in
    // multiplication, so these counts add up to 8 for seven answers.
    const Expected operations[] = {
        {"сложение", 3, 1, 6},     // 4, 6, 8
        {"вычитание", 3, 2, 9},    // 3, 9, 10
        {"умножение", 2, 1, 4.5},  // 1, 8: the mean of the middle two
    };
    ASSERT_EQ(week.perOperation.size(), 3u);  // no division answered, none shown
    for (const Expected& e : operations) {
        SCOPED_TRACE(e.name);
        const GroupFigures& group = Group(week.perOperation, e.name);
        EXPECT_EQ(group.answers, e.answers);
        EXPECT_EQ(group.right, e.right);
        EXPECT_DOUBLE_EQ(group.medianSeconds, e.median);
    }
    // Here each answer falls into one range by its largest operand. The data sits on both sides of
    // every border: 10 and 11, 20 and 21, 100 and 101.
    const Expected ranges[] = {
        {"до 10", 2, 1, 6},          // 4 + 6 and 3 * 4 + 5
        {"11–20", 2, 1, 4.5},        // 11 and 20
        {"21–100", 2, 1, 9.5},       // 21 and 100
        {"больше 100", 1, 1, 1},
    };
    for (const Expected& e : ranges) {
        SCOPED_TRACE(e.name);
        const GroupFigures& group = Group(week.perRange, e.name);
        EXPECT_EQ(group.answers, e.answers);
        EXPECT_EQ(group.right, e.right);
        EXPECT_DOUBLE_EQ(group.medianSeconds, e.median);
    }
    ASSERT_NE(week.WeakestOperation(), nullptr);
    // Addition has the smallest share of right answers, 1 of 3, against 1 of 2 for multiplication
    // and 2 of 3 for subtraction.
    EXPECT_EQ(week.WeakestOperation()->name, "сложение");
}

TEST(LearningFigures, WeakestFactsComeByErrorsThenShareThenText) {
    std::vector<AnswerRecord> answers;
    std::int64_t t = kToday + 3600 * kSecond;
    const auto add = [&](const char* task, int right, int wrong) {
        // The wrong answers come first, then the right ones. Each moves t on by ten seconds, so
        // all 64 stay within the first hours of today.
        for (int i = 0; i < right + wrong; ++i) answers.push_back(Answer(t += 10 * kSecond, task, 9, i >= wrong, 3));
    };
    add("7 * 8", 2, 3);  // 3 of 5
    add("6 * 7", 0, 3);  // 3 of 3: as many errors, a larger share
    add("9 - 4", 1, 1);
    add("8 - 5", 1, 1);  // the same as 9 − 4: by text
    add("2 + 2", 4, 0);  // never wrong: not weak
    // Twelve more facts with one error in four bring the weak ones to 16, more than the ten that
    // are kept. They rank below the facts with one error in two, and among themselves go by text,
    // so 1 + 11 leads.
    for (int n = 1; n <= 12; ++n) add(("1 + " + std::to_string(n + 10)).c_str(), 3, 1);
    const std::vector<WeakFact>& weakest = BuildLearningFigures(answers, kNow).week.weakest;
    ASSERT_EQ(weakest.size(), 10u);
    EXPECT_EQ(weakest[0].Text(), "6 × 7: 3 ошибки из 3");
    EXPECT_EQ(weakest[1].Text(), "7 × 8: 3 ошибки из 5");
    EXPECT_EQ(weakest[2].Text(), "8 − 5: 1 ошибка из 2");
    EXPECT_EQ(weakest[3].Text(), "9 − 4: 1 ошибка из 2");
    EXPECT_EQ(weakest[4].Text(), "1 + 11: 1 ошибка из 4");
    EXPECT_NE(weakest[1].hint.find("Разбей"), std::string::npos);
}

TEST(LearningFigures, ErrorsAreCountedInRussian) {
    // The last digit picks the form, as in 21 and 23, except that numbers ending in 11 to 14 take
    // "ошибок"; 111 therefore goes with 11 and not with 21.
    const std::pair<int, const char*> cases[] = {{1, "1 ошибка"},   {2, "2 ошибки"},   {4, "4 ошибки"},
                                                 {5, "5 ошибок"},   {11, "11 ошибок"}, {12, "12 ошибок"},
                                                 {21, "21 ошибка"}, {23, "23 ошибки"}, {111, "111 ошибок"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(ErrorsText(n), text);
}

TEST(LearningFigures, NoAnswersGiveEmptyDaysAndNoWeakestOperation) {
    const LearningFigures figures = BuildLearningFigures({}, kNow);
    EXPECT_EQ(figures.month.perDay.size(), 30u);
    EXPECT_EQ(figures.month.answers, 0);
    // With nothing answered the result is a null pointer, so a caller has to check it before use,
    // while the days are still all present.
    EXPECT_EQ(figures.week.WeakestOperation(), nullptr);
    EXPECT_TRUE(figures.week.weakest.empty());
}

}  // namespace
}  // namespace krugl
