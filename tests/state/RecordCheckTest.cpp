/*
 * Checks ImpossibleValues, which looks through a player record and returns a message about the
 * first member that no play could produce, or an empty string. Each case takes the valid record
 * from FirstStart, applies one small change and compares the whole message. Accepted extremes sit
 * beside values just past them, so together the cases mark out the limits of each member they
 * touch.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "state/RecordCheck.h"

namespace krugl {
namespace {

// A record as the first start leaves it.
Data FirstStart() {
    // This record must itself pass the check, or every case below would report the wrong member.
    // Zeros would not do: playerLvl, lvlPrice and bonusUpCount are refused at 0.
    Data d;
    d.vitality = 2;
    d.intelligence = d.luck = 1;
    d.hearts = 3;
    d.remainingHP = 18;
    // The accepted range runs from 0 to 1, both ends included.
    d.debaf = 1;
    d.playerLvl = 1;
    d.lvlPrice = 10;
    d.startReset = 1;
    d.dayNight = d.music = d.allSounds = d.weather = 1;
    d.bonusUpCount = 1;
    d.campainLvlsUp = 1;
    return d;
}

struct Case {
    const char* what;
    // Works on the record in place, so a case names only the members that differ from a first
    // start.
    std::function<void(Data&)> change;
    const char* expected;  // "" for a record the game could have written
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Members are bounded in different ways: hearts from 0 to 3, flags at 0 or 1, counters only from
// below. NaN has cases of its own because it compares false with every bound and would slip past a
// plain "less than" test.
TEST(RecordCheck, NamesTheFirstMemberNoPlayCanGiveAndItsValue) {
    const Case cases[] = {
        {"the first start", [](Data&) {}, ""},
        {"every end a play can reach",
         [](Data& d) {
             d.sex = 1;
             d.hearts = 0;
             // These totals have no upper limit short of the int type itself.
             d.croogls = d.mana = d.crooglsReceived = d.rightAnswers = INT_MAX;
             d.mobsSlayed = d.bossesSlayed = d.comboDealt = INT_MAX;
             d.remainingHP = 0;
             // The largest finite float is accepted, while an infinity in the same member is
             // refused.
             d.damageDealt = d.damageReceived = std::numeric_limits<float>::max();
             d.debaf = 0.5f;
             // 35 is the last stage a record may hold; 36 is refused below.
             d.latestStage = 35;
             d.bonus_all = d.bonus_hp = d.bonus_dmg = d.bonus_croogls = d.alfaItemBonus = d.donator = 1;
             d.dayNight = d.music = d.allSounds = d.weather = d.campainLvlsUp = 0;
         },
         ""},
        {"a debuff of 0, which start-up lifts", [](Data& d) { d.debaf = 0; }, ""},
        {"a reset asked for the next start", [](Data& d) { d.startReset = 0; }, ""},
        {"hearts -1", [](Data& d) { d.hearts = -1; }, "невозможное значение hearts: -1"},
        {"four hearts", [](Data& d) { d.hearts = 4; }, "невозможное значение hearts: 4"},
        {"a debt of croogls", [](Data& d) { d.croogls = -5; }, "невозможное значение croogls: -5"},
        {"a debt of crystals", [](Data& d) { d.mana = INT_MIN; }, "невозможное значение mana: -2147483648"},
        {"negative luck", [](Data& d) { d.luck = -1; }, "невозможное значение luck: -1"},
        {"a negative statistic", [](Data& d) { d.bossesSlayed = -3; }, "невозможное значение bossesSlayed: -3"},
        {"NaN hit points", [](Data& d) { d.remainingHP = kNaN; }, "невозможное значение remainingHP: nan"},
        {"infinite hit points", [](Data& d) { d.remainingHP = kInf; }, "невозможное значение remainingHP: inf"},
        {"negative hit points", [](Data& d) { d.remainingHP = -1.5f; }, "невозможное значение remainingHP: -1.5"},
        {"a debuff above 1", [](Data& d) { d.debaf = 1.25f; }, "невозможное значение debaf: 1.25"},
        {"a negative debuff", [](Data& d) { d.debaf = -0.5f; }, "невозможное значение debaf: -0.5"},
        {"a NaN debuff", [](Data& d) { d.debaf = kNaN; }, "невозможное значение debaf: nan"},
        {"level 0", [](Data& d) { d.playerLvl = 0; }, "невозможное значение playerLvl: 0"},
        {"a free level", [](Data& d) { d.lvlPrice = 0; }, "невозможное значение lvlPrice: 0"},
        {"a damage statistic of minus infinity", [](Data& d) { d.damageDealt = -kInf; },
         "невозможное значение damageDealt: -inf"},
        {"negative damage received", [](Data& d) { d.damageReceived = -1; }, "невозможное значение damageReceived: -1"},
        {"sex 2", [](Data& d) { d.sex = 2; }, "невозможное значение sex: 2"},
        {"a flag 2", [](Data& d) { d.music = 2; }, "невозможное значение music: 2"},
        {"a bonus flag -1", [](Data& d) { d.bonus_hp = -1; }, "невозможное значение bonus_hp: -1"},
        {"donator 7", [](Data& d) { d.donator = 7; }, "невозможное значение donator: 7"},
        {"reset flag 2", [](Data& d) { d.startReset = 2; }, "невозможное значение startReset: 2"},
        {"no bonus level", [](Data& d) { d.bonusUpCount = 0; }, "невозможное значение bonusUpCount: 0"},
        {"a stage past the last", [](Data& d) { d.latestStage = 36; }, "невозможное значение latestStage: 36"},
        {"a stage before the first", [](Data& d) { d.latestStage = -1; }, "невозможное значение latestStage: -1"},
        {"the first of two in file order",
         [](Data& d) {
             // The later member is spoiled first on purpose: the message still names hearts, so
             // the order comes from the record and not from the assignments.
             d.donator = 3;
             d.hearts = 9;
         },
         "невозможное значение hearts: 9"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one change from reaching the next.
        Data record = FirstStart();
        c.change(record);
        // The full text is compared, so the number format counts too: -1.5 has no trailing zeros,
        // and the special values read "nan", "inf" and "-inf".
        EXPECT_EQ(ImpossibleValues(record), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace krugl
