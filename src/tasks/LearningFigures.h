#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AnswerHistory.h"

namespace krugl {

// What the answer history says about the child's practice over the last
// days, for the parents. Days are UTC days; "the last 7 days" are today
// and the six before.

struct DayFigures {
    std::int64_t dayStartTicks = 0;  // 00:00 UTC
    int answers = 0;
    int right = 0;
    // Time played: each answer adds the gap since the one before when it
    // is at most kSessionGapSeconds, else (a new sitting) its own answer
    // time, itself at most that long.
    double secondsPlayed = 0;
};

// The answers of one operation or one number range.
struct GroupFigures {
    std::string name;  // "вычитание", "11–20"
    std::string sign;  // "−" for an operation, empty for a range
    int answers = 0;
    int right = 0;
    double medianSeconds = 0;  // 0 without answers

    double Accuracy() const { return answers > 0 ? double(right) / answers : 0; }
};

// A step of the tasks answered wrong, counted over every answer whose task
// holds it (which step of a wrong answer went astray cannot be known).
struct WeakFact {
    std::string fact;  // "7 × 8"
    int errors = 0;
    int answers = 0;
    std::string hint;

    std::string Text() const;  // "7 × 8: 3 ошибки из 5"
};

struct PeriodFigures {
    int days = 0;
    std::vector<DayFigures> perDay;        // oldest first, one per day
    std::vector<GroupFigures> perOperation;  // +, −, × always; ÷ when answered
    std::vector<GroupFigures> perRange;      // by the task's largest number
    std::vector<WeakFact> weakest;           // at most kWeakestFacts, weakest first
    int answers = 0;
    int right = 0;
    double secondsPlayed = 0;

    // The answered operation with the fewest right answers in a hundred
    // (the one answered more on a tie); null when nothing was answered.
    const GroupFigures* WeakestOperation() const;
};

struct LearningFigures {
    PeriodFigures week;
    PeriodFigures month;
};

inline constexpr double kSessionGapSeconds = 5 * 60;
inline constexpr int kWeakestFacts = 10;

LearningFigures BuildLearningFigures(const std::vector<AnswerRecord>& answers, std::int64_t nowTicks);

// "3 ошибки", "5 ошибок", "1 ошибка".
std::string ErrorsText(int errors);

}  // namespace krugl
