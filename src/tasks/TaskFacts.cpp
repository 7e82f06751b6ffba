/*
 * Turns the printed text of a task into numbers and operators, then works that shape into single
 * steps by precedence. ParseTask folds the accepted spellings of a sign into one of four chars, so
 * the other functions compare plain characters, and PrintedSign turns a char back into a
 * typographic sign. A parsed shape holds exactly one more number than operators, and StepsOf
 * relies on this when it reads the number after each operator.
 */
#include "tasks/TaskFacts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace krugl {
namespace {

// The spelling is a string, not a char, because signs such as × take several bytes in UTF-8; the
// parser moves on by its length.
struct Spelling {
    std::string_view text;
    char op;
};

constexpr std::array<Spelling, 8> kSpellings = {{
    {"+", '+'}, {"-", '-'}, {"\u2212", '-'}, {"*", '*'}, {"\u00d7", '*'}, {"/", '/'}, {":", '/'}, {"\u00f7", '/'}
}};

constexpr std::string_view kPrintOrder = "+-*/";

std::int64_t Apply(std::int64_t left, char op, std::int64_t right) {
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    // Division drops the remainder, so 7 / 2 gives 3, and a zero divisor gives 0 rather than
    // undefined behaviour.
    default: return right != 0 ? left / right : 0;
    }
}

std::string Number(std::int64_t value) {
    return value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value);
}

}  // namespace

const char* PrintedSign(char op) {
    switch (op) {
    case '+': return "+";
    case '-': return "\u2212";
    case '*': return "\u00d7";
    default: return "\u00f7";
    }
}

// Numbers and signs must alternate, beginning and ending with a number. Empty text, "3 4", "-3 +
// 4" and "3 +" all give nullopt, so a leading minus is never read as part of a number.
std::optional<TaskShape> ParseTask(std::string_view shown) {
    TaskShape task;
    bool expectNumber = true;
    std::size_t at = 0;
    while (at < shown.size()) {
        const char ch = shown[at];
        if (ch == ' ') {
            ++at;
        } else if (ch >= '0' && ch <= '9') {
            if (!expectNumber) return std::nullopt;
            std::int64_t value = 0;
            for (; at < shown.size() && shown[at] >= '0' && shown[at] <= '9'; ++at) {
                // Tested before each digit is added, so a value can reach at most 1,000,000,009,
                // far inside 64 bits.
                if (value > 100'000'000) return std::nullopt;
                value = value * 10 + (shown[at] - '0');
            }
            task.numbers.push_back(value);
            expectNumber = false;
        } else {
            const auto spelling = std::find_if(kSpellings.begin(), kSpellings.end(), [&](const Spelling& s) {
                return shown.substr(at, s.text.size()) == s.text;
            });
            if (spelling == kSpellings.end() || expectNumber) return std::nullopt;
            task.operators.push_back(spelling->op);
            at += spelling->text.size();
            expectNumber = true;
        }
    }
    if (expectNumber) return std::nullopt;
    return task;
}

// Needs at least one number, since front() on an empty vector is undefined; a lone number gives no
// steps. For 3 - 4 * 5 + 2 the first pass records 4 * 5 = 20 and leaves the terms 3, 20, 2; the
// second records 3 - 20 = -17 and -17 + 2 = -15.
std::vector<TaskStep> StepsOf(const TaskShape& task) {
    std::vector<TaskStep> steps;
    // Products and quotients first, each run folded into one term.
    std::vector<std::int64_t> terms{task.numbers.front()};
    std::vector<char> joins;
    for (std::size_t i = 0; i < task.operators.size(); ++i) {
        const char op = task.operators[i];
        const std::int64_t next = task.numbers[i + 1];
        if (op == '*' || op == '/') {
            const std::int64_t value = Apply(terms.back(), op, next);
            steps.push_back({terms.back(), op, next, value});
            terms.back() = value;
        } else {
            joins.push_back(op);
            terms.push_back(next);
        }
    }
    std::int64_t result = terms.front();
    for (std::size_t i = 0; i < joins.size(); ++i) {
        const std::int64_t value = Apply(result, joins[i], terms[i + 1]);
        steps.push_back({result, joins[i], terms[i + 1], value});
        result = value;
    }
    return steps;
}

std::string OperationsOf(const TaskShape& task) {
    std::string present;
    for (char op : kPrintOrder) {
        if (std::find(task.operators.begin(), task.operators.end(), op) != task.operators.end()) {
            present += PrintedSign(op);
        }
    }
    return present;
}

std::int64_t LargestOperand(const TaskShape& task) {
    return task.numbers.empty() ? 0 : *std::max_element(task.numbers.begin(), task.numbers.end());
}

std::string StepText(const TaskStep& step) {
    return Number(step.left) + " " + PrintedSign(step.op) + " " + Number(step.right);
}

}  // namespace krugl
