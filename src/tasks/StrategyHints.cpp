/*
 * Picks a one-line hint for one worked step by scanning a fixed table from the top and returning
 * the text of the first row whose operation and pattern both match. Row order therefore sets
 * priority: narrower patterns stand above the Any row that closes each operation, and a row put
 * below its operation's Any could never be reached. Fits judges a pattern from the two operands
 * and the operation, without looking at the step's value.
 */
#include "tasks/StrategyHints.h"

#include <algorithm>
#include <array>

namespace krugl {
namespace {

enum class Pattern {
    Any,
    Doubles,       // a + a, a × a
    SmallStep,     // adding or taking away 1 or 2
    CrossesTen,    // the ones pass a ten
    WithinTen,     // both under ten, the sum too
    Close,         // a − b with a and b near each other
    ByTwo,
    ByFour,
    ByFive,
    ByNine,
    ByTen,
    ByZeroOrOne,
};

struct Hint {
    char op;
    Pattern pattern;
    const char* text;
};

// The first row of the step's operation whose pattern fits.
constexpr std::array<Hint, 19> kHints = {{
    {'+', Pattern::SmallStep, "Считай дальше от большего числа: 8, потом 9, 10."},
    {'+', Pattern::Doubles, "Удвоение: 6 + 6 — это два раза по 6, 12."},
    {'+', Pattern::CrossesTen, "Дополни до десяти: 8 + 5 = 8 + 2 + 3 = 13."},
    {'+', Pattern::WithinTen, "Начни с большего числа и досчитай вперёд: 3 + 5, это 5, потом 6, 7, 8."},
    {'+', Pattern::Any, "Сложи сначала десятки, потом единицы: 23 + 14 = 30 + 7."},
    {'-', Pattern::SmallStep, "Отсчитай назад по одному: 9, потом 8, 7."},
    {'-', Pattern::Close, "Числа рядом — досчитай от меньшего до большего: 12 − 9, это 10, 11, 12, три шага."},
    {'-', Pattern::CrossesTen, "Вычитай через десяток: 13 − 5 = 13 − 3 − 2 = 8."},
    {'-', Pattern::Any, "Вычти сначала десятки, потом единицы: 47 − 23 = 27 − 3."},
    {'*', Pattern::ByZeroOrOne, "На 1 число не меняется, на 0 получается 0."},
    {'*', Pattern::ByTen, "На 10 — припиши к числу ноль: 7 × 10 = 70."},
    {'*', Pattern::ByFive, "На 5 — половина от умножения на 10: 8 × 5 — половина от 80, 40."},
    {'*', Pattern::ByNine, "На 9 — как на 10, и вычти число один раз: 9 × 7 = 70 − 7."},
    {'*', Pattern::ByTwo, "На 2 — это удвоение: 2 × 8 = 8 + 8."},
    {'*', Pattern::ByFour, "На 4 — удвой дважды: 4 × 7, это 14, потом 28."},
    {'*', Pattern::Doubles, "Квадраты стоит выучить наизусть: 7 × 7 = 49, 8 × 8 = 64."},
    {'*', Pattern::Any, "Разбей множитель на части: 7 × 8 = 7 × 5 + 7 × 3."},
    {'/', Pattern::ByZeroOrOne, "На 1 делить — число не меняется."},
    {'/', Pattern::Any, "Деление проверяй умножением: 56 ÷ 8 = 7, потому что 7 × 8 = 56."},
}};

bool Fits(Pattern pattern, const TaskStep& step) {
    const std::int64_t a = step.left;
    const std::int64_t b = step.right;
    const auto by = [&](std::int64_t factor) { return a == factor || b == factor; };
    switch (pattern) {
    case Pattern::Any: return true;
    case Pattern::Doubles: return a == b;
    // In a sum either operand may be the small one, so 1 + 30 fits; in a difference only the
    // number taken away counts. Zero fits in neither.
    case Pattern::SmallStep: return step.op == '+' ? std::min(a, b) >= 1 && std::min(a, b) <= 2 : b >= 1 && b <= 2;
    case Pattern::CrossesTen:
        // 8 + 5 fits because the ones make 13; 13 − 5 fits because 3 is less than 5. Negative
        // operands are ruled out first, since % would give them negative ones.
        return step.op == '+' ? a >= 0 && b >= 0 && a % 10 + b % 10 >= 10 : a > b && b >= 0 && a % 10 < b % 10;
    case Pattern::WithinTen: return a >= 0 && b >= 0 && a + b < 10;
    // 12 − 9 fits with a gap of 3, equal numbers do not. Its row stands above CrossesTen, so 12 −
    // 9 gets the counting-up hint although it passes a ten too.
    case Pattern::Close: return a > b && a - b <= 3;
    case Pattern::ByTwo: return by(2);
    case Pattern::ByFour: return by(4);
    case Pattern::ByFive: return by(5);
    case Pattern::ByNine: return by(9);
    case Pattern::ByTen: return by(10);
    // In a division only the divisor counts: 8 ÷ 1 fits, while 1 ÷ 8 goes on to Any.
    case Pattern::ByZeroOrOne: return step.op == '/' ? b == 1 : by(0) || by(1);
    }
    return false;
}

}  // namespace

std::string StrategyHint(const TaskStep& step) {
    for (const Hint& hint : kHints) {
        if (hint.op == step.op && Fits(hint.pattern, step)) return hint.text;
    }
    // Reached only for an operation without rows, as each of the four in the table ends in Any.
    return {};
}

}  // namespace krugl
