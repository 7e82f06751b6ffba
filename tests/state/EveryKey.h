/*
 * Collects the preference keys into one KeySet, split by value type, so that tests can sweep the
 * whole registry. EveryKey starts from an empty set and passes it through the Add helpers.
 * AddFixedKeys has to go first, because it assigns the three lists while the other helpers append
 * to them. A new key or a wider number range must be entered here too, or the sweeps pass it by.
 */
#pragma once
#include <string>
#include <vector>

#include "state/PrefKeys.h"

namespace krugl {

// Every key of the registry, the composed ones over the numbers the game uses.
struct KeySet {
    std::vector<IntKey> ints;
    std::vector<FloatKey> floats;
    std::vector<StringKey> strings;

    // Repeated names are kept, which lets a caller count how many keys share one text.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const IntKey& key : ints) names.push_back(key.name);
        for (const FloatKey& key : floats) names.push_back(key.name);
        for (const StringKey& key : strings) names.push_back(key.name);
        return names;
    }
};

inline void AddFixedKeys(KeySet& set) {
    using namespace keys;
    // List a key here or in one of the helpers below, not both: a second entry would raise its
    // count and fail the test for unique names.
    set.ints = {WorldNumber, FirstGameStart, FirstTwoLvlsWasPased, DifLvlZelenera, DifLvlChernozem, DifLvlFastRun,
                MaxDiffLvlZelenera, MaxDiffLvlChernozem, CompletedFustRuns, SaveLvlPassesForOldPlayers,
                ScrollsProgress, DebafApplied, PlayerDeathsCount, FirstPotionForFree, WhatToBuy, AdsValuesSett,
                FirstBlockBought, AboutCampainScreamer, PlayerUpgrades, AllChernozemMonstersAvailability,
                AllChernozemBossesAvailability, AllZeleneraMonstersAvailability, AllZeleneraBossesAvailability,
                AllTutorialMonologueEventsDone, AllMonologuesDone, CrooglsAndLgoorkSpeach, ThreeStageRain, CharWin,
                MenuWin, OptionsWin, ScrollsWin, ShopWin, ShowPlusStatsScreamer, FirstNameChangeOpen,
                FirstNameChangeClose, FirstAnswerScreamer, ShowCombo, FirstTimeSpellActivating, ReviewPassed,
                ResetDayNight, NotifText, IdNotDebaf};
    set.floats = {PlayerLvlUpPriceMinusPercent, PotionsPriceMinusPercent};
    set.strings = {PlayerName, DidTimerEnded, LastTimePlayerSlayed, LastTimeAdWatched};
}

inline void AddStageKeys(KeySet& set) {
    for (int d = 0; d < keys::kDifficultyCount; ++d) {
        // Some scores share a name, so the same text can be added more than once; "d_0_stage_037"
        // comes in three times.
        for (const IntKey& key : keys::StageScoreList(d)) set.ints.push_back(key);
        for (const IntKey& key : keys::StagePassList(d)) set.ints.push_back(key);
    }
}

inline void AddWorldKeys(KeySet& set) {
    for (int w = 0; w < 2; ++w)
        for (int d = 0; d < keys::kDifficultyCount; ++d) {
            // The tier comes first in these calls, while the block calls below begin with the
            // world. All arguments are plain ints, so the compiler would not notice a swap.
            for (int t = 0; t < 6; ++t) {
                set.ints.push_back(keys::TierTuning(t, w, d));
                set.floats.push_back(keys::NmbBuff(t, w, d));
            }
            // With three difficulties this adds 2 x 3 x 5 = 30 keys of each block kind, for
            // example "world_1_diff_0_block_4".
            for (int b = 0; b < 5; ++b) {
                set.ints.push_back(keys::Block(w, d, b));
                set.ints.push_back(keys::BlockAdValue(w, d, b));
            }
        }
}

inline void AddNumberedKeys(KeySet& set) {
    // These numbers have gaps: after 3 they go up in steps of three to 15, so a plain loop would
    // add keys that do not belong to the set.
    for (int n : {0, 1, 2, 3, 6, 9, 12, 15}) set.ints.push_back(keys::PlayerMonologue(n));
    for (int n = 0; n < 5; ++n) set.ints.push_back(keys::PlayerTutorialMonologue(n));
    for (int n = 0; n < 2; ++n) set.ints.push_back(keys::PlayerLateMonologue(n));
    // Counts from 1, unlike the loops around it.
    for (int n = 1; n <= 3; ++n) set.ints.push_back(keys::CrooglsAndLgoorkSpeachStage(n));
    for (int n = 0; n < 4; ++n) set.ints.push_back(keys::SpellType(n));
    for (int n = 0; n < 6; ++n) set.ints.push_back(keys::Mau(n));
}

inline void AddPotionKeys(KeySet& set) {
    // Three floats and two strings per potion, so 12 and 8 keys over the four potions.
    for (Potion p : {Potion::Hp, Potion::Dmg, Potion::Croogls, Potion::Speed}) {
        set.floats.insert(set.floats.end(), {keys::Baff(p), keys::BaffStreight(p), keys::BaffPrice(p)});
        set.strings.insert(set.strings.end(), {keys::LastTimeBaffed(p), keys::DidBaffTimerEnded(p)});
    }
}

inline KeySet EveryKey() {
    KeySet set;
    AddFixedKeys(set);
    AddStageKeys(set);
    AddWorldKeys(set);
    AddNumberedKeys(set);
    AddPotionKeys(set);
    return set;
}

}  // namespace krugl
