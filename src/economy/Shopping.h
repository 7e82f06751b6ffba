#pragma once
#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

class GameManager;
class SaveManager;
class WindowsForBattle;

// The permanent bonuses bought once for crystals (HP, croogls, damage, or
// all three at once), their upgrade for croogls or crystals, and the alfa
// item of the inventory.
class Shopping final : public Component {
public:
    enum Bonus { kHp = 0, kCroogls = 1, kDamage = 2 };
    static constexpr int kBonuses = 3;
    static constexpr int kBonusPrice = 250;       // crystals
    static constexpr int kAllBonusesPrice = 500;  // crystals, instead of 750
    static constexpr int kAlfaItemPrice = 55;     // crystals

    void Awake() override;

    void BtnBuyBonusUp();
    // The crystal offer for a refused upgrade was accepted at this price.
    void BtnBuyBonusUpForCry(int crystals);
    void BtnBuyHpBonus();
    void BtnBuyCrooglsBonus();
    void BtnBuyDamageBonus();
    void BtnBuyAllBonuses();
    void BuyAlfaItemBonus();

    // The permanent bonuses window as the record leaves it.
    void UpdateBonusPurchaseWindow();
    // The alfa item's buy button, or its owned mark once bought.
    void AlfaItemBonusSwapBtnAfterBuying();

    // The upgrade's croogl price at a bonus level.
    static int BonusUpPrice(int bonusUpCount);
    // What an owned bonus adds in play at a bonus level, in percent: the
    // bonus multiplies by 1.5 + 0.05 × level.
    static int BonusPercent(int bonusUpCount);

private:
    bool FirstPressThisFrame();
    bool Owns(int bonus) const;
    bool AnyBonusOwned() const;
    void BuyOneBonus(int bonus);
    void Upgrade();
    void Bought();

    GameManager* gameManager = nullptr;
    SaveManager* saveManager = nullptr;
    WindowsForBattle* windows = nullptr;
    OncePerFrame press_;
};

}  // namespace krugl
