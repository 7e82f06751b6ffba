/*
 * Looks for the first value in a player record that lies outside its permitted range.
 * ImpossibleValues walks the range table and the member table side by side by index, reading each
 * value through the row's member pointer. That pairing holds only while both tables have the same
 * order, which is checked at compile time.
 */
#include "state/RecordCheck.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "state/DataMembers.h"

namespace krugl {
namespace {

// The values a member can take, both ends included.
struct Range {
    std::string_view member;
    double lowest, highest;
};

// A double holds both of these limits, and any int32 or float value, exactly, so the comparisons
// below involve no rounding.
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kFloatMax = std::numeric_limits<float>::max();
constexpr double kLastCampaignStage = 35;

constexpr Range Flag(std::string_view member) { return {member, 0, 1}; }
constexpr Range Count(std::string_view member) { return {member, 0, kIntMax}; }
constexpr Range FromOne(std::string_view member) { return {member, 1, kIntMax}; }
constexpr Range Amount(std::string_view member) { return {member, 0, kFloatMax}; }

constexpr std::array<Range, kDataMembers.size()> kRanges{{
    Flag("sex"),
    Count("vitality"),
    Count("intelligence"),
    Count("luck"),
    {"hearts", 0, 3},
    Count("croogls"),
    Count("mana"),
    Amount("remainingHP"),
    {"debaf", 0, 1},  // 0 counts as no debuff, and start-up makes it 1
    FromOne("playerLvl"),
    FromOne("lvlPrice"),
    Flag("startReset"),
    Count("crooglsReceived"),
    Count("rightAnswers"),
    Count("mobsSlayed"),
    Count("bossesSlayed"),
    Count("comboDealt"),
    Amount("damageDealt"),
    Amount("damageReceived"),
    Flag("dayNight"),
    Flag("music"),
    Flag("allSounds"),
    Flag("weather"),
    Flag("alfaItemBonus"),
    FromOne("bonusUpCount"),
    Flag("bonus_croogls"),
    Flag("bonus_hp"),
    Flag("bonus_dmg"),
    Flag("bonus_all"),
    {"latestStage", 0, kLastCampaignStage},
    Flag("campainLvlsUp"),
    Flag("donator"),
}};

// Both arrays have the same size by type, so a forgotten range row leaves an empty name at the
// end, and that fails here just as a swapped pair does.
constexpr bool InFileOrder() {
    for (std::size_t i = 0; i < kRanges.size(); ++i)
        if (kRanges[i].member != kDataMembers[i].name) return false;
    return true;
}
static_assert(InFileOrder(), "one range per member of the record, in file order");

template <typename Number>
std::string Text(Number value) {
    // Ample for any int32 and for the shortest form of any float, so the error code of to_chars is
    // not needed.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string ImpossibleValues(const Data& data) {
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
        const DataMember& member = kDataMembers[i];
        const double value = member.isFloat ? double(data.*member.asFloat) : double(data.*member.asInt);
        // Written so that NaN fails it too.
        if (value >= kRanges[i].lowest && value <= kRanges[i].highest) continue;
        // Formatted from the member's own type, not from the double: a float 0.1 shows as "0.1"
        // and not with the extra digits of its double value. Hearts of 4 end the message with
        // "hearts: 4".
        const std::string shown = member.isFloat ? Text(data.*member.asFloat) : Text(data.*member.asInt);
        return "невозможное значение " + std::string(member.name) + ": " + shown;
    }
    return "";
}

}  // namespace krugl
