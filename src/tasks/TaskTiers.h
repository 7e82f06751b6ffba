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

// The tier whose numbers a world's tasks take on a stage, as its generator
// picks it; none for a world without tasks or a stage past its ladder.
std::optional<int> TaskTier(int world, int stage);

// A tier's tuning step: tier + 1.
inline constexpr int TierStep(int tier) { return tier + 1; }
inline constexpr int MaxTierTuning(int tier) { return kMaxTuningSteps * TierStep(tier); }

// The amount added to the tier's operand range, as stored, kept within
// 0 to MaxTierTuning(tier).
int TierTuning(const Prefs& prefs, int tier, int world, int difficulty);

// What a tuning amount pays: the monsters' strength and their croogls are
// multiplied by (10 x amount + 100) / 100, 10 percentage points a unit.
float TierFactor(int amount);

// The stored factor of the tier whose tasks the stage asks, so that the
// monsters and their croogls pay for the numbers the child is given; 1
// where no tier's tasks are drawn.
float StageTierFactor(const Prefs& prefs, int world, int stage, int difficulty);

}  // namespace krugl
