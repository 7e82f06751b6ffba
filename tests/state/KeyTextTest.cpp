/*
 * Pins the exact text of the preference keys. Values are looked up by this text, so a changed
 * spelling would leave everything stored under the old one unread. The first two tests compare
 * composed keys with literal strings, and the last counts the names from EveryKey to find
 * accidental clashes.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "EveryKey.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

struct Composed {
    std::string actual;
    const char* expected;
};

// Numbers are joined without padding, so tier 10 gives "tier_10". Tier keys write "dif" and block
// keys write "diff"; both spellings are part of the stored names and must stay as they are.
TEST(KeyTextTest, ComposedKeysJoinTheirNumbersInPlainDecimal) {
    const Composed cases[] = {
        {keys::TierTuning(0, 0, 0).name, "tier_0_world_0_dif_0"},
        {keys::NmbBuff(0, 0, 0).name, "nmbBuff_tier_0_world_0_dif_0"},
        {keys::TierTuning(5, 1, 2).name, "tier_5_world_1_dif_2"},
        {keys::NmbBuff(10, 1, 2).name, "nmbBuff_tier_10_world_1_dif_2"},
        {keys::Block(1, 0, 4).name, "world_1_diff_0_block_4"},
        {keys::BlockAdValue(1, 0, 4).name, "world_1_diff_0_block_4_adValue"},
        {keys::Block(0, 2, 0).name, "world_0_diff_2_block_0"},
        {keys::PlayerMonologue(15).name, "PlayerMonologue_15"},
        {keys::PlayerTutorialMonologue(0).name, "PlayerTutorialMonologue_0"},
        {keys::PlayerLateMonologue(1).name, "PlayerLateMonologue_1"},
        {keys::CrooglsAndLgoorkSpeachStage(3).name, "CrooglsAndLgoorkSpeachStage_3"},
        {keys::SpellType(2).name, "Spell_type_2"},
        {keys::Mau(5).name, "mau_5"},
    };
    for (const Composed& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// One row per potion: the first three names belong to float keys, the last two to string keys.
struct PotionKeys {
    Potion potion;
    const char* baff;
    const char* streight;
    const char* price;
    const char* started;
    const char* ended;
};

TEST(KeyTextTest, EachPotionHasItsFiveKeys) {
    const PotionKeys cases[] = {
        {Potion::Hp, "baff_hp", "baff_hp_streight", "baff_hp_price", "lastTimeHPBaffed", "DidHPBaffTimerEnded"},
        {Potion::Dmg, "baff_dmg", "baff_dmg_streight", "baff_dmg_price", "lastTimeDMGBaffed", "DidDMGBaffTimerEnded"},
        {Potion::Croogls, "baff_croogls", "baff_croogls_streight", "baff_croogls_price", "lastTimeCrooglsBaffed",
         "DidCrooglsBaffTimerEnded"},
        {Potion::Speed, "baff_speed", "baff_speed_streight", "baff_speed_price", "lastTimeSpeedBaffed",
         "DidSpeedBaffTimerEnded"},
    };
    for (const PotionKeys& c : cases) {
        EXPECT_EQ(keys::Baff(c.potion).name, c.baff);
        EXPECT_EQ(keys::BaffStreight(c.potion).name, c.streight);
        EXPECT_EQ(keys::BaffPrice(c.potion).name, c.price);
        EXPECT_EQ(keys::LastTimeBaffed(c.potion).name, c.started);
        EXPECT_EQ(keys::DidBaffTimerEnded(c.potion).name, c.ended);
    }
    // The named constant and Baff(Potion::Speed) must lead to the same stored value.
    EXPECT_EQ(keys::BaffSpeed.name, "baff_speed");
}

TEST(KeyTextTest, EveryKeyHasItsOwnTextButTheSharedStageScores) {
    std::map<std::string, int> uses;
    // A name seen for the first time starts at 0, so the map ends up holding the number of keys
    // per text.
    for (const std::string& name : EveryKey().Names()) ++uses[name];

    // Each of these stage scores is reached through three keys, so writing one of them changes
    // what the other two read.
    const std::map<std::string, int> shared = {{"d_0_stage_037", 3}, {"d_0_stage_041", 3}, {"d_0_stage_045", 3}};
    // The store drops writes under an empty name, so a key without text would lose its value
    // unnoticed.
    EXPECT_EQ(uses.count(""), 0u);
    for (const auto& [name, count] : uses) {
        const auto found = shared.find(name);
        // "mau_5" is not in the shared table and must count 1; "d_0_stage_041" is, and must count
        // 3.
        EXPECT_EQ(count, found == shared.end() ? 1 : found->second) << name;
    }
}

}  // namespace
}  // namespace krugl
