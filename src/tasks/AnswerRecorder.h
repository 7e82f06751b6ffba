#pragma once
#include <string>

#include "platform/AnswerHistory.h"

namespace krugl {

struct Services;

// Builds the history row of each checked battle answer and hands it to the
// answer history of the services, when there is one.
class AnswerRecorder {
public:
    struct Checked {
        int stage = 0;
        int difficulty = 0;
        std::string task;  // as shown
        int rightAnswer = 0;
        std::string typed;
        double gameTime = 0;  // scaled seconds since the start, at the check
    };

    // A new task has appeared, at this game time.
    void TaskShown(double gameTime) { shownAt_ = gameTime; }
    void Record(const Services& services, const Checked& checked) const;
    AnswerRecord Row(const Services& services, const Checked& checked) const;

private:
    double shownAt_ = 0;
};

}  // namespace krugl
