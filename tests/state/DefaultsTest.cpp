/*
 * Checks what the keys read once the store has been emptied. Expected defaults are spelled out
 * here by name instead of being taken from the keys, so a changed fallback in the registry shows
 * up as a failure. The main test fills the keys from EveryKey with other values, proves they were
 * kept, deletes everything and compares each reading with these tables. A separate test covers
 * keys copied during static initialisation.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "EveryKey.h"
#include "PrefsFixture.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

// Holds 6 x 2 x 3 = 36 composed factors and the two price factors, all 1; a float key missing from
// this map is expected to read 0.
std::map<std::string, float> FloatDefaults() {
    std::map<std::string, float> defaults = {{"PotionsPriceMinusPercent", 1.0f},
                                             {"PlayerLvlUpPriceMinusPercent", 1.0f}};
    for (int t = 0; t < 6; ++t)
        for (int w = 0; w < 2; ++w)
            for (int d = 0; d < 3; ++d)
                defaults["nmbBuff_tier_" + std::to_string(t) + "_world_" + std::to_string(w) + "_dif_" +
                         std::to_string(d)] = 1.0f;
    return defaults;
}

const std::map<std::string, std::string> kStringDefaults = {
    {"PlayerName", "Игрок"},
    {"DidTimerEnded", "nothing"},
    {"DidHPBaffTimerEnded", "nothing"},
    {"DidDMGBaffTimerEnded", "nothing"},
    {"DidCrooglsBaffTimerEnded", "nothing"},
    {"DidSpeedBaffTimerEnded", "nothing"},
};

template <typename Value>
Value DefaultOf(const std::map<std::string, Value>& defaults, const std::string& name) {
    const auto found = defaults.find(name);
    // Value() is 0 for a float and an empty string for text, so the tables need only the
    // exceptions.
    return found == defaults.end() ? Value() : found->second;
}

// A value each float key can hold, and none holds by default.
float Middle(const FloatKey& key) { return (key.lowest + key.highest) / 2; }

void WriteAll(Prefs& prefs, const KeySet& set) {
    for (const IntKey& key : set.ints) Write(prefs, key, 2);
    for (const FloatKey& key : set.floats) Write(prefs, key, Middle(key));
    // "yes" has to satisfy the name rule as well, because PlayerName is among these keys and a
    // refused name would read as its default.
    for (const StringKey& key : set.strings) Write(prefs, key, "yes");
}

TEST_F(PrefsTest, AfterDeleteAllEveryKeyReadsItsDefault) {
    const KeySet set = EveryKey();
    WriteAll(*prefs, set);
    Reopen();
    // Without this pass, writes that were never kept would look the same as a successful delete.
    for (const IntKey& key : set.ints) ASSERT_EQ(Read(*prefs, key), 2) << key.name;
    for (const FloatKey& key : set.floats) ASSERT_EQ(Read(*prefs, key), Middle(key)) << key.name;
    for (const StringKey& key : set.strings) ASSERT_EQ(Read(*prefs, key), "yes") << key.name;

    prefs->DeleteAll();
    // Opening the store again shows that the deletion reached the file and not just the open
    // object.
    Reopen();
    EXPECT_TRUE(prefs->All().empty());
    const std::map<std::string, float> floatDefaults = FloatDefaults();
    for (const IntKey& key : set.ints) EXPECT_EQ(Read(*prefs, key), 0) << key.name;
    for (const FloatKey& key : set.floats) EXPECT_EQ(Read(*prefs, key), DefaultOf(floatDefaults, key.name)) << key.name;
    for (const StringKey& key : set.strings)
        EXPECT_EQ(Read(*prefs, key), DefaultOf(kStringDefaults, key.name)) << key.name;
}

// Built while this file's statics are: the keys must already be there.
const FloatKey kEarlyTable[] = {keys::PotionsPriceMinusPercent, keys::BaffSpeed};

TEST(KeyTables, ATableBuiltAtStartUpHoldsTheKeysWhole) {
    // The copies are compared, not the registry's keys, since only the copies show what was there
    // at start-up.
    EXPECT_EQ(kEarlyTable[0].name, "PotionsPriceMinusPercent");
    EXPECT_EQ(kEarlyTable[0].fallback, 1.0f);
    EXPECT_EQ(kEarlyTable[1].name, "baff_speed");
}

}  // namespace
}  // namespace krugl
