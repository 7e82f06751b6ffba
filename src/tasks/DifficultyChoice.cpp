/*
 * Maps each difficulty choice to its prefs keys and reads it clamped to what is unlocked. An
 * out-of-range stored value is corrected in the result only; the prefs are not written here.
 */
#include "tasks/DifficultyChoice.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace krugl {
namespace {

// FastRun has no maximum of its own and shares Zelenera's.
const IntKey& MaxKey(DifficultyChoice choice) {
    return choice == DifficultyChoice::Chernozem ? keys::MaxDiffLvlChernozem : keys::MaxDiffLvlZelenera;
}

}  // namespace

const IntKey& ChoiceKey(DifficultyChoice choice) {
    switch (choice) {
    case DifficultyChoice::Zelenera: return keys::DifLvlZelenera;
    case DifficultyChoice::Chernozem: return keys::DifLvlChernozem;
    case DifficultyChoice::FastRun: break;
    }
    return keys::DifLvlFastRun;
}

int MaxDifficulty(const Prefs& prefs, DifficultyChoice choice) {
    return std::clamp(Read(prefs, MaxKey(choice)), kEasy, kHardest);
}

int ChosenDifficulty(const Prefs& prefs, DifficultyChoice choice, Log* log) {
    const int stored = Read(prefs, ChoiceKey(choice));
    const int chosen = std::clamp(stored, kEasy, MaxDifficulty(prefs, choice));
    if (chosen != stored && log) log->Debug("Нет такой сложности: " + std::to_string(stored));
    return chosen;
}

int FastRunDifficulty(const Prefs& prefs, Log* log) {
    const int fastRun = ChosenDifficulty(prefs, DifficultyChoice::FastRun, log);
    const bool chernozemBehind = ChosenDifficulty(prefs, DifficultyChoice::Chernozem, log) <
                                 MaxDifficulty(prefs, DifficultyChoice::Zelenera);
    // With maxima of 2 for Zelenera and 1 for Chernozem, a Chernozem choice of 1 is below 2, so a
    // FastRun choice of 2 becomes 1. The result can also be higher than the FastRun choice.
    if (fastRun != kEasy && chernozemBehind) return MaxDifficulty(prefs, DifficultyChoice::Chernozem);
    return fastRun;
}

}  // namespace krugl
