#pragma once
#include "state/PrefKeys.h"

namespace krugl {

class Log;

// The player's three difficulty choices: one per campaign world and one
// for FastRun, which may go as far as Zelenera's maximum.
enum class DifficultyChoice { Zelenera, Chernozem, FastRun };

inline constexpr int kEasy = 0;
inline constexpr int kHardest = 2;

// Where the choice is stored.
const IntKey& ChoiceKey(DifficultyChoice choice);
// The highest difficulty the campaign blocks have unlocked for the
// choice, 0 to kHardest.
int MaxDifficulty(const Prefs& prefs, DifficultyChoice choice);
// The stored choice within 0 to its maximum. A stored value outside that
// is told to `log` when one is given.
int ChosenDifficulty(const Prefs& prefs, DifficultyChoice choice, Log* log = nullptr);
// The difficulty a FastRun plays: its own choice, except that a hard or
// impossible choice plays the Chernozem maximum while the Chernozem choice
// lags behind the Zelenera maximum.
int FastRunDifficulty(const Prefs& prefs, Log* log = nullptr);

}  // namespace krugl
