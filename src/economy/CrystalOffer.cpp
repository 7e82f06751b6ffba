/*
 * Keeps at most one crystal offer pending and carries it out when accepted. Make stores the offer,
 * writes its texts and opens the notice; the accept button copies the offer, closes it and passes
 * it on by kind. Potions go to BaffTimers and the bonus upgrade to Shopping, each with the crystal
 * price, while a level is paid for here and then granted by PlayerLevels.
 */
#include "economy/CrystalOffer.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/WindowsForBattle.h"
#include "economy/BaffTimers.h"
#include "economy/PlayerLevels.h"
#include "economy/Shopping.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/TableWindows.h"

namespace krugl {
namespace {

struct OfferWords {
    CrystalOffer::What what;
    const char* words;
    Potion potion;  // for the potions
};
// WordsOf indexes this table by the enum value, so the rows must stay in the order of
// CrystalOffer::What. The potion column is read for potion kinds alone.
constexpr OfferWords kOfferWords[] = {
    {CrystalOffer::kLevelVit, "Уровень и живучесть +1", Potion::Hp},
    {CrystalOffer::kLevelInt, "Уровень и интеллект +1", Potion::Hp},
    {CrystalOffer::kLevelLuck, "Уровень и удача +1", Potion::Hp},
    {CrystalOffer::kBonusUp, "Усиление вечных бонусов", Potion::Hp},
    {CrystalOffer::kCrooglsPotion, "Зелье круглов", Potion::Croogls},
    {CrystalOffer::kDmgPotion, "Зелье силы", Potion::Dmg},
    {CrystalOffer::kHpPotion, "Зелье здоровья", Potion::Hp},
    {CrystalOffer::kSpeedPotion, "Зелье скорости", Potion::Speed},
};

const OfferWords& WordsOf(CrystalOffer::What what) { return kOfferWords[what]; }

// Relies on the potions being last in the enum: a kind added after them would count as a potion.
bool IsPotion(CrystalOffer::What what) { return what >= CrystalOffer::kCrooglsPotion; }

std::string Describe(const CrystalOffer::Offer& offer) {
    std::string words = WordsOf(offer.what).words;
    // The strength is a fraction: 0.25 is shown as " +25%". Rounding keeps a product just below a
    // whole number from losing a percent.
    if (IsPotion(offer.what)) words += " +" + std::to_string(std::lround(offer.strength * 100)) + "%";
    return words;
}

}  // namespace

void CrystalOffer::Awake() {
    Actions& actions = scene().actions();
    actions.Add("CrystalOffer.BtnBuyCrooglsForCry", [this] { BtnBuyCrooglsForCry(); });
    actions.Add("CrystalOffer.Close", BtnSound::Clicking(scene().Find<BtnSound>(), [this] { Close(); }));
}

void CrystalOffer::Make(const Offer& offer) {
    open_ = offer;
    Write(*services().prefs, keys::WhatToBuy, offer.what);
    SetText(scene().FindObject(kCrooglsForCryWhat), Describe(offer));
    SetText(scene().FindObject(kCrooglsForCryPrice), std::to_string(offer.crystals) + " кри");
    if (auto* windows = scene().Find<WindowsForBattle>()) windows->ShowCrystalOffer();
}

void CrystalOffer::Close() {
    open_.reset();
    if (auto* windows = scene().Find<WindowsForBattle>()) windows->CloseCrystalOffer();
}

// The offer is used up by the press, bought or not: a second press in the
// same frame or after the notice closed finds nothing to buy.
void CrystalOffer::BtnBuyCrooglsForCry() {
    if (!open_) return;
    // A copy, because Close empties open_ before the offer is used.
    const Offer offer = *open_;
    Close();
    if (IsPotion(offer.what)) {
        if (auto* potions = scene().Find<BaffTimers>())
            potions->BtnBuyBaffCry(WordsOf(offer.what).potion, offer.strength, offer.crystals);
    } else if (offer.what == kBonusUp) {
        if (auto* shopping = scene().Find<Shopping>()) shopping->BtnBuyBonusUpForCry(offer.crystals);
    } else {
        BuyLevel(offer);
    }
}

// Also a vitality level without hit points left: the condition of the
// croogl purchase does not hold here.
void CrystalOffer::BuyLevel(const Offer& offer) {
    Data& data = scene().Find<GameManager>()->data;
    // A balance equal to the price is enough. On refusal the offer is already closed, so it has to
    // be made again.
    if (data.mana < offer.crystals) {
        if (auto* windows = scene().Find<WindowsForBattle>()) windows->TellNoCrystals();
        return;
    }
    // Taken before the grant because Vit, Int and Luck end with a save, which then holds both the
    // payment and the level.
    data.mana -= offer.crystals;
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Плюс Параметры");
    PlayerLevels* levels = scene().Find<PlayerLevels>();
    if (offer.what == kLevelVit) levels->Vit();
    if (offer.what == kLevelInt) levels->Int();
    if (offer.what == kLevelLuck) levels->Luck();
}

}  // namespace krugl
