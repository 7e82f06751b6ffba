#pragma once
#include <optional>

#include "engine/Component.h"

namespace krugl {

// A croogl purchase refused for too few croogls, offered for crystals at a
// twenty-fifth of its croogl price. The offer remembers what it offered and
// accepting it grants exactly that, once, while its notice is open.
class CrystalOffer final : public Component {
public:
    // The purchase offered, as stored under "WhatToBuy".
    enum What {
        kLevelVit = 0,
        kLevelInt = 1,
        kLevelLuck = 2,
        kBonusUp = 3,
        kCrooglsPotion = 4,
        kDmgPotion = 5,
        kHpPotion = 6,
        kSpeedPotion = 7,
    };
    struct Offer {
        What what = kLevelVit;
        int crystals = 0;
        float strength = 0;  // a potion's
    };

    static int CrystalPrice(int croogls) { return croogls / 25; }

    void Awake() override;
    // Stores "WhatToBuy", writes the price label and opens the notice.
    void Make(const Offer& offer);
    // The notice's accept button.
    void BtnBuyCrooglsForCry();
    // The notice's close button: the offer is gone.
    void Close();
    bool IsOpen() const { return open_.has_value(); }
    const std::optional<Offer>& Current() const { return open_; }

private:
    void BuyLevel(const Offer& offer);

    std::optional<Offer> open_;
};

}  // namespace krugl
