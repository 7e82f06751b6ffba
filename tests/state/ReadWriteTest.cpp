/*
 * Covers how typed keys read the store when the value is absent, has another type or sits under an
 * empty name. Mismatched values are put in by raw name through the Set calls, since Write takes
 * its type from the key. Most of the tests then reopen the store, so the readings come from what
 * was saved and not from the object that wrote it.
 */
#include <optional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "PrefsFixture.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

// An empty optional means that the case itself writes nothing.
struct FloatCase {
    const char* what;
    FloatKey key;
    std::optional<PrefValue> stored;
    float expected;
};

// Picks the setter by the type the variant holds, whatever type the key expects. get_if gives null
// for any other type, and text is what remains.
void Store(Prefs& prefs, const std::string& name, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value))
        prefs.SetInt(name, *i);
    else if (const float* f = std::get_if<float>(&value))
        prefs.SetFloat(name, *f);
    else
        prefs.SetString(name, std::get<std::string>(value));
}

// An int reads 0, which a tier factor cannot be: it reads its lowest, 1.
TEST_F(PrefsTest, FloatKeysReadZeroForAnIntAndTheirDefaultForAnAbsentKeyOrText) {
    // Built here, not at namespace scope: the keys are statics of other files.
    const FloatCase cases[] = {
        {"absent factor", keys::NmbBuff(2, 1, 0), std::nullopt, 1.0f},
        {"absent potion", keys::Baff(Potion::Hp), std::nullopt, 0.0f},
        {"potion cleared with int 0", keys::Baff(Potion::Dmg), 0, 0.0f},
        {"factor holding int 0", keys::NmbBuff(0, 0, 0), 0, 1.0f},
        {"discount holding int 1", keys::PotionsPriceMinusPercent, 1, 1.0f},
        {"potion holding int 1", keys::Baff(Potion::Hp), 1, 0.0f},
        {"float", keys::Baff(Potion::Croogls), 0.25f, 0.25f},
        {"float 0 on a factor", keys::NmbBuff(5, 1, 2), 0.0f, 1.0f},
        {"text", keys::NmbBuff(1, 0, 1), std::string("1.3"), 1.0f},
    };
    for (const FloatCase& c : cases)
        if (c.stored) Store(*prefs, c.key.name, *c.stored);
    Reopen();
    // Text is not parsed: "1.3" on a factor reads the default 1. An int is not converted either,
    // so 1 on a potion reads 0.
    for (const FloatCase& c : cases) EXPECT_EQ(Read(*prefs, c.key), c.expected) << c.what;
}

TEST_F(PrefsTest, TheEmptyKeyIsNeverStoredAndReadsAsAbsent) {
    // Valid indices end at kStageKeyCount - 1; one past them gives a key with an empty name.
    const IntKey none = keys::StageScore(0, keys::kStageKeyCount);
    const FloatKey noFloat{"", 1.5f};
    const StringKey noText{"", "x"};
    Write(*prefs, none, 80);
    Write(*prefs, noFloat, 2.0f);
    Write(*prefs, noText, "y");
    EXPECT_TRUE(prefs->All().empty());

    prefs->SetInt("", 7);  // written past the registry
    // A value now does lie under the empty name, yet the reads still return the fallbacks and Has
    // still says no.
    EXPECT_EQ(Read(*prefs, none), 0);
    EXPECT_EQ(Read(*prefs, noFloat), 1.5f);
    EXPECT_EQ(Read(*prefs, noText), "x");
    EXPECT_EQ(Read(*prefs, noText, "z"), "z");
    EXPECT_FALSE(Has(*prefs, none));
    EXPECT_FALSE(Has(*prefs, noFloat));
    EXPECT_FALSE(Has(*prefs, noText));
}

TEST_F(PrefsTest, AStringReadCanTakeItsOwnDefault) {
    const StringKey started = keys::LastTimeBaffed(Potion::Hp);
    EXPECT_EQ(Read(*prefs, keys::PlayerName), "Игрок");
    EXPECT_EQ(Read(*prefs, keys::PlayerName, "Пришелец"), "Пришелец");
    // An empty default is a real choice by the caller and is not replaced with the key's own.
    EXPECT_EQ(Read(*prefs, keys::PlayerName, ""), "");
    EXPECT_EQ(Read(*prefs, started, "638412345678901234"), "638412345678901234");
    // Reading with a default does not store that default.
    EXPECT_FALSE(Has(*prefs, started));

    Write(*prefs, keys::PlayerName, "Вася");
    Write(*prefs, started, "638400000000000000");
    Reopen();
    // Once something is stored, it wins over the caller's default.
    EXPECT_EQ(Read(*prefs, keys::PlayerName, "Пришелец"), "Вася");
    EXPECT_EQ(Read(*prefs, started, "638412345678901234"), "638400000000000000");
    EXPECT_TRUE(Has(*prefs, started));
}

TEST_F(PrefsTest, IntKeysKeepTheirValueAndIgnoreOtherTypes) {
    Write(*prefs, keys::WorldNumber, 7);
    // Negative ints come back as written; they are not raised to 0.
    Write(*prefs, keys::Block(1, 2, 3), -1);
    // Stored by raw name to place a float under an int key. It reads 0 and not 3, while Has
    // reports it, because Has does not ask about the type.
    prefs->SetFloat(keys::NotifText.name, 3.0f);
    Reopen();
    EXPECT_EQ(Read(*prefs, keys::WorldNumber), 7);
    EXPECT_EQ(Read(*prefs, keys::Block(1, 2, 3)), -1);
    EXPECT_EQ(Read(*prefs, keys::NotifText), 0);
    EXPECT_TRUE(Has(*prefs, keys::NotifText));
}

}  // namespace
}  // namespace krugl
