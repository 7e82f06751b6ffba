/*
 * Turns stored answer records into practice figures for the last 7 and 30 UTC days.
 * BuildLearningFigures has Prepare filter the records to the longer span, parse each task once and
 * sort by time; Period then takes the tail of that list for each span and runs CountDays,
 * CountGroups and FindWeakest over it to fill one PeriodFigures. The prepared answers point into
 * the caller's records, so these must stay in place until the call returns. The oldest-first order
 * is needed both to cut the tail and to measure gaps between answers.
 */
#include "tasks/LearningFigures.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

#include "platform/Clock.h"
#include "tasks/StrategyHints.h"
#include "tasks/TaskFacts.h"

namespace krugl {
namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * Clock::kTicksPerSecond;

struct Operation {
    char op;
    const char* name;
    // When false, CountGroups leaves the row out of a period that has no answer with this
    // operation.
    bool always;
};
constexpr std::array<Operation, 4> kOperations = {{
    {'+', "сложение", true}, {'-', "вычитание", true}, {'*', "умножение", true}, {'/', "деление", false}}};

struct Range {
    // Inclusive. Prepare stops at the first entry that is not below the task's largest number, so
    // 20 falls in the second range and 21 in the third. The entries must ascend, and the INT64_MAX
    // at the end is what stops the search.
    std::int64_t upTo;
    const char* name;
};
constexpr std::array<Range, 4> kRanges = {{
    {10, "до 10"}, {20, "11–20"}, {100, "21–100"}, {INT64_MAX, "больше 100"}}};

// An answer as the figures need it, its task taken apart once.
struct Answer {
    const AnswerRecord* record;
    std::int64_t day;
    // Stays empty when the task cannot be parsed; such an answer still counts for its day and
    // range, but for no operation and no weak fact.
    std::vector<TaskStep> steps;
    // Indexed like kOperations.
    std::array<bool, kOperations.size()> has{};
    std::size_t range = 0;
};

using Answers = std::span<const Answer>;

// Both days are inclusive. Records after lastDay, such as those made before the clock was set
// back, are dropped too.
std::vector<Answer> Prepare(const std::vector<AnswerRecord>& records, std::int64_t firstDay, std::int64_t lastDay) {
    std::vector<Answer> answers;
    for (const AnswerRecord& record : records) {
        const std::int64_t day = record.utcTicks / kTicksPerDay;
        if (day < firstDay || day > lastDay) continue;
        Answer answer{&record, day, {}, {}, 0};
        if (const std::optional<TaskShape> shape = ParseTask(record.task)) {
            answer.steps = StepsOf(*shape);
            for (std::size_t i = 0; i < kOperations.size(); ++i) {
                const auto& ops = shape->operators;
                answer.has[i] = std::find(ops.begin(), ops.end(), kOperations[i].op) != ops.end();
            }
        }
        while (record.largestOperand > kRanges[answer.range].upTo) ++answer.range;
        answers.push_back(std::move(answer));
    }
    // Stable, so that answers with the same tick keep the order of the records.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const Answer& x, const Answer& y) { return x.record->utcTicks < y.record->utcTicks; });
    return answers;
}

// Takes a copy because nth_element reorders the values.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    // Everything before the middle is now no greater than it, so the largest of that part is the
    // other middle value: 4, 1, 3, 2 gives upper 3, lower 2 and a median of 2.5.
    const double lower = *std::max_element(values.begin(), values.begin() + middle);
    return (lower + upper) / 2;
}

struct Group {
    GroupFigures figures;
    std::vector<double> seconds;

    void Count(const Answer& answer) {
        ++figures.answers;
        figures.right += answer.record->right ? 1 : 0;
        seconds.push_back(answer.record->seconds);
    }
    // Call it once, after the last Count: it moves the collected seconds away.
    GroupFigures Done() {
        figures.medianSeconds = Median(std::move(seconds));
        return figures;
    }
};

// Needs period->days set and answers from within those days, since a day's distance from firstDay
// is its index in perDay.
void CountDays(Answers answers, std::int64_t firstDay, PeriodFigures* period) {
    for (int i = 0; i < period->days; ++i) period->perDay.push_back({(firstDay + i) * kTicksPerDay, 0, 0, 0});
    // No answer yet: the first one of the period counts as a new sitting, even if the longer
    // period holds another just before it.
    std::int64_t previous = -1;
    for (const Answer& answer : answers) {
        DayFigures& day = period->perDay[std::size_t(answer.day - firstDay)];
        const std::int64_t ticks = answer.record->utcTicks;
        const double gap = previous < 0 ? kSessionGapSeconds + 1 : double(ticks - previous) / Clock::kTicksPerSecond;
        // Answers at 0, 40 and 1000 s that took 10, 30 and 20 s add 10, 40 and 20: the last gap of
        // 960 s is over the limit of 300. A gap across midnight goes to the later answer's day.
        const double played = gap <= kSessionGapSeconds ? gap : std::min(answer.record->seconds, kSessionGapSeconds);
        previous = ticks;
        ++day.answers;
        day.right += answer.record->right ? 1 : 0;
        day.secondsPlayed += played;
        ++period->answers;
        period->right += answer.record->right ? 1 : 0;
        period->secondsPlayed += played;
    }
}

