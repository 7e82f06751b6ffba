#pragma once
#include <span>
#include <string>

#include "platform/Prefs.h"
#include "state/PlayerNameRule.h"

namespace krugl {

// A preference key with its type and the value a read gets when it is absent.
// A key with an empty name stands for no key: it reads as absent, writes are
// dropped and Has is false.
struct IntKey {
    std::string name;
    int fallback = 0;
};
// Every float key says which values it can hold: a read gives a finite
// value from lowest to highest. What lies outside reads as the fallback,
// or, where the writer's arithmetic may land a hair past an end (the tier
// factors), is brought to the nearer end; a value that is not finite
// always reads as the fallback.
struct FloatKey {
    enum class Outside { Fallback, Clamp };
    std::string name;
    float fallback = 0.0f;
    float lowest = 0.0f;
    float highest = 0.0f;
    Outside outside = Outside::Fallback;
};
struct StringKey {
    std::string name;
    std::string fallback = {};
    // A stored value that fails it reads as absent.
    bool (*allowed)(const std::string&) = nullptr;
};

int Read(const Prefs& prefs, const IntKey& key);
// A key that holds an int (a potion key cleared with the int 0) reads 0,
// within the key's range.
float Read(const Prefs& prefs, const FloatKey& key);
std::string Read(const Prefs& prefs, const StringKey& key);
// For the readers whose default differs from the key's own: the greeting
// reads the name with "Пришелец", the timers read their start with the
// current tick text.
std::string Read(const Prefs& prefs, const StringKey& key, const std::string& fallback);
void Write(Prefs& prefs, const IntKey& key, int value);
void Write(Prefs& prefs, const FloatKey& key, float value);
void Write(Prefs& prefs, const StringKey& key, const std::string& value);
inline bool Has(const Prefs& prefs, const IntKey& key) { return !key.name.empty() && prefs.HasKey(key.name); }
inline bool Has(const Prefs& prefs, const FloatKey& key) { return !key.name.empty() && prefs.HasKey(key.name); }
inline bool Has(const Prefs& prefs, const StringKey& key) { return !key.name.empty() && prefs.HasKey(key.name); }

enum class Potion { Hp, Dmg, Croogls, Speed };

// Every key the game stores, in one place. Composed keys write their numbers
// in plain decimal and take any number; keeping it in range is the caller's
// business. The stage keys are the exception (see the stage map below).
// The fixed keys are inline, so that they are built before any table of
// keys in a file that includes this one.
namespace keys {

// Worlds, modes and difficulty.
inline const IntKey WorldNumber{"WorldNumber"};
inline const IntKey FirstGameStart{"FirstGameStart"};
inline const IntKey FirstTwoLvlsWasPased{"firstTwoLvlsWasPased"};
inline const IntKey DifLvlZelenera{"difLvlZelenera"};
inline const IntKey DifLvlChernozem{"difLvlChernozem"};
inline const IntKey DifLvlFastRun{"difLvlFastRun"};
inline const IntKey MaxDiffLvlZelenera{"maxDiffLvlZelenera"};
inline const IntKey MaxDiffLvlChernozem{"maxDiffLvlChernozem"};
inline const IntKey CompletedFustRuns{"CompletedFustRuns"};

// Stage map: stage index 0 to 47 on difficulty 0 to 2, three-digit stage
// numbers 001 to 048. On difficulties 1 and 2 the score keys of indices 36,
// 40 and 44 are those of difficulty 0. Outside these ranges the builders
// give the empty key and the lists are empty.
inline constexpr int kDifficultyCount = 3;
inline constexpr int kStageKeyCount = 48;
IntKey StageScore(int difficulty, int stageIndex);
IntKey StagePasses(int difficulty, int stageIndex);
std::span<const IntKey> StageScoreList(int difficulty);
std::span<const IntKey> StagePassList(int difficulty);
inline const IntKey SaveLvlPassesForOldPlayers{"SaveLvlPassesForOldPlayers"};

// Task tuning of tier t in world w at difficulty d.
IntKey TierTuning(int tier, int world, int difficulty);
FloatKey NmbBuff(int tier, int world, int difficulty);

// Character, hearts and death penalty.
inline const StringKey PlayerName{"PlayerName", "Игрок", PlayerNameAllowed};
inline const IntKey ScrollsProgress{"scrollsProgress"};
// Three level-price rewards bring it to about 0.7; the cuts stop at a
// tenth of the price.
inline const FloatKey PlayerLvlUpPriceMinusPercent{"PlayerLvlUpPriceMinusPercent", 1.0f, 0.1f, 1.0f};
inline const IntKey DebafApplied{"Debaf Applied"};
inline const StringKey DidTimerEnded{"DidTimerEnded", "nothing"};
// Absent reads as the current time: pass its tick text as the fallback.
inline const StringKey LastTimePlayerSlayed{"LastTimePlayerSlayed"};
inline const IntKey PlayerDeathsCount{"PlayerDeathsCount"};

// Potions.
FloatKey Baff(Potion potion);
FloatKey BaffStreight(Potion potion);
FloatKey BaffPrice(Potion potion);
// Absent reads as the current time: pass its tick text as the fallback.
StringKey LastTimeBaffed(Potion potion);
StringKey DidBaffTimerEnded(Potion potion);
inline const FloatKey BaffSpeed = Baff(Potion::Speed);
inline const IntKey FirstPotionForFree{"FirstPotionForFree"};
// One potion-price reward brings it to 0.8; the cuts stop at a tenth.
inline const FloatKey PotionsPriceMinusPercent{"PotionsPriceMinusPercent", 1.0f, 0.1f, 1.0f};

// Shop.
inline const IntKey WhatToBuy{"WhatToBuy"};

// Campaign blocks.
IntKey Block(int world, int difficulty, int block);
IntKey BlockAdValue(int world, int difficulty, int block);
inline const IntKey AdsValuesSett{"AdsValuesSett"};
inline const IntKey FirstBlockBought{"firstBlockBought"};
inline const IntKey AboutCampainScreamer{"aboutCampainScreamer"};
inline const IntKey PlayerUpgrades{"PlayerUpgrades"};
inline const IntKey AllChernozemMonstersAvailability{"AllChernozemMonstersAvailability"};
inline const IntKey AllChernozemBossesAvailability{"AllChernozemBossesAvailability"};
inline const IntKey AllZeleneraMonstersAvailability{"AllZeleneraMonstersAvailability"};
inline const IntKey AllZeleneraBossesAvailability{"AllZeleneraBossesAvailability"};

// Story, hints and one-off events.
IntKey PlayerMonologue(int n);
IntKey PlayerTutorialMonologue(int n);
IntKey PlayerLateMonologue(int monsterClass);
inline const IntKey AllTutorialMonologueEventsDone{"AllTutorialMonologueEventsDone"};
inline const IntKey AllMonologuesDone{"AllMonologuesDone"};
inline const IntKey CrooglsAndLgoorkSpeach{"CrooglsAndLgoorkSpeach"};
// Remark pair 1 to 3 of the gods' speech.
IntKey CrooglsAndLgoorkSpeachStage(int pair);
inline const IntKey ThreeStageRain{"3stageRain"};
inline const IntKey CharWin{"charWin"};
inline const IntKey MenuWin{"menuWin"};
inline const IntKey OptionsWin{"optionsWin"};
inline const IntKey ScrollsWin{"scrollsWin"};
inline const IntKey ShopWin{"shopWin"};
inline const IntKey ShowPlusStatsScreamer{"showPlusStatsScreamer"};
inline const IntKey FirstNameChangeOpen{"FirstNameChangeOpen"};
inline const IntKey FirstNameChangeClose{"FirstNameChangeClose"};
inline const IntKey FirstAnswerScreamer{"First_answer_screamer"};
inline const IntKey ShowCombo{"ShowCombo"};
// 1: after the second wrong answer the task panel works the task step by step.
inline const IntKey HelpAfterMistakes{"HelpAfterMistakes", 1};
inline const IntKey FirstTimeSpellActivating{"First_time_Spell_Activating"};
IntKey SpellType(int n);
IntKey Mau(int n);
inline const IntKey ReviewPassed{"ReviewPassed"};
inline const IntKey ResetDayNight{"ResetDayNight"};

// Adverts and notifications.
// Has no default: its reader tests that it exists.
inline const StringKey LastTimeAdWatched{"LastTimeAdWatched"};
inline const IntKey NotifText{"NotifText"};
inline const IntKey IdNotDebaf{"idNotDebaf"};

}  // namespace keys
}  // namespace krugl
