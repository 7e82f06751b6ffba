/*
 * Maps a world and stage to a task tier and reads the stored tuning and factor for a tier.
 * TaskTier sends worlds 0 and 1 to their own ladders and gives nothing for others; StageTierFactor
 * turns that missing tier into a neutral 1.
 */
#include "tasks/TaskTiers.h"

#include <algorithm>

#include "state/PrefKeys.h"

namespace krugl {
namespace {

constexpr int kFirstChernozemStage = 18;
constexpr int kLastStage = 35;

}  // namespace

std::optional<int> ZeleneraTaskTier(int stage) {
    const int patternStage = ZeleneraPatternStage(stage);
    // Stage 35 folds to 17 and takes tier 5; stage 36 is not folded and fails the upper bound.
    if (patternStage < 0 || patternStage >= kFirstChernozemStage) return std::nullopt;
    return patternStage / 3;
}

int ZeleneraPatternStage(int stage) {
    return stage >= kFirstChernozemStage && stage <= kLastStage ? stage - kFirstChernozemStage : stage;
}

std::optional<int> ChernozemTaskTier(int stage) {
    // Last stage of tiers 0 to 4; tier 5 runs to the last stage.
    constexpr int kTierEnds[] = {20, 23, 26, 28, 32};
    if (stage > kLastStage) return std::nullopt;
    // Stage 25 passes the ends 20 and 23 and stops at 26, giving tier 2. Testing tier < 5 first
    // keeps the index inside the five ends.
    int tier = 0;
    while (tier < 5 && stage > kTierEnds[tier]) ++tier;
    return tier;
}

int ChernozemColumn(int stage) {
    if (stage < kFirstChernozemStage || stage >= kLastStage) return 3;
    return 1 + (stage - kFirstChernozemStage) % 3;
}

std::optional<int> TaskTier(int world, int stage) {
    if (world == 0) return ZeleneraTaskTier(stage);
    if (world == 1) return ChernozemTaskTier(stage);
    return std::nullopt;
}

int TierTuning(const Prefs& prefs, int tier, int world, int difficulty) {
    const int stored = Read(prefs, keys::TierTuning(tier, world, difficulty));
    return std::clamp(stored, 0, MaxTierTuning(tier));
}

// An amount of 4 gives 140 / 100, a factor of 1.4.
float TierFactor(int amount) { return float(10 * amount + 100) / 100.0f; }

float StageTierFactor(const Prefs& prefs, int world, int stage, int difficulty) {
    const std::optional<int> tier = TaskTier(world, stage);
    return tier ? Read(prefs, keys::NmbBuff(*tier, world, difficulty)) : 1.0f;
}

}  // namespace krugl
