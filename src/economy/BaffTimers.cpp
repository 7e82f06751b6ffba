/*
 * Sells the four potions and keeps their strength selectors, prices and countdown labels in step
 * with the prefs. A strength is stored as a fraction, read back through Chosen, which snaps it to
 * the grid, and turned into a table step by PriceCount. A purchase for croogls or for crystals
 * takes the money, then goes through BuyingPotion, StartTimer and Saved in that order. Update
 * steps the timers whether or not the shop is open, and QuietFor tells how long Update can be left
 * alone.
 */
#include "economy/BaffTimers.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/WindowsForBattle.h"
#include "economy/CrystalOffer.h"
#include "economy/StoredTime.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "state/Counters.h"
#include "state/SaveManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/ShopPotions.h"
#include "ui/screens/TableWindows.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr Potion kPotions[] = {Potion::Hp, Potion::Dmg, Potion::Croogls, Potion::Speed};
// By strength from 25 % on; the first potion ever costs 5 at 25 %.
constexpr int kPrices[] = {250, 550, 850, 1200, 1800, 2500, 3200, 4000};
// Speed stops at 100 %, so it has four steps where the others have eight. PriceCount indexes both
// tables by step, so raising Strongest needs more entries here.
constexpr int kSpeedPrices[] = {250, 750, 1500, 3000};

int Index(Potion potion) { return static_cast<int>(potion); }

CrystalOffer::What OfferOf(Potion potion) {
    switch (potion) {
        case Potion::Hp: return CrystalOffer::kHpPotion;
        case Potion::Dmg: return CrystalOffer::kDmgPotion;
        case Potion::Croogls: return CrystalOffer::kCrooglsPotion;
        case Potion::Speed: return CrystalOffer::kSpeedPotion;
    }
    return CrystalOffer::kHpPotion;
}

int Steps(float strength) { return int(std::lround(strength / BaffTimers::kStep)); }

std::string Percent(float strength) { return std::to_string(Steps(strength) * 25) + "%"; }

}  // namespace

float BaffTimers::Strongest(Potion potion) { return potion == Potion::Speed ? 1.0f : 2.0f; }

float BaffTimers::SnapStrength(Potion potion, float strength) {
    // Written as a negation so that NaN lands on the lowest step too, together with zero and
    // negative values.
    if (!(strength > kStep)) return kStep;
    // 0.6 is 2.4 steps and becomes 0.5; 3.0 becomes 2.0, or 1.0 for Speed.
    return std::min(float(Steps(strength)) * kStep, Strongest(potion));
}

int BaffTimers::PriceCount(Potion potion, float strength, bool firstBought, float discount) {
    // Snapping first keeps the index inside the tables: 0.25 gives 0 and 2.0 gives 7.
    const int step = Steps(SnapStrength(potion, strength)) - 1;
    // The cheap price holds for the lowest step only. A first Hp potion at 50 % has base 550, and
    // a discount factor of 0.8 makes that 440.
    const int base = step == 0 && !firstBought ? kFirstPotionPrice
                     : potion == Potion::Speed ? kSpeedPrices[step]
                                               : kPrices[step];
    return int(std::nearbyint(float(base) * discount));
}

void BaffTimers::Awake() {
    Actions& actions = scene().actions();
    // A button's number picks the potion, and a number outside 0 to 3 is pulled to the nearest end
    // instead of reading past the array.
    const auto potion = [](int k) { return kPotions[std::clamp(k, 0, 3)]; };
    actions.AddWithInt("BaffTimers.BtnBaffPlus", [this, potion](int k) { BtnBaffPlus(potion(k)); });
    actions.AddWithInt("BaffTimers.BtnBaffMinus", [this, potion](int k) { BtnBaffMinus(potion(k)); });
    actions.AddWithInt("BaffTimers.BtnBuyBaffCroogls", [this, potion](int k) { BtnBuyBaffCroogls(potion(k)); });
}

bool BaffTimers::FirstPressThisFrame() { return press_.First(scene().time().frameCount); }

void BaffTimers::Start() {
    gameManager = scene().Find<GameManager>();
    saveManager = scene().Find<SaveManager>();
    windows = scene().Find<WindowsForBattle>();
    Prefs& prefs = *services().prefs;
    const std::uint64_t now = NowTicks(*services().clock);
    for (Potion potion : kPotions) {
        // A stored 0 means no strength has been picked yet; it becomes 25 % before the selectors
        // are drawn from it.
        if (Read(prefs, keys::BaffStreight(potion)) == 0) Write(prefs, keys::BaffStreight(potion), kStep);
        Timer(potion).Start(msToWait, now, prefs, *services().log);
    }
    UpdateBaffsStreights();
}

