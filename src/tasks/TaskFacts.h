#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krugl {

// A task as the player sees it ("3 * 4 + 5"), taken apart: its numbers and
// the operators between them. Multiplication may be written "*" or "×",
// division "/", ":" or "÷", subtraction "-" or "−".
struct TaskShape {
    std::vector<std::int64_t> numbers;
    std::vector<char> operators;  // '+', '-', '*', '/'
};

// One operation of a task as it is worked out: products and quotients
// first, then left to right; `value` is its result.
struct TaskStep {
    std::int64_t left = 0;
    char op = '+';
    std::int64_t right = 0;
    std::int64_t value = 0;
};

std::optional<TaskShape> ParseTask(std::string_view shown);
std::vector<TaskStep> StepsOf(const TaskShape& task);
// The operations present, each once, in the order "+−×÷".
std::string OperationsOf(const TaskShape& task);
std::int64_t LargestOperand(const TaskShape& task);
// "7 × 8", "12 − 5", as a parent reads it.
std::string StepText(const TaskStep& step);
// The sign of an operator as printed: "+", "−", "×", "÷".
const char* PrintedSign(char op);

}  // namespace krugl
