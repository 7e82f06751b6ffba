#include <string>

#include "state/PrefKeys.h"

namespace krugl::keys {

namespace {

std::string TierWorldDif(int tier, int world, int difficulty) {
    return "tier_" + std::to_string(tier) + "_world_" + std::to_string(world) + "_dif_" + std::to_string(difficulty);
}

}  // namespace

IntKey TierTuning(int tier, int world, int difficulty) { return {TierWorldDif(tier, world, difficulty)}; }

FloatKey NmbBuff(int tier, int world, int difficulty) {
    return {"nmbBuff_" + TierWorldDif(tier, world, difficulty), 1.0f};
}

}  // namespace krugl::keys
