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

// Record number k as play could leave it: every member in its range, the
// counters and floats varied with k, so that a value from another record
// shows. `croogls` is k.
inline krugl::Data PlayedRecord(std::int32_t k) {
    krugl::Data d;
    const std::uint32_t u = static_cast<std::uint32_t>(k);
    d.sex = int(u % 2);
    d.vitality = 2 + int(u % 7);
    d.intelligence = 1 + int(u % 5);
    d.luck = 1 + int(u % 3);
    d.hearts = int(u % 4);
    d.croogls = k;
    d.mana = int(u % 101);
    d.remainingHP = 18.5f + float(u % 13);
    d.debaf = u % 2 ? 1.0f : 0.95f;
    d.playerLvl = 1 + int(u % 40);
    d.lvlPrice = 10 + int(u % 500);
    d.startReset = 1;
    d.crooglsReceived = k;
    d.rightAnswers = int(u % 1000);
    d.mobsSlayed = int(u % 300);
    d.bossesSlayed = int(u % 30);
    d.comboDealt = int(u % 20);
    d.damageDealt = 0.25f * float(u % 4096);
    d.damageReceived = 0.5f * float(u % 2048);
    d.dayNight = d.music = d.allSounds = d.weather = int(u / 2 % 2);
    d.alfaItemBonus = int(u / 4 % 2);
    d.bonusUpCount = 1 + int(u % 9);
    d.latestStage = int(u % 36);
    d.campainLvlsUp = 1;
    return d;
}
