#pragma once
#include <cstdint>

namespace krugl {

// The player's lasting progress outside the preference store, saved whole
// to "Game.dat". Members are in file order; a fresh record is all zero
// (startReset 0 sends it through the first-start reset).
struct Data {
    std::int32_t sex = 0;  // 1 he, 0 she
    std::int32_t vitality = 0;
    std::int32_t intelligence = 0;
    std::int32_t luck = 0;
    std::int32_t hearts = 0;
    std::int32_t croogls = 0;
    std::int32_t mana = 0;  // crystals
    float remainingHP = 0;
    float debaf = 0;
    std::int32_t playerLvl = 0;
    std::int32_t lvlPrice = 0;
    std::int32_t startReset = 0;
    std::int32_t crooglsReceived = 0;
    std::int32_t rightAnswers = 0;
    std::int32_t mobsSlayed = 0;
    std::int32_t bossesSlayed = 0;
    std::int32_t comboDealt = 0;
    float damageDealt = 0;
    float damageReceived = 0;
    std::int32_t dayNight = 0;
    std::int32_t music = 0;
    std::int32_t allSounds = 0;
    std::int32_t weather = 0;
    std::int32_t alfaItemBonus = 0;
    std::int32_t bonusUpCount = 0;
    std::int32_t bonus_croogls = 0;
    std::int32_t bonus_hp = 0;
    std::int32_t bonus_dmg = 0;
    std::int32_t bonus_all = 0;
    std::int32_t latestStage = 0;
    std::int32_t campainLvlsUp = 0;
    std::int32_t donator = 0;

    bool operator==(const Data&) const = default;
};

}  // namespace krugl
