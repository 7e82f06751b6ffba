#pragma once
#include <array>
#include <cstdint>
#include <bit>
#include <string>
#include <vector>

#include "Nrbf.h"
#include "state/Data.h"

// The record as the save file lays it out: 32 members of four bytes.
using Bits = std::array<std::uint32_t, 32>;
static_assert(sizeof(krugl::Data) == sizeof(Bits));

inline const std::array<std::string, 32> kMemberNames = {
    "sex",          "vitality",     "intelligence",  "luck",          "hearts",       "croogls",
    "mana",         "remainingHP",  "debaf",         "playerLvl",     "lvlPrice",     "startReset",
    "crooglsReceived", "rightAnswers", "mobsSlayed", "bossesSlayed",  "comboDealt",   "damageDealt",
    "damageReceived", "dayNight",   "music",         "allSounds",     "weather",      "alfaItemBonus",
    "bonusUpCount", "bonus_croogls", "bonus_hp",     "bonus_dmg",     "bonus_all",    "latestStage",
    "campainLvlsUp", "donator",
};

inline bool IsSingle(std::size_t index) { return index == 7 || index == 8 || index == 17 || index == 18; }

inline Bits BitsOf(const krugl::Data& data) { return std::bit_cast<Bits>(data); }
inline krugl::Data FromBits(const Bits& bits) { return std::bit_cast<krugl::Data>(bits); }

// Record number k: `sex` is k and every other member a scrambled pattern of
// k and its place, floats of every kind (NaNs, infinities, subnormals)
// included, so that a value in another place or from another record shows.
inline krugl::Data Record(std::int32_t k) {
    Bits bits;
    bits[0] = static_cast<std::uint32_t>(k);
    for (std::uint32_t i = 1; i < bits.size(); ++i) {
        std::uint32_t x = static_cast<std::uint32_t>(k) * 0x9E3779B9u + i;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        bits[i] = x ^ (x >> 16);
    }
    return FromBits(bits);
}

// The record's members as another writer would list them, in file order.
inline std::vector<NrbfMember> MembersOf(const krugl::Data& data) {
    const Bits bits = BitsOf(data);
    std::vector<NrbfMember> members;
    for (std::size_t i = 0; i < bits.size(); ++i)
        members.push_back(PrimitiveMember(kMemberNames[i], IsSingle(i) ? 11 : 8, LittleEndian(bits[i], 4)));
    return members;
}
