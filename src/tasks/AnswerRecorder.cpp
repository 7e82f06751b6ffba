/*
 * Turns one checked answer into a history row, adding the clock's UTC time and the stored world
 * number, and hands it to the answer history.
 */
#include "tasks/AnswerRecorder.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Services.h"
#include "state/PrefKeys.h"
#include "tasks/TaskFacts.h"

namespace krugl {

AnswerRecord AnswerRecorder::Row(const Services& services, const Checked& checked) const {
    AnswerRecord row;
    row.utcTicks = services.clock->UtcTicks();
    row.world = Read(*services.prefs, keys::WorldNumber);
    row.stage = checked.stage;
    row.difficulty = checked.difficulty;
    row.task = checked.task;
    // A task text that does not parse still gives a row, with both fields left at their defaults.
    if (const std::optional<TaskShape> shape = ParseTask(checked.task)) {
        row.operations = OperationsOf(*shape);
        row.largestOperand = LargestOperand(*shape);
    }
    row.rightAnswer = checked.rightAnswer;
    row.typedAnswer = checked.typed;
    // Compared as text, so a typed "07" does not match 7.
    row.right = checked.typed == std::to_string(checked.rightAnswer);
    row.seconds = std::max(0.0, checked.gameTime - shownAt_);
    return row;
}

void AnswerRecorder::Record(const Services& services, const Checked& checked) const {
    if (services.answers) services.answers->Add(Row(services, checked));
}

}  // namespace krugl
