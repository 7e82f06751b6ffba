/*
 * Describes the player record as a table of rows, each tying a name in the save file to a pointer
 * to the matching member of Data. Code can so walk, look up and fill the record without spelling
 * out its members. The range check pairs its own table with this one by index, and the save code
 * writes names, types and values in this order, so a row's place matters as much as its content.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "state/Data.h"

namespace krugl {

// One member of the player record, by its name in the save file.
struct DataMember {
    std::string_view name;
    bool isFloat;
    // One of the two pointers is set and the other is null. The range check chooses by isFloat,
    // the save code by asInt, so both must agree; IntMember and FloatMember see to that.
    std::int32_t Data::*asInt;
    float Data::*asFloat;
};

constexpr DataMember IntMember(std::string_view name, std::int32_t Data::*m) { return {name, false, m, nullptr}; }
constexpr DataMember FloatMember(std::string_view name, float Data::*m) { return {name, true, nullptr, m}; }

// The members in file order.
inline constexpr std::array<DataMember, 32> kDataMembers{{
    IntMember("sex", &Data::sex),
    IntMember("vitality", &Data::vitality),
    IntMember("intelligence", &Data::intelligence),
    IntMember("luck", &Data::luck),
    IntMember("hearts", &Data::hearts),
    IntMember("croogls", &Data::croogls),
    IntMember("mana", &Data::mana),
    FloatMember("remainingHP", &Data::remainingHP),
    FloatMember("debaf", &Data::debaf),
    IntMember("playerLvl", &Data::playerLvl),
    IntMember("lvlPrice", &Data::lvlPrice),
    IntMember("startReset", &Data::startReset),
    IntMember("crooglsReceived", &Data::crooglsReceived),
    IntMember("rightAnswers", &Data::rightAnswers),
    IntMember("mobsSlayed", &Data::mobsSlayed),
    IntMember("bossesSlayed", &Data::bossesSlayed),
    IntMember("comboDealt", &Data::comboDealt),
    FloatMember("damageDealt", &Data::damageDealt),
    FloatMember("damageReceived", &Data::damageReceived),
    IntMember("dayNight", &Data::dayNight),
    IntMember("music", &Data::music),
    IntMember("allSounds", &Data::allSounds),
    IntMember("weather", &Data::weather),
    IntMember("alfaItemBonus", &Data::alfaItemBonus),
    IntMember("bonusUpCount", &Data::bonusUpCount),
    IntMember("bonus_croogls", &Data::bonus_croogls),
    IntMember("bonus_hp", &Data::bonus_hp),
    IntMember("bonus_dmg", &Data::bonus_dmg),
    IntMember("bonus_all", &Data::bonus_all),
    IntMember("latestStage", &Data::latestStage),
    IntMember("campainLvlsUp", &Data::campainLvlsUp),
    IntMember("donator", &Data::donator),
}};

}  // namespace krugl
