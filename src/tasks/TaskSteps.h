#pragma once
#include <string>
#include <vector>

#include "tasks/TaskFacts.h"

namespace krugl {

// A shown task ("3 - 4 * 5") worked in the order the game evaluates it:
// every product first, left to right, then the pluses and minuses left to
// right. Empty for a text that is not such a task.
std::vector<TaskStep> WorkTask(const std::string& shown);

// The steps as the child reads them, the last result left as "?":
// "4 * 5 = 20, 3 - 20 = ?", two steps a line. Empty when there are no
// steps.
std::string StepsText(const std::vector<TaskStep>& steps);

}  // namespace krugl
