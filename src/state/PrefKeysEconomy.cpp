#include <array>
#include <cstddef>
#include <string>

#include "state/PrefKeys.h"

namespace krugl::keys {

// Character, hearts and death penalty.
const StringKey PlayerName{"PlayerName", "Игрок"};
const IntKey ScrollsProgress{"scrollsProgress"};
const FloatKey PlayerLvlUpPriceMinusPercent{"PlayerLvlUpPriceMinusPercent", 1.0f};
const IntKey DebafApplied{"Debaf Applied"};
const StringKey DidTimerEnded{"DidTimerEnded", "nothing"};
const StringKey LastTimePlayerSlayed{"LastTimePlayerSlayed"};
const IntKey PlayerDeathsCount{"PlayerDeathsCount"};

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

const FloatKey BaffSpeed = Baff(Potion::Speed);
const IntKey FirstPotionForFree{"FirstPotionForFree"};
const FloatKey PotionsPriceMinusPercent{"PotionsPriceMinusPercent", 1.0f};

// Shop.
const IntKey WhatToBuy{"WhatToBuy"};

// Campaign blocks.
IntKey Block(int world, int difficulty, int block) {
    return {"world_" + std::to_string(world) + "_diff_" + std::to_string(difficulty) + "_block_" +
            std::to_string(block)};
}

IntKey BlockAdValue(int world, int difficulty, int block) {
    return {Block(world, difficulty, block).name + "_adValue"};
}

const IntKey AdsValuesSett{"AdsValuesSett"};
const IntKey FirstBlockBought{"firstBlockBought"};
const IntKey AboutCampainScreamer{"aboutCampainScreamer"};
const IntKey PlayerUpgrades{"PlayerUpgrades"};
const IntKey AllChernozemMonstersAvailability{"AllChernozemMonstersAvailability"};
const IntKey AllChernozemBossesAvailability{"AllChernozemBossesAvailability"};
const IntKey AllZeleneraMonstersAvailability{"AllZeleneraMonstersAvailability"};
const IntKey AllZeleneraBossesAvailability{"AllZeleneraBossesAvailability"};

}  // namespace krugl::keys
