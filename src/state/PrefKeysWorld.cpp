#include <string>

#include "state/PrefKeys.h"

namespace krugl::keys {

namespace {

std::string TierWorldDif(int tier, int world, int difficulty) {
    return "tier_" + std::to_string(tier) + "_world_" + std::to_string(world) + "_dif_" + std::to_string(difficulty);
}

}  // namespace

IntKey TierTuning(int tier, int world, int difficulty) { return {TierWorldDif(tier, world, difficulty)}; }

// (10 × amount + 100) / 100 for an amount of 0 to 18 (three steps of
// tier 5).
FloatKey NmbBuff(int tier, int world, int difficulty) {
    return {"nmbBuff_" + TierWorldDif(tier, world, difficulty), 1.0f, 1.0f, 2.8f, FloatKey::Outside::Clamp};
}

}  // namespace krugl::keys
