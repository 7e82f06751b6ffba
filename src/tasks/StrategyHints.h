#pragma once
#include <string>

#include "tasks/TaskFacts.h"

namespace krugl {

// A one-line strategy that helps with this kind of step, for a parent to
// pass on: making ten, doubling, counting on, the fives of the times table...
std::string StrategyHint(const TaskStep& step);

}  // namespace krugl
