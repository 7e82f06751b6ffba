// The Chernozem part of MathManager: two products joined by a plus or a
// minus, the operator following the stage's column.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Scene.h"
#include "tasks/MathManager.h"

namespace krugl {
namespace {

constexpr int kWorld = 1;

}  // namespace

void MathManager::DifficultyChernozem(int stage) {
    const std::optional<int> tier = TaskTier(kWorld, stage);
    if (!tier) return;
    SetRanges(baseNmbChern, *tier, kWorld, 2);
    RandomABCDEF();
}

void MathManager::RandomABCDEF() {
    for (int* operand : {&a, &b, &c, &d, &e, &f}) *operand = DrawOperand();
}

void MathManager::WhatTaskChernozem(int stage) {
    column = ChernozemColumn(stage);
    ChernozemABCDEF();
}

void MathManager::ChernozemABCDEF() {
    std::string op = column == 1 ? plus : minus;
    if (column == 3) op = DrawSign(minus, plus);

    // Each side of the operator: its shown text and its value.
    struct Side {
        std::string shown;
        int value;
    };
    auto product = [](std::initializer_list<int> factors) {
        Side side{"", 1};
        for (int factor : factors) {
            side.shown += (side.shown.empty() ? "" : " * ") + std::to_string(factor);
            side.value *= factor;
        }
        return side;
    };
    Side first, second;
    bool maySwap = false;
    if (diff == 0) {
        first = product({a, b});
        second = product({c});
        maySwap = column == 3;
    } else if (diff == 1) {
        first = product({a, b});
        second = product({c, d});
    } else {
        first = product({a, b, c});
        second = product({d, e});
        maySwap = true;
    }
    if (maySwap && services().random->Range(0, 2) == 1) std::swap(first, second);
    ShowTask(first.shown + " " + op + " " + second.shown,
             std::to_string(first.value) + op + std::to_string(second.value));
}

}  // namespace krugl
