#pragma once
#include <optional>

namespace krugl {

class Prefs;

// The tier of a stage's tasks and the tuning that raises a tier's numbers.
inline constexpr int kTiers = 6;
inline constexpr int kDifficulties = 3;
inline constexpr int kMaxTuningSteps = 3;  // a tier's step is tier + 1

// Zelenera: three stages a tier over stages 0 to 17. Stages 18 to 35 (a
// FastRun in Zelenera after a Chernozem stage) take the tier of stage - 18.
// No tier for any other number.
std::optional<int> ZeleneraTaskTier(int stage);
// The stage whose operator pattern a Zelenera task follows (see above).
int ZeleneraPatternStage(int stage);

// Chernozem has its own ladder: up to 20, 21-23, 24-26, 27-28, 29-32,
// 33-35. Stages below 18 are tier 0; none above 35.
std::optional<int> ChernozemTaskTier(int stage);

// Column of a Chernozem stage: 1 plus, 2 minus, 3 random.
int ChernozemColumn(int stage);

// The amount added to the tier's operand range, as stored, kept within
// 0 to kMaxTuningSteps steps of tier + 1.
int TierTuning(const Prefs& prefs, int tier, int world, int difficulty);

}  // namespace krugl
