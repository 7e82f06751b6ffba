/*
 * Sells permanent upgrades against the two balances in the game record, `croogls` and `mana`, the
 * crystals. A button's action goes through one path: the per-frame press guard, a check that the
 * purchase still makes sense, a check of the balance, the charge, the change to the record, then
 * the save and the redraw. A refusal leaves the record as it was and either tells of missing
 * crystals or, for the upgrade, makes a crystal offer whose acceptance comes back with a price.
 * The record belongs to GameManager; what the windows show is worked out from it anew after a
 * purchase.
 */
#include "economy/Shopping.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "battle/GameManager.h"
#include "battle/WindowsForBattle.h"
#include "economy/CrystalOffer.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/Counters.h"
#include "state/SaveManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/BonusWindow.h"
#include "ui/screens/InventoryWindow.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// The order of the pointers must match `Shopping::Bonus`, since the enum value is the index.
// Nothing checks the range, so callers pass 0 to 2. The result refers into `data`, which lets the
// same helper read and set a flag.
int& Flag(Data& data, int bonus) {
    int* flags[] = {&data.bonus_hp, &data.bonus_croogls, &data.bonus_dmg};
    return *flags[bonus];
}

std::string Percent(int percent) { return "+ " + std::to_string(percent) + " %"; }

// What each bonus gives, as its row tells it; the HP bonus also doubles
// the hit points of every vitality level.
std::string EffectText(int bonus, int percent) {
    switch (bonus) {
        case Shopping::kHp: return "от живучести " + Percent(percent) + "\nи вдвое больше за уровень";
        case Shopping::kCroogls: return Percent(percent) + " круглов\nс каждого монстра";
        default: return Percent(percent) + " урона\nкаждым заклинанием";
    }
}

// Caps only the upper end. Callers multiply in 64 bits first, so level 3,000,000 gives a price of
// 3,000,000,000, which becomes INT_MAX instead of wrapping to a negative price.
int Clamped(std::int64_t value) { return int(std::min<std::int64_t>(value, INT_MAX)); }

}  // namespace

// The window object may be absent from the scene, so `windows` is tested at its uses;
// `gameManager` and `saveManager` are used untested and must be found here.
void Shopping::Awake() {
    gameManager = scene().Find<GameManager>();
    saveManager = scene().Find<SaveManager>();
    windows = scene().Find<WindowsForBattle>();
    Actions& actions = scene().actions();
    actions.Add("Shopping.BtnBuyBonusUp", [this] { BtnBuyBonusUp(); });
    actions.Add("Shopping.BtnBuyHpBonus", [this] { BtnBuyHpBonus(); });
    actions.Add("Shopping.BtnBuyCrooglsBonus", [this] { BtnBuyCrooglsBonus(); });
    actions.Add("Shopping.BtnBuyDamageBonus", [this] { BtnBuyDamageBonus(); });
    actions.Add("Shopping.BtnBuyAllBonuses", [this] { BtnBuyAllBonuses(); });
    actions.Add("Shopping.BuyAlfaItemBonus", [this] { BuyAlfaItemBonus(); });
}

// One guard serves all the buttons here. Asking it uses up the frame's press even if the purchase
// is then refused, so callers ask once, before their other checks.
bool Shopping::FirstPressThisFrame() { return press_.First(scene().time().frameCount); }

// Level 1 costs 1000 croogls to raise, level 3 costs 3000.
int Shopping::BonusUpPrice(int bonusUpCount) { return Clamped(std::int64_t(bonusUpCount) * 1000); }

// Level 1 gives 55 percent and level 4 gives 70.
int Shopping::BonusPercent(int bonusUpCount) { return Clamped(50 + std::int64_t(bonusUpCount) * 5); }

bool Shopping::Owns(int bonus) const { return Flag(gameManager->data, bonus) == 1; }

// `bonus_all` is tested on its own as well, so a record with only that flag set can still be
// upgraded and is not sold the three again.
bool Shopping::AnyBonusOwned() const {
    return Owns(kHp) || Owns(kCroogls) || Owns(kDamage) || gameManager->data.bonus_all == 1;
}

// The upgrade raises the owned bonuses: with none there is nothing to sell.
void Shopping::BtnBuyBonusUp() {
    if (!FirstPressThisFrame() || !AnyBonusOwned()) return;
    Data& data = gameManager->data;
    const int price = BonusUpPrice(data.bonusUpCount);
    if (data.croogls < price) {
        // Nothing has been charged yet. With 2500 croogls at level 3 the price is 3000, so the
        // offer gets the crystal equivalent of the full 3000, not of the missing 500.
        if (auto* offer = scene().Find<CrystalOffer>())
            offer->Make({CrystalOffer::kBonusUp, CrystalOffer::CrystalPrice(price)});
        return;
    }
    data.croogls -= price;
    Upgrade();
}

