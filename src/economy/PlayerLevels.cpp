/*
 * Sells and grants character levels and sells the story scrolls. A "+" button records its stat,
 * and BuyLevel takes the croogls and calls GrantLevel, or turns to NotEnoughCroogls, which may
 * open a crystal offer. An accepted offer comes back through Vit, Int or Luck, straight into
 * GrantLevel. Scrolls are bought in a fixed order, so one stored count tells which are owned,
 * which is for sale and which may be read.
 */
#include "economy/PlayerLevels.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/Player.h"
#include "battle/RandomManager.h"
#include "battle/WindowsForBattle.h"
#include "economy/CrystalOffer.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "services/FBManager.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/TableWindows.h"
#include "ui/story/ScrollTexts.h"
#include "ui/widgets/CrooglWord.h"

namespace krugl {
namespace {

// The price grows by price / divisor; the divisor rises with the level.
struct PriceStep {
    int fromLvl;
    int divisor;
};
// Ordered from the highest level down because the first match wins: level 12 stops at {10, 7} and
// gets divisor 7.
constexpr PriceStep kPriceSteps[] = {{30, 11}, {25, 10}, {20, 9}, {15, 8}, {10, 7}, {5, 5}, {1, 3}};

int Divisor(int playerLvl) {
    for (const PriceStep& step : kPriceSteps)
        if (playerLvl >= step.fromLvl) return step.divisor;
    // Reached only for levels below 1, which share the divisor of the lowest row.
    return kPriceSteps[std::size(kPriceSteps) - 1].divisor;
}


void Play(Scene& scene, const char* sound) {
    if (auto* audio = scene.Find<AudioManager>()) audio->Play(sound);
}

}  // namespace

void PlayerLevels::Awake() {
    // The player, random manager and windows are tested before use and may be absent; gameManager
    // and saveManager must be in the scene.
    gameManager = scene().Find<GameManager>();
    saveManager = scene().Find<SaveManager>();
    player = scene().Find<Player>();
    randomManager = scene().Find<RandomManager>();
    windows = scene().Find<WindowsForBattle>();
    Actions& actions = scene().actions();
    actions.Add("PlayerLevels.VitPlus", [this] { VitPlus(); });
    actions.Add("PlayerLevels.IntPlus", [this] { IntPlus(); });
    actions.Add("PlayerLevels.LuckPlus", [this] { LuckPlus(); });
    actions.Add("PlayerLevels.ScrollBuy", [this] { ScrollBuy(); });
    BtnSound* click = scene().Find<BtnSound>();
    actions.AddWithInt("PlayerLevels.ReadScroll",
                       BtnSound::Clicking(click, std::function<void(int)>([this](int i) { ReadScroll(i); })));
    actions.Add("PlayerLevels.CloseScroll", BtnSound::Clicking(click, [this] { CloseScroll(); }));
}

// The three level buttons and the scroll purchase share this one guard, so two different buttons
// pressed in the same frame count as one press.
bool PlayerLevels::FirstPressThisFrame() { return press_.First(scene().time().frameCount); }

void PlayerLevels::Start() {
    ScrollsStatus();
}

// Without hit points left a level of vitality is not sold.
void PlayerLevels::VitPlus() {
    if (!FirstPressThisFrame()) return;
    // Written before the purchase because NotEnoughCroogls learns the wanted stat from this key,
    // not from an argument.
    Write(*services().prefs, keys::WhatToBuy, kVitality);
    if (!(gameManager->data.remainingHP > 0)) return;
    BuyLevel(kVitality);
}

void PlayerLevels::IntPlus() {
    if (!FirstPressThisFrame()) return;
    Write(*services().prefs, keys::WhatToBuy, kIntelligence);
    BuyLevel(kIntelligence);
}

void PlayerLevels::LuckPlus() {
    if (!FirstPressThisFrame()) return;
    Write(*services().prefs, keys::WhatToBuy, kLuck);
    BuyLevel(kLuck);
}

void PlayerLevels::BuyLevel(int stat) {
    Data& data = gameManager->data;
    if (data.croogls < data.lvlPrice) {
        NotEnoughCroogls();
        return;
    }
    // Charged before GrantLevel, which replaces lvlPrice with the next price and saves. In the
    // other order the player would pay the higher price and the payment would miss that save.
    data.croogls -= data.lvlPrice;
    GrantLevel(stat);
    Play(scene(), "Плюс Параметры");
}

// These three take no payment: the caller has to charge first. The croogl price of the next level
// rises all the same.
void PlayerLevels::Vit() { GrantLevel(kVitality); }
void PlayerLevels::Int() { GrantLevel(kIntelligence); }
void PlayerLevels::Luck() { GrantLevel(kLuck); }

void PlayerLevels::GrantLevel(int stat) {
    Data& data = gameManager->data;
    const float priceFactor = Read(*services().prefs, keys::PlayerLvlUpPriceMinusPercent);
    // Uses the level before the increase: going from 4 to 5 still grows the price with divisor 3,
    // and divisor 5 first counts on the way to 6.
    data.lvlPrice = NextLvlPrice(data.playerLvl, data.lvlPrice, priceFactor);
    data.playerLvl = SaturatingAdd(data.playerLvl, 1);
    // stat is the index here, so this order must match the values of kVitality, kIntelligence and
    // kLuck.
    int* stats[] = {&data.vitality, &data.intelligence, &data.luck};
    *stats[stat] = SaturatingAdd(*stats[stat], 1);
    Show(scene().FindObject(kStatsMarker), false);
    PlayerLvlAnalytics();
    // Done before Saved so that the added hit points go into the same save as the level.
    if (stat == kVitality) AddHitPointsOfLevel();
    if (stat == kLuck && randomManager) randomManager->LuckChangesTable();
    Saved();
}

// The debuff shrinks the gain; the permanent hit point bonus doubles it.
void PlayerLevels::AddHitPointsOfLevel() {
    Data& data = gameManager->data;
    // Rounded before doubling: a debaf of 0.75 with a coefficient of 10 gives 7.5, rounded to 8,
    // and the bonus makes it 16, not 15.
    float gain = std::nearbyint(data.debaf * gameManager->vitalityCoef);
    if (data.bonus_hp == 1) gain *= 2;
    data.remainingHP = SaturatingAdd(data.remainingHP, gain);
    if (player == nullptr) return;
    player->playerMaxHP = SaturatingAdd(player->playerMaxHP, gain);
    // Copied from the record rather than increased separately, so the two values agree after a
    // level.
    player->playerCurrentHP = data.remainingHP;
    player->RefreshHpView();
}

// Unlike GrantLevel, this and the three methods below raise only the stats: the level, its price
// and the hit points are not touched here.
void PlayerLevels::AddAllParameters(int value) {
    Data& data = gameManager->data;
    for (int* stat : {&data.vitality, &data.intelligence, &data.luck}) *stat = SaturatingAdd(*stat, value);
    Saved();
}

void PlayerLevels::AddVit(int value) {
    gameManager->data.vitality = SaturatingAdd(gameManager->data.vitality, value);
    Saved();
}

void PlayerLevels::AddInt(int value) {
    gameManager->data.intelligence = SaturatingAdd(gameManager->data.intelligence, value);
    Saved();
}

void PlayerLevels::AddLuck(int value) {
    gameManager->data.luck = SaturatingAdd(gameManager->data.luck, value);
    Saved();
}

// From a price of 150 the level recorded by the pressed "+" is offered
// for crystals.
void PlayerLevels::NotEnoughCroogls() {
    const int price = gameManager->data.lvlPrice;
    CrystalOffer* offer = scene().Find<CrystalOffer>();
    const int what = Read(*services().prefs, keys::WhatToBuy);
    // The same key also holds the bonus and potion kinds written by CrystalOffer::Make, so a value
    // outside the three stats gets the plain notice.
    if (price < kCrystalOfferFrom || offer == nullptr || what < kVitality || what > kLuck) {
        if (windows) windows->TellNoCroogls();
        return;
    }
    // The cast works because the offer's level kinds have the same numbers as the stats. A price
    // of 160 becomes 6 crystals.
    offer->Make({CrystalOffer::What(what), CrystalOffer::CrystalPrice(price)});
}

int PlayerLevels::NextLvlPrice(int playerLvl, int lvlPrice, float priceFactor) {
    // Whole division drops the remainder: at level 12 a price of 200 has a step of 28, and with a
    // factor of 0.5 the next price is 214. A price below the divisor has a step of 0 and stays as
    // it is.
    const int step = lvlPrice / Divisor(playerLvl);
    return SaturatingRound(float(lvlPrice) + priceFactor * float(step));
}

void PlayerLevels::PlayerLvlAnalytics() {
    if (FBManager::instance) FBManager::instance->PlayerLvlAnalytics(gameManager->data.playerLvl);
}

// A count stored past the list reads as all bought.
int PlayerLevels::ScrollsBought() const {
    // A negative count reads as none bought. The upper bound also keeps ReadScroll inside
    // kScrollTexts.
    return std::clamp(Read(*services().prefs, keys::ScrollsProgress), 0, kScrollCount);
}

// The next scroll in order, whichever button was pressed; none is sold
// once all are bought, so a stale press charges nothing.
void PlayerLevels::ScrollBuy() {
    if (!FirstPressThisFrame()) return;
    const int next = ScrollsBought();
    if (next >= kScrollCount) return;
    Data& data = gameManager->data;
    if (data.croogls < kScrollsPrice) {
        if (windows) windows->TellNoCroogls();
        return;
    }
    data.croogls -= kScrollsPrice;
    Play(scene(), "Покупка Свитков");
    // Stored before the two calls below, since both read the count again: ReadScroll would refuse
    // the new scroll under the old one.
    Write(*services().prefs, keys::ScrollsProgress, next + 1);
    Saved();
    ScrollsStatus();
    // Must follow ScrollsStatus, which ends by closing the page.
    ReadScroll(next);
}

void PlayerLevels::ScrollsStatus() {
    const int bought = ScrollsBought();
    // With two bought, scrolls 0 and 1 show their read buttons, scroll 2 a usable buy button, and
    // later ones a buy button that can't be used.
    for (int i = 0; i < kScrollCount; ++i) {
        SceneObject* buy = scene().FindObject(ScrollBuyBtnName(i));
        Show(buy, i >= bought);
        SetUsable(buy, i == bought);
        Show(scene().FindObject(ScrollReadBtnName(i)), i < bought);
    }
    const int croogls = gameManager->data.croogls;
    SetText(scene().FindObject(kScrollsCrooglsText),
            "Свиток стоит " + std::to_string(kScrollsPrice) + " круглов.\nУ тебя " + std::to_string(croogls) + " " +
                CrooglWord(croogls) + ".");
    CloseScroll();
}

void PlayerLevels::ReadScroll(int scroll) {
    // An index from a button is accepted only for a scroll already bought; anything else leaves
    // the view unchanged.
    if (scroll < 0 || scroll >= ScrollsBought()) return;
    const ScrollText& text = kScrollTexts[scroll];
    SetText(scene().FindObject(kScrollPageTitle), text.title);
    SetText(scene().FindObject(kScrollPageWorld), text.world);
    SetText(scene().FindObject(kScrollPageText), text.text);
    Show(scene().FindObject(kScrollList), false);
    Show(scene().FindObject(kScrollPage), true);
}

void PlayerLevels::CloseScroll() {
    Show(scene().FindObject(kScrollPage), false);
    Show(scene().FindObject(kScrollList), true);
}

// Called after the data has changed, so that the character view and the save both get the new
// values.
void PlayerLevels::Saved() {
    if (windows) windows->RefreshCharacter();
    saveManager->Save();
}

}  // namespace krugl