void BaffTimers::Update(float) {
    Prefs& prefs = *services().prefs;
    const std::uint64_t now = NowTicks(*services().clock);
    for (Potion potion : kPotions)
        if (Timer(potion).Step(now, prefs)) PotionEnded(potion);
    // The timers above step with the shop shut as well; only the labels wait for it to open.
    if (windows && windows->IsOpen(WindowsForBattle::Window::Shop)) ShowCountdowns();
}

// A running potion ends on the wall clock; the open shop's countdown turns
// when its rounded second does.
double BaffTimers::QuietFor() const {
    const bool shop = windows && windows->IsOpen(WindowsForBattle::Window::Shop);
    // The answer is the shortest wait among the potions. With the shop shut and 90 and 300 seconds
    // left on two of them it is 90; with none running it stays at kQuietForever.
    double quiet = kQuietForever;
    for (Potion potion : kPotions) {
        const PotionTimer& timer = timers_[static_cast<std::size_t>(potion)];
        if (!timer.Running()) {
            // The label still shows a countdown for a potion that no longer runs, so Update is
            // wanted at once.
            if (shop && shownSecond_[Index(potion)] != -1) return 0;
            continue;
        }
        quiet = std::min(quiet, double(timer.SecondsLeft()));
        if (!shop) continue;
        if (CountdownSeconds(timer.SecondsLeft()) != shownSecond_[Index(potion)]) return 0;
        quiet = std::min(quiet, SecondsUntilCountdownTurns(timer.SecondsLeft()));
    }
    // Keeps the wait from going negative when a timer is past its end but has not been stepped
    // yet.
    return std::max(quiet, 0.0);
}

// The label changes once a second, not every frame.
void BaffTimers::ShowCountdowns() {
    for (Potion potion : kPotions) {
        const PotionTimer& timer = Timer(potion);
        // -1 stands for a potion that is not running. A value equal to the last one shown is
        // skipped, which saves the object lookups as well as the text change.
        const long long second = timer.Running() ? CountdownSeconds(timer.SecondsLeft()) : -1;
        if (second == shownSecond_[Index(potion)]) continue;
        shownSecond_[Index(potion)] = second;
        SetText(scene().FindObject(PotionTimerName(Index(potion))),
                timer.Running() ? PotionTimer::Countdown(timer.SecondsLeft()) : "");
        Show(scene().FindObject(PotionHintName(Index(potion))), !timer.Running());
    }
}

void BaffTimers::PotionEnded(Potion potion) {
    SetText(scene().FindObject(PotionTimerName(Index(potion))), "");
    shownSecond_[Index(potion)] = -1;
    ShowStrength(potion, Chosen(potion));
    ActivateBtnBaffDebaff();
}

float BaffTimers::Chosen(Potion potion) const {
    // Snapped on every read, so the callers compare and step values that are on the grid whatever
    // the store holds.
    return SnapStrength(potion, Read(*services().prefs, keys::BaffStreight(potion)));
}

int BaffTimers::Price(Potion potion, float strength) const {
    const Prefs& prefs = *services().prefs;
    return PriceCount(potion, strength, Read(prefs, keys::FirstPotionForFree) == 1,
                      Read(prefs, keys::PotionsPriceMinusPercent));
}

void BaffTimers::SetPrice(Potion potion, float strength) {
    // One field serves the four potions and holds the price of the label written last. The
    // purchase therefore works out its own price and does not read this one.
    baffPrice = Price(potion, strength);
    SetText(scene().FindObject(CaptionName(PotionBuyName(Index(potion)))), std::to_string(baffPrice) + " кр");
    Write(*services().prefs, keys::BaffPrice(potion), float(baffPrice));
}

// The "−" and "+" are greyed at the ends of the strength's range.
void BaffTimers::ShowStrength(Potion potion, float strength) {
    SetText(scene().FindObject(PotionStrengthName(Index(potion))), Percent(strength));
    SetPrice(potion, strength);
    if (SceneObject* minus = scene().FindObject(PotionMinusName(Index(potion))); minus && minus->button)
        minus->button->interactable = strength > kStep;
    if (SceneObject* plus = scene().FindObject(PotionPlusName(Index(potion))); plus && plus->button)
        plus->button->interactable = strength < Strongest(potion);
}

