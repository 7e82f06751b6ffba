#include <array>
#include <cstddef>
#include <string>

#include "state/PrefKeys.h"

namespace krugl::keys {

// Potions.
namespace {

// Each potion's word in its keys: "baff_hp", but "lastTimeHPBaffed".
struct PotionWords {
    const char* lower;
    const char* upper;
};
constexpr std::array<PotionWords, 4> kPotionWords{{
    {"hp", "HP"},
    {"dmg", "DMG"},
    {"croogls", "Croogls"},
    {"speed", "Speed"},
}};

const PotionWords& WordsOf(Potion potion) { return kPotionWords[static_cast<std::size_t>(potion)]; }

std::string BaffName(Potion potion) { return std::string("baff_") + WordsOf(potion).lower; }

}  // namespace

FloatKey Baff(Potion potion) { return {BaffName(potion)}; }
FloatKey BaffStreight(Potion potion) { return {BaffName(potion) + "_streight"}; }
FloatKey BaffPrice(Potion potion) { return {BaffName(potion) + "_price"}; }
StringKey LastTimeBaffed(Potion potion) { return {std::string("lastTime") + WordsOf(potion).upper + "Baffed"}; }

StringKey DidBaffTimerEnded(Potion potion) {
    return {std::string("Did") + WordsOf(potion).upper + "BaffTimerEnded", "nothing"};
}

// Campaign blocks.
IntKey Block(int world, int difficulty, int block) {
    return {"world_" + std::to_string(world) + "_diff_" + std::to_string(difficulty) + "_block_" +
            std::to_string(block)};
}

IntKey BlockAdValue(int world, int difficulty, int block) {
    return {Block(world, difficulty, block).name + "_adValue"};
}

}  // namespace krugl::keys
