/*
 * Writes damaged or extreme values under real keys and checks that reading brings back something
 * the key may hold. One test pins exact results for chosen keys, one sweeps the float keys of
 * EveryKey against their own ranges, and one does the same job for the player name. Values go in
 * through Write and the guard is seen at Read.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "EveryKey.h"
#include "PrefsFixture.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Finite and just under the largest float, so it tests the upper bound where kInf tests for
// finiteness.
constexpr float kHuge = 3.4e38f;

struct GuardCase {
    FloatKey key;
    float stored;
    float expected;
};

TEST_F(PrefsTest, AFloatReadIsFiniteAndInItsKeysRange) {
    // Built here, not at namespace scope: the keys are statics of other files.
    const GuardCase cases[] = {
        {keys::Baff(Potion::Hp), 0.75f, 0.75f},
        {keys::Baff(Potion::Hp), 2.0f, 2.0f},
        {keys::Baff(Potion::Hp), 2.25f, 0},  // no potion is that strong: none runs
        {keys::Baff(Potion::Hp), kHuge, 0},
        {keys::Baff(Potion::Dmg), kNaN, 0},
        {keys::Baff(Potion::Dmg), kInf, 0},
        {keys::Baff(Potion::Croogls), -0.25f, 0},
        {keys::Baff(Potion::Croogls), -kInf, 0},
        {keys::Baff(Potion::Speed), 1.0f, 1.0f},
        {keys::Baff(Potion::Speed), 1.25f, 0},
        {keys::BaffStreight(Potion::Dmg), 3, 0},  // read 0, the shop chooses 0.25
        {keys::BaffStreight(Potion::Speed), 0.5f, 0.5f},
        {keys::NmbBuff(5, 1, 2), 2.8f, 2.8f},
        {keys::NmbBuff(5, 1, 2), 2.8000002f, 2.8f},  // a hair past the top, as sums land
        {keys::NmbBuff(0, 0, 0), 1.3f, 1.3f},
        {keys::NmbBuff(0, 0, 0), kHuge, 2.8f},
        {keys::NmbBuff(0, 0, 0), -3, 1.0f},
        {keys::NmbBuff(0, 0, 0), kNaN, 1.0f},
        {keys::NmbBuff(0, 0, 0), kInf, 1.0f},
        {keys::PotionsPriceMinusPercent, 0.8f, 0.8f},
        {keys::PotionsPriceMinusPercent, 0, 1.0f},  // nothing is free
        {keys::PotionsPriceMinusPercent, -1, 1.0f},
        {keys::PotionsPriceMinusPercent, 1.5f, 1.0f},
        {keys::PlayerLvlUpPriceMinusPercent, 0.7f, 0.7f},
        {keys::PlayerLvlUpPriceMinusPercent, 0.2f, 0.2f},
        {keys::PlayerLvlUpPriceMinusPercent, 0.05f, 1.0f},
        {keys::PlayerLvlUpPriceMinusPercent, -kInf, 1.0f},
        {keys::BaffPrice(Potion::Hp), 440, 440},
        {keys::BaffPrice(Potion::Hp), -440, 0},
    };
    // Several cases use the same key, so each one is read back before the next write replaces it.
    for (const GuardCase& c : cases) {
        Write(*prefs, c.key, c.stored);
        EXPECT_EQ(Read(*prefs, c.key), c.expected) << c.key.name << " holding " << c.stored;
    }
}

// Whatever a damaged store holds, no reader gets a value its key cannot hold.
TEST_F(PrefsTest, EveryFloatKeyHasARangeThatHoldsItsFallback) {
    for (const FloatKey& key : EveryKey().floats) {
        // Strict, so a range cannot shrink to a single value.
        EXPECT_LT(key.lowest, key.highest) << key.name;
        EXPECT_GE(key.fallback, key.lowest) << key.name;
        EXPECT_LE(key.fallback, key.highest) << key.name;
        for (float stored : {kNaN, kInf, -kInf, kHuge, -kHuge, -1.0f}) {
            Write(*prefs, key, stored);
            const float read = Read(*prefs, key);
            // Both comparisons are false for NaN, so a NaN that got through would fail here as
            // well.
            EXPECT_TRUE(read >= key.lowest && read <= key.highest) << key.name << " holding " << stored;
        }
    }
}

TEST_F(PrefsTest, AStoredNameThatBreaksTheNameRuleReadsAsAbsent) {
    // Length is counted in letters, not bytes: 13 Cyrillic letters take 26 bytes in UTF-8 and
    // pass, while a single letter of two bytes is too short. Control characters and a cut-off
    // UTF-8 sequence are refused at any length.
    const struct {
        std::string stored;
        bool kept;
    } cases[] = {
        {"Вася", true},
        {"Ян", true},
        {"Абвгдежзийклм", true},  // 13
        {"Абвгдежзийклмн", false},
        {"Я", false},
        {"", false},
        {"Ва\nся", false},
        {"\x01Вася", false},
        {"Вася\x7F", false},
        {"\xD0", false},  // half a letter
    };
    for (const auto& c : cases) {
        Write(*prefs, keys::PlayerName, c.stored);
        EXPECT_EQ(Read(*prefs, keys::PlayerName), c.kept ? c.stored : "Игрок") << c.stored;
        // For a refused name the caller's default takes the place of the key's own, just as for an
        // absent one.
        EXPECT_EQ(Read(*prefs, keys::PlayerName, "Пришелец"), c.kept ? c.stored : "Пришелец") << c.stored;
    }
}

}  // namespace
}  // namespace krugl
