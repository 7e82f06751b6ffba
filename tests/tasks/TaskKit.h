#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleKit.h"
#include "battle/GameSettings.h"
#include "state/PrefKeys.h"
#include "tasks/MathManager.h"

// The real game scene with a way to ask its task engine for tasks of any
// world, stage and difficulty.
struct TaskKit : BattleKit {
    krugl::MathManager* math = nullptr;

    TaskKit() {
        LoadGame();
        Engage();
        math = &Get<krugl::MathManager>();
    }

    void Build(int world, int stage, int difficulty) {
        krugl::Write(prefs, krugl::keys::WorldNumber, world);
        Get<krugl::GameSettings>().stageNumber = stage;
        math->diff = difficulty;
        math->MathTaskRightWorld();
    }

    // Types a whole number on the pad, the sign first when it is negative.
    void Type(long long number) {
        if (number < 0) math->EnterNumber(krugl::MathManager::kSignButton);
        for (char digit : std::to_string(number < 0 ? -number : number)) math->EnterNumber(digit - '0');
    }
};

// A shown task split at its spaces: numbers and the operators between them.
struct ShownTask {
    std::vector<long long> numbers;
    std::vector<std::string> operators;
    std::string shape;  // numbers as "n": "n * n + n"

    explicit ShownTask(const std::string& text) {
        std::istringstream words(text);
        std::string word;
        for (bool number = true; words >> word; number = !number) {
            if (number) {
                numbers.push_back(std::stoll(word));
                shape += "n";
            } else {
                operators.push_back(word);
                shape += " " + word + " ";
            }
        }
    }

    // The value with "*" before "+" and "-".
    long long Value() const {
        long long sum = 0, term = numbers.empty() ? 0 : numbers[0];
        int sign = 1;
        for (std::size_t i = 0; i < operators.size(); ++i) {
            if (operators[i] == "*") {
                term *= numbers[i + 1];
                continue;
            }
            sum += sign * term;
            sign = operators[i] == "+" ? 1 : -1;
            term = numbers[i + 1];
        }
        return sum + sign * term;
    }

    std::string AddSubPattern() const {
        std::string pattern;
        for (const std::string& op : operators)
            if (op != "*") pattern += op;
        return pattern;
    }
};
