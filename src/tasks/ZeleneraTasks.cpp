// The Zelenera part of MathManager: three, four or five small numbers
// added and subtracted, with fixed operators on two stages of three.
#include <string>

#include "engine/Scene.h"
#include "tasks/MathManager.h"

namespace krugl {
namespace {

constexpr int kWorld = 0;

// The operators of the two fixed stages of each tier, per difficulty.
constexpr const char* kFixedPatterns[kDifficulties][2] = {
    {"++", "+-"},
    {"+-+", "-+-"},
    {"+-+-", "-+-+"},
};

std::string Operator(const char* pattern, int i) { return std::string(1, pattern[i]); }

}  // namespace

void MathManager::DifficultyZelenera(int stage) {
    const std::optional<int> tier = TaskTier(kWorld, stage);
    if (!tier) return;
    SetRanges(baseNmbZel, *tier, kWorld, 1);
    RandomABCDE();
}

void MathManager::RandomABCDE() {
    int* const operands[] = {&a, &b, &c, &d, &e};
    const int count = 3 + diff;
    for (int i = 0; i < count; ++i) *operands[i] = DrawOperand();
}

void MathManager::WhatTaskZelenera(int stage) {
    if (!ZeleneraTaskTier(stage)) return;
    const int patternStage = ZeleneraPatternStage(stage);
    std::string ops[4];
    if (patternStage % 3 == 2) {
        for (std::string& op : ops) op = DrawSign(plus, minus);
    } else {
        const char* pattern = kFixedPatterns[diff][patternStage % 3];
        for (int i = 0; i < 2 + diff; ++i) ops[i] = Operator(pattern, i);
    }
    for (int i = 2 + diff; i < 4; ++i) ops[i].clear();
    ZeleneraABCDE(ops[0], ops[1], ops[2], ops[3]);
}

void MathManager::ZeleneraABCDE(const std::string& one, const std::string& two, const std::string& three,
                                const std::string& four) {
    const int operands[] = {a, b, c, d, e};
    const std::string* ops[] = {&one, &two, &three, &four};
    std::string compact = std::to_string(a);
    std::string shown = compact;
    for (int i = 1; i < 3 + diff; ++i) {
        const std::string number = std::to_string(operands[i]);
        compact += *ops[i - 1] + number;
        shown += " " + *ops[i - 1] + " " + number;
    }
    ShowTask(shown, compact);
}

}  // namespace krugl