// An answer counts in one range but in each operation its task holds, so the operation rows can
// add up to more than the period's answers.
void CountGroups(Answers answers, PeriodFigures* period) {
    std::array<Group, kOperations.size()> operations;
    std::array<Group, kRanges.size()> ranges;
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        operations[i].figures.name = kOperations[i].name;
        operations[i].figures.sign = PrintedSign(kOperations[i].op);
    }
    for (std::size_t i = 0; i < kRanges.size(); ++i) ranges[i].figures.name = kRanges[i].name;
    for (const Answer& answer : answers) {
        for (std::size_t i = 0; i < kOperations.size(); ++i) {
            if (answer.has[i]) operations[i].Count(answer);
        }
        ranges[answer.range].Count(answer);
    }
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        if (kOperations[i].always || operations[i].figures.answers > 0) {
            period->perOperation.push_back(operations[i].Done());
        }
    }
    for (Group& range : ranges) period->perRange.push_back(range.Done());
}

// The operands keep their places, so 7 and 8 under '*' is a different key from 8 and 7.
struct StepKey {
    std::int64_t left;
    std::int64_t right;
    char op;
    bool operator==(const StepKey&) const = default;
};
struct StepHash {
    std::size_t operator()(const StepKey& key) const {
        return std::hash<std::int64_t>()(key.left * 1'000'003 + key.right * 31 + key.op);
    }
};

void FindWeakest(Answers answers, PeriodFigures* period) {
    struct Count {
        int errors = 0;
        int answers = 0;
    };
    std::unordered_map<StepKey, Count, StepHash> counts;
    for (const Answer& answer : answers) {
        for (const TaskStep& step : answer.steps) {
            // The first sight of a step creates a zero count. A step that occurs twice in one task
            // is counted twice.
            Count& count = counts[{step.left, step.right, step.op}];
            ++count.answers;
            count.errors += answer.record->right ? 0 : 1;
        }
    }
    std::vector<WeakFact> facts;
    for (const auto& [key, count] : counts) {
        if (count.errors == 0) continue;
        const TaskStep step{key.left, key.op, key.right};
        facts.push_back({StepText(step), count.errors, count.answers, StrategyHint(step)});
    }
    // More errors first, then the larger share of errors, then by text so
    // that the order never depends on the map's.
    const auto weaker = [](const WeakFact& x, const WeakFact& y) {
        if (x.errors != y.errors) return x.errors > y.errors;
        // Compares errors / answers without dividing: 3 of 5 against 3 of 8 gives 24 against 15,
        // so the first is weaker. The products are 64-bit so that they cannot overflow an int.
        const std::int64_t left = std::int64_t(x.errors) * y.answers;
        const std::int64_t right = std::int64_t(y.errors) * x.answers;
        if (left != right) return left > right;
        return x.fact < y.fact;
    };
    const std::size_t kept = std::min<std::size_t>(facts.size(), kWeakestFacts);
    std::partial_sort(facts.begin(), facts.begin() + std::ptrdiff_t(kept), facts.end(), weaker);
    facts.resize(kept);
    period->weakest = std::move(facts);
}

// `answers` are those of the month, oldest first.
PeriodFigures Period(const std::vector<Answer>& month, std::int64_t today, int days) {
    PeriodFigures period;
    period.days = days;
    // Today is part of the period: with today 100 and 7 days the first day is 94.
    const std::int64_t firstDay = today - days + 1;
    // The list ascends by time, so all answers from the first match on belong to the period;
    // without a match the span is empty.
    const auto first = std::find_if(month.begin(), month.end(), [&](const Answer& a) { return a.day >= firstDay; });
    const Answers answers = Answers(month).subspan(std::size_t(first - month.begin()));
    CountDays(answers, firstDay, &period);
    CountGroups(answers, &period);
    FindWeakest(answers, &period);
    return period;
}

}  // namespace

// The pointer leads into perOperation and is good only while that vector stays unchanged.
const GroupFigures* PeriodFigures::WeakestOperation() const {
    const GroupFigures* weakest = nullptr;
    for (const GroupFigures& operation : perOperation) {
        if (operation.answers == 0) continue;
        // Cross-multiplied shares: 6 right of 8 against a current weakest with 4 of 5 gives 30
        // against 32, so the 6 of 8 takes over.
        const std::int64_t mine = std::int64_t(operation.right) * (weakest ? weakest->answers : 1);
        const std::int64_t theirs = weakest ? std::int64_t(weakest->right) * operation.answers : 0;
        if (!weakest || mine < theirs || (mine == theirs && operation.answers > weakest->answers)) {
            weakest = &operation;
        }
    }
    return weakest;
}

// Russian plural forms: 1 and 21 take the first, 2 to 4 and 22 the second, and the rest, including
// 11 to 14, the third.
std::string ErrorsText(int errors) {
    const int lastTwo = errors % 100;
    const int last = errors % 10;
    const char* word = "ошибок";
    if (last == 1 && lastTwo != 11) word = "ошибка";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) word = "ошибки";
    return std::to_string(errors) + " " + word;
}

std::string WeakFact::Text() const { return fact + ": " + ErrorsText(errors) + " из " + std::to_string(answers); }

LearningFigures BuildLearningFigures(const std::vector<AnswerRecord>& answers, std::int64_t nowTicks) {
    // A negative clock value counts as day 0.
    const std::int64_t today = std::max<std::int64_t>(nowTicks, 0) / kTicksPerDay;
    // 29 days back plus today are the 30 days of the longer period, which also contain the shorter
    // one.
    const std::vector<Answer> month = Prepare(answers, today - 29, today);
    return {Period(month, today, 7), Period(month, today, 30)};
}

}  // namespace krugl
