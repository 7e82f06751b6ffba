#include "tasks/TaskSteps.h"

namespace krugl {
namespace {

// Two steps a line keep the longest task's steps within two short lines.
constexpr std::size_t kStepsPerLine = 2;

}  // namespace

std::vector<TaskStep> WorkTask(const std::string& shown) {
    const std::optional<TaskShape> task = ParseTask(shown);
    return task ? StepsOf(*task) : std::vector<TaskStep>{};
}

std::string StepsText(const std::vector<TaskStep>& steps) {
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TaskStep& step = steps[i];
        if (i > 0) text += i % kStepsPerLine == 0 ? ",\n" : ", ";
        text += std::to_string(step.left) + " " + step.op + " " + std::to_string(step.right) + " = ";
        text += i + 1 == steps.size() ? "?" : std::to_string(step.value);
    }
    return text;
}

}  // namespace krugl
