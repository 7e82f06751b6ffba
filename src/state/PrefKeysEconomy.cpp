#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "state/PrefKeys.h"

namespace krugl::keys {

// Potions.
namespace {

// Each potion's word in its keys ("baff_hp", but "lastTimeHPBaffed") and
// its strongest strength.
struct PotionWords {
    const char* lower;
    const char* upper;
    float strongest;
};
constexpr std::array<PotionWords, 4> kPotionWords{{
    {"hp", "HP", 2.0f},
    {"dmg", "DMG", 2.0f},
    {"croogls", "Croogls", 2.0f},
    {"speed", "Speed", 1.0f},
}};
// A price is a croogl count.
constexpr float kHighestPrice = 2147483520.0f;  // the largest float below 2^31

const PotionWords& WordsOf(Potion potion) { return kPotionWords[static_cast<std::size_t>(potion)]; }

std::string BaffName(Potion potion) { return std::string("baff_") + WordsOf(potion).lower; }

// 0 is no potion, and no strength chosen yet.
FloatKey Strength(std::string name, Potion potion) { return {std::move(name), 0.0f, 0.0f, WordsOf(potion).strongest}; }

}  // namespace

FloatKey Baff(Potion potion) { return Strength(BaffName(potion), potion); }
FloatKey BaffStreight(Potion potion) { return Strength(BaffName(potion) + "_streight", potion); }
FloatKey BaffPrice(Potion potion) { return {BaffName(potion) + "_price", 0.0f, 0.0f, kHighestPrice}; }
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
