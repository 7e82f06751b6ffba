#include "economy/ResetStats.h"

#include <iterator>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "battle/WindowsForBattle.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/AnswerHistory.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/screens/OptionsWindow.h"

namespace krugl {
void ResetStats::Awake() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    saveManager = scene().Find<SaveManager>();
    player = scene().Find<Player>();
    Actions& actions = scene().actions();
    actions.Add("ResetStats.startReset", [this] { startReset(); });
    Show(scene().FindObject(kOptionsTestButtons), gameSettings->testActive);
    if (!gameSettings->testActive) return;
    actions.Add("ResetStats.AddCroogls", [this] { AddCroogls(); });
    actions.Add("ResetStats.AddCrystals", [this] { AddCrystals(); });
    actions.Add("ResetStats.ResetBonusPurchase", [this] { ResetBonusPurchase(); });
    actions.Add("ResetStats.PassSomeLvls", [this] { PassSomeLvls(); });
}

void ResetStats::Start() {
    Data& data = gameManager->data;
    if (data.startReset == 0) {
        data.startReset = 1;
        Reset();
    }
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::ResetDayNight) == 0 && data.dayNight == 0) {
        data.dayNight = 1;
        Write(prefs, keys::ResetDayNight, 1);
    }
}

void ResetStats::SetStartValues() {
    Data& d = gameManager->data;
    d.sex = 0;
    d.vitality = 2;
    d.intelligence = 1;
    d.luck = 1;
    d.remainingHP = player->baseHP + static_cast<float>(d.vitality) * gameManager->vitalityCoef;
    d.debaf = 1;
    d.hearts = 3;
    d.playerLvl = 1;
    d.lvlPrice = 10;
    d.croogls = 0;
    d.mana = 0;
    d.crooglsReceived = d.rightAnswers = d.mobsSlayed = d.bossesSlayed = d.comboDealt = 0;
    d.damageDealt = d.damageReceived = 0;
    d.alfaItemBonus = 0;
    d.bonusUpCount = 1;
    d.latestStage = 0;
    d.allSounds = d.music = d.weather = d.dayNight = 1;
    d.donator = 0;
    d.campainLvlsUp = 1;
}

// A record that could not be read is no wish to start over: the stage
// wins and the story in the store stay. A new record needs no day/night
// correction: marking it done keeps the player's first "off" from being
// switched on again at the next launch.
void ResetStats::Reset() {
    SetStartValues();
    saveManager->Save();
    gameSettings->SetSessionSettings();
    if (saveManager->lastLoad() != SaveManager::LoadResult::Lost) ClearProgress();
    Write(*services().prefs, keys::ResetDayNight, 1);
}

// All of the player's progress in the store, and nothing of the game's
// own: the first-launch flag (without it the next launch would start the
// first battle again instead of opening the menu) and the family's answer
// to the review prompt, which is about the game, not the player. The
// answers the parents' report is made of go with the progress.
void ResetStats::ClearProgress() {
    Prefs& prefs = *services().prefs;
    const IntKey* kept[] = {&keys::FirstGameStart, &keys::ReviewPassed};
    int values[std::size(kept)];
    for (std::size_t i = 0; i < std::size(kept); ++i) values[i] = Read(prefs, *kept[i]);
    prefs.DeleteAll();
    for (std::size_t i = 0; i < std::size(kept); ++i)
        if (values[i] != 0) Write(prefs, *kept[i], values[i]);
    if (services().answers) services().answers->Clear();
}

void ResetStats::startReset() {
    gameManager->data.startReset = 0;
    saveManager->Save();
}

void ResetStats::AddCroogls() {
    gameManager->data.croogls = SaturatingAdd(gameManager->data.croogls, 5000);
    saveManager->Save();
}

void ResetStats::AddCrystals() {
    gameManager->data.mana = SaturatingAdd(gameManager->data.mana, 500);
    saveManager->Save();
    if (auto* windows = scene().Find<WindowsForBattle>()) windows->RefreshCharacter();
}

void ResetStats::ResetBonusPurchase() {
    Data& d = gameManager->data;
    d.bonus_all = d.bonus_croogls = d.bonus_dmg = d.bonus_hp = 0;
    d.bonusUpCount = 1;
    saveManager->Save();
}

void ResetStats::PassSomeLvls() {
    for (const IntKey& key : keys::StageScoreList(0)) Write(*services().prefs, key, 1);
}

}  // namespace krugl