void BaffTimers::BtnBaffPlus(Potion potion) {
    const float chosen = Chosen(potion);
    // Checked here as well as by the greyed button, so a press can never carry the strength past
    // the end of the price table.
    if (chosen >= Strongest(potion)) return;
    Write(*services().prefs, keys::BaffStreight(potion), chosen + kStep);
    ShowStrength(potion, chosen + kStep);
}

void BaffTimers::BtnBaffMinus(Potion potion) {
    const float chosen = Chosen(potion);
    if (chosen <= kStep) return;
    Write(*services().prefs, keys::BaffStreight(potion), chosen - kStep);
    ShowStrength(potion, chosen - kStep);
}

void BaffTimers::UpdateBaffsStreights() {
    Prefs& prefs = *services().prefs;
    for (Potion potion : kPotions) {
        const float running = Read(prefs, keys::Baff(potion));
        // A running potion's strength replaces the one picked in the selector; otherwise the
        // stored pick stays.
        if (running > 0) Write(prefs, keys::BaffStreight(potion), SnapStrength(potion, running));
        ShowStrength(potion, Chosen(potion));
    }
    // Forgets what the labels show, so a running potion's countdown is written again at the next
    // Update with the shop open.
    for (long long& second : shownSecond_) second = -1;
}

void BaffTimers::BtnBuyBaffCroogls(Potion potion) {
    // press_ is shared by the four potions, so two buy buttons pressed in the same frame make one
    // purchase.
    if (!FirstPressThisFrame()) return;
    const float strength = Chosen(potion);
    // Taken before BuyingPotion sets its flag, so the first potion at 25 % is still charged 5 and
    // not 250.
    const int price = Price(potion, strength);
    Data& data = gameManager->data;
    // Too few croogls changes neither the balance nor the timer; the strength travels with the
    // offer, so a later change of the selector does not alter what was offered.
    if (data.croogls < price) {
        cryBaffPrice = CrystalOffer::CrystalPrice(price);
        if (auto* offer = scene().Find<CrystalOffer>()) offer->Make({OfferOf(potion), cryBaffPrice, strength});
    } else {
        data.croogls -= price;
        BuyingPotion();
        StartTimer(potion, strength);
        Saved();
    }
    ActivateBtnBaffDebaff();
}

void BaffTimers::BtnBuyBaffCry(Potion potion, float strength, int crystals) {
    Data& data = gameManager->data;
    // The crystal balance is kept in mana. It is checked before anything changes, so a refusal
    // leaves the potion and the record as they were.
    if (data.mana < crystals) {
        if (windows) windows->TellNoCrystals();
        return;
    }
    data.mana -= crystals;
    SetText(scene().FindObject(kShopCrystalText), std::to_string(data.mana) + " кри");
    BuyingPotion();
    // This strength comes from the caller and not through Chosen, so it is snapped here before it
    // is stored.
    StartTimer(potion, SnapStrength(potion, strength));
    Saved();
    ActivateBtnBaffDebaff();
}

// The first potion ever was the cheap one: from now on 25 % costs the
// full price, and every price label says so for its own strength.
void BaffTimers::BuyingPotion() {
    Prefs& prefs = *services().prefs;
    // Price reads this flag, so it has to be written before the labels are redone. Crystal
    // purchases come through here too and use up the cheap price just the same.
    if (Read(prefs, keys::FirstPotionForFree) != 1) {
        Write(prefs, keys::FirstPotionForFree, 1);
        for (Potion potion : kPotions) SetPrice(potion, Chosen(potion));
    }
    if (services().vibration) services().vibration->Vibrate(250);
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Покупка Бутылок");
}

void BaffTimers::StartTimer(Potion potion, float strength) {
    Prefs& prefs = *services().prefs;
    Write(prefs, keys::BaffStreight(potion), strength);
    Timer(potion).Begin(strength, NowTicks(*services().clock), prefs);
    // Redraws the selector from the strength just bought and puts baffPrice back to this potion,
    // after BuyingPotion may have left it at another's.
    ShowStrength(potion, strength);
    shownSecond_[Index(potion)] = -1;
}

// The record is saved after the potion's keys, so a kill in between can
// leave a potion not paid for but never one paid for and missing.
void BaffTimers::Saved() {
    if (windows) windows->RefreshCharacter();
    saveManager->Save();
}

void BaffTimers::ActivateBtnBaffDebaff() {
    if (windows) windows->RefreshBuffIndicators();
}

}  // namespace krugl