// Charges the price handed in rather than working it out again from the level, so the sum taken is
// the one that was accepted.
void Shopping::BtnBuyBonusUpForCry(int crystals) {
    Data& data = gameManager->data;
    if (data.mana < crystals) {
        if (windows) windows->TellNoCrystals();
        return;
    }
    data.mana -= crystals;
    Upgrade();
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Покупка Блока");
}

// Callers take the payment first, because `Bought` saves the record and the charge and the new
// level must go into the same save.
void Shopping::Upgrade() {
    Data& data = gameManager->data;
    data.bonusUpCount = SaturatingAdd(data.bonusUpCount, 1);
    Bought();
}

void Shopping::BtnBuyHpBonus() { BuyOneBonus(kHp); }
void Shopping::BtnBuyCrooglsBonus() { BuyOneBonus(kCroogls); }
void Shopping::BtnBuyDamageBonus() { BuyOneBonus(kDamage); }

// A bonus is bought once: a press that comes after it is owned charges
// nothing.
void Shopping::BuyOneBonus(int bonus) {
    if (!FirstPressThisFrame() || Owns(bonus)) return;
    Data& data = gameManager->data;
    if (data.mana < kBonusPrice) {
        if (windows) windows->TellNoCrystals();
        return;
    }
    data.mana -= kBonusPrice;
    Flag(data, bonus) = 1;
    // Buying the third bonus singly leaves the record with the same flags as buying the three
    // together.
    if (Owns(kHp) && Owns(kCroogls) && Owns(kDamage)) data.bonus_all = 1;
    Bought();
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Покупка Блока");
}

// The three at once only while none of them is owned.
void Shopping::BtnBuyAllBonuses() {
    if (!FirstPressThisFrame() || AnyBonusOwned()) return;
    Data& data = gameManager->data;
    if (data.mana < kAllBonusesPrice) {
        if (windows) windows->TellNoCrystals();
        return;
    }
    data.mana -= kAllBonusesPrice;
    for (int bonus = 0; bonus < kBonuses; ++bonus) Flag(data, bonus) = 1;
    data.bonus_all = 1;
    Bought();
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Покупка Блока");
}

// Has its own ending instead of `Bought`, because its button and crystal count are in the
// inventory and not in the bonuses window.
void Shopping::BuyAlfaItemBonus() {
    if (!FirstPressThisFrame()) return;
    Data& data = gameManager->data;
    if (data.alfaItemBonus == 1) return;
    if (data.mana < kAlfaItemPrice) {
        if (windows) windows->TellNoCrystals();
        return;
    }
    data.mana -= kAlfaItemPrice;
    data.alfaItemBonus = 1;
    AlfaItemBonusSwapBtnAfterBuying();
    saveManager->Save();
    if (windows) windows->RefreshCharacter();
}

// Comes after the balance and the flags have changed: both the save and the redraw take the record
// as it stands.
void Shopping::Bought() {
    saveManager->Save();
    UpdateBonusPurchaseWindow();
    if (windows) windows->RefreshCharacter();
}

// Changes only the scene, so it can be called again at no cost to the record. At level 1 the rows
// tell of 55 percent, the upgrade text shows 55 and then 60, and the button asks for 1000.
void Shopping::UpdateBonusPurchaseWindow() {
    const Data& data = gameManager->data;
    const int level = data.bonusUpCount;
    for (int bonus = 0; bonus < kBonuses; ++bonus) {
        Show(scene().FindObject(BonusBuyBtnName(bonus)), !Owns(bonus));
        Show(scene().FindObject(BonusBoughtTextName(bonus)), Owns(bonus));
        SetText(scene().FindObject(BonusPercentTextName(bonus)), EffectText(bonus, BonusPercent(level)));
    }
    // The single decision here keeps the offer of all three and the upgrade block from being shown
    // together.
    const bool anyOwned = AnyBonusOwned();
    Show(scene().FindObject(kBonusNote), !anyOwned);
    Show(scene().FindObject(kAllBonusesBlock), !anyOwned);
    Show(scene().FindObject(kBonusUpBlock), anyOwned);
    const int next = SaturatingAdd(level, 1);
    SetText(scene().FindObject(kBonusUpLevelText), "Уровень " + std::to_string(level) + ": " +
                                                       Percent(BonusPercent(level)) + "\nУровень " +
                                                       std::to_string(next) + ": " + Percent(BonusPercent(next)));
    SetText(scene().FindObject(CaptionName(kBonusUpButton)), std::to_string(BonusUpPrice(level)) + " кр");
    SetText(scene().FindObject(kBonusCrystalText), std::to_string(data.mana) + " кри");
}

void Shopping::AlfaItemBonusSwapBtnAfterBuying() {
    const Data& data = gameManager->data;
    const bool owned = data.alfaItemBonus != 0;
    Show(scene().FindObject(kAlfaItemBuyButton), !owned);
    Show(scene().FindObject(kAlfaItemOwnedMark), owned);
    SetText(scene().FindObject(kInventoryCrystalText), std::to_string(data.mana) + " кри");
}

}  // namespace krugl
