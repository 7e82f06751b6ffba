#pragma once
#include <array>
#include <string>

#include "economy/PotionTimer.h"
#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

class GameManager;
class SaveManager;
class WindowsForBattle;

// The shop's potions: the strength selectors and prices, the purchases
// for croogls (or, refused, the crystal offer) and for crystals, and the
// four wall-clock timers with their countdowns while the shop is open.
class BaffTimers final : public Component {
public:
    // Every potion runs 20 minutes: several stages of one sitting, and it
    // ends within that sitting instead of running out unseen overnight.
    static constexpr float kMsToWait = 20 * 60 * 1000;
    static constexpr float kStep = 0.25f;
    static constexpr int kFirstPotionPrice = 5;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void BtnBaffPlus(Potion potion);
    void BtnBaffMinus(Potion potion);
    void BtnBuyBaffCroogls(Potion potion);
    // The accepted crystal offer: exactly the strength and price offered.
    void BtnBuyBaffCry(Potion potion, float strength, int crystals);
    // The shop opens: each selector shows the running potion, if any.
    void UpdateBaffsStreights();

    // The croogl price of a strength; the discount is the potion-price
    // reward's factor.
    static int PriceCount(Potion potion, float strength, bool firstBought, float discount);
    // A stored strength on the selector's grid: steps of 25 %, from 25 %
    // to the potion's strongest.
    static float SnapStrength(Potion potion, float strength);
    static float Strongest(Potion potion);

    float msToWait = kMsToWait;
    int baffPrice = 0;
    int cryBaffPrice = 0;

private:
    bool FirstPressThisFrame();
    float Chosen(Potion potion) const;
    int Price(Potion potion, float strength) const;
    void SetPrice(Potion potion, float strength);
    void ShowStrength(Potion potion, float strength);
    void BuyingPotion();
    void StartTimer(Potion potion, float strength);
    void Saved();
    void ShowCountdowns();
    void PotionEnded(Potion potion);
    void ActivateBtnBaffDebaff();
    PotionTimer& Timer(Potion potion) { return timers_[static_cast<std::size_t>(potion)]; }

    GameManager* gameManager = nullptr;
    SaveManager* saveManager = nullptr;
    WindowsForBattle* windows = nullptr;
    std::array<PotionTimer, 4> timers_{PotionTimer(Potion::Hp), PotionTimer(Potion::Dmg),
                                       PotionTimer(Potion::Croogls), PotionTimer(Potion::Speed)};
    OncePerFrame press_;
    long long shownSecond_[4] = {-1, -1, -1, -1};
};

}  // namespace krugl
