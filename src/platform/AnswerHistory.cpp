/*
 * Keeps a bounded answer history that drops the oldest entry first, and checks a record's values
 * against plausible ranges.
 */
#include "platform/AnswerHistory.h"

#include <cmath>

#include "platform/Clock.h"

namespace krugl {

void InMemoryAnswerHistory::Add(const AnswerRecord& answer) {
    // With a limit of 0 the next line would otherwise pop from an empty container.
    if (limit_ == 0) return;
    if (answers_.size() == limit_) answers_.pop_front();
    answers_.push_back(answer);
}

// Both ends of each range are allowed; largestOperand has only a lower bound.
bool IsPlausible(const AnswerRecord& answer) {
    constexpr int kMaxIndex = 10'000;
    constexpr double kDaySeconds = 86'400;
    auto index = [](int value) { return value >= 0 && value <= kMaxIndex; };
    return answer.utcTicks >= 0 && answer.utcTicks <= Clock::kMaxTicks && index(answer.world) &&
           index(answer.stage) && index(answer.difficulty) && answer.largestOperand >= 0 &&
           std::isfinite(answer.seconds) && answer.seconds >= 0 && answer.seconds <= kDaySeconds;
}

}  // namespace krugl
