#pragma once
#include <span>
#include <string>

#include "platform/Prefs.h"

namespace krugl {

// A preference key with its type and the value a read gets when it is absent.
// A key with an empty name stands for no key: it reads as absent, writes are
// dropped and Has is false.
struct IntKey {
    std::string name;
    int fallback = 0;
};
struct FloatKey {
    std::string name;
    float fallback = 0.0f;
};
struct StringKey {
    std::string name;
    std::string fallback = {};
};

int Read(const Prefs& prefs, const IntKey& key);
// A key that holds an int (a potion key cleared with the int 0) reads 0.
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
namespace keys {

// Worlds, modes and difficulty.
extern const IntKey WorldNumber;
extern const IntKey FirstGameStart;
extern const IntKey FirstTwoLvlsWasPased;
extern const IntKey DifLvlZelenera;
extern const IntKey DifLvlChernozem;
extern const IntKey DifLvlFastRun;
extern const IntKey MaxDiffLvlZelenera;
extern const IntKey MaxDiffLvlChernozem;
extern const IntKey CompletedFustRuns;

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
extern const IntKey SaveLvlPassesForOldPlayers;

// Task tuning of tier t in world w at difficulty d.
IntKey TierTuning(int tier, int world, int difficulty);
FloatKey NmbBuff(int tier, int world, int difficulty);

// Character, hearts and death penalty.
extern const StringKey PlayerName;
extern const IntKey ScrollsProgress;
extern const FloatKey PlayerLvlUpPriceMinusPercent;
extern const IntKey DebafApplied;
extern const StringKey DidTimerEnded;
// Absent reads as the current time: pass its tick text as the fallback.
extern const StringKey LastTimePlayerSlayed;
extern const IntKey PlayerDeathsCount;

// Potions.
FloatKey Baff(Potion potion);
FloatKey BaffStreight(Potion potion);
FloatKey BaffPrice(Potion potion);
// Absent reads as the current time: pass its tick text as the fallback.
StringKey LastTimeBaffed(Potion potion);
StringKey DidBaffTimerEnded(Potion potion);
extern const FloatKey BaffSpeed;
extern const IntKey FirstPotionForFree;
extern const FloatKey PotionsPriceMinusPercent;

// Shop.
extern const IntKey WhatToBuy;

// Campaign blocks.
IntKey Block(int world, int difficulty, int block);
IntKey BlockAdValue(int world, int difficulty, int block);
extern const IntKey AdsValuesSett;
extern const IntKey FirstBlockBought;
extern const IntKey AboutCampainScreamer;
extern const IntKey PlayerUpgrades;
extern const IntKey AllChernozemMonstersAvailability;
extern const IntKey AllChernozemBossesAvailability;
extern const IntKey AllZeleneraMonstersAvailability;
extern const IntKey AllZeleneraBossesAvailability;

// Story, hints and one-off events.
IntKey PlayerMonologue(int n);
IntKey PlayerTutorialMonologue(int n);
IntKey PlayerLateMonologue(int monsterClass);
extern const IntKey AllTutorialMonologueEventsDone;
extern const IntKey AllMonologuesDone;
extern const IntKey CrooglsAndLgoorkSpeach;
// Remark pair 1 to 3 of the gods' speech.
IntKey CrooglsAndLgoorkSpeachStage(int pair);
extern const IntKey ThreeStageRain;
extern const IntKey CharWin;
extern const IntKey MenuWin;
extern const IntKey OptionsWin;
extern const IntKey ScrollsWin;
extern const IntKey ShopWin;
extern const IntKey ShowPlusStatsScreamer;
extern const IntKey FirstNameChangeOpen;
extern const IntKey FirstNameChangeClose;
extern const IntKey FirstAnswerScreamer;
extern const IntKey ShowCombo;
extern const IntKey FirstTimeSpellActivating;
IntKey SpellType(int n);
IntKey Mau(int n);
extern const IntKey ReviewPassed;
extern const IntKey ResetDayNight;

// Adverts and notifications.
// Has no default: its reader tests that it exists.
extern const StringKey LastTimeAdWatched;
extern const IntKey NotifText;
extern const IntKey IdNotDebaf;

}  // namespace keys
}  // namespace krugl
