#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

// Interstitials: the session end window's stage controls show one before
// the stage loads, from the fifth stage on and never to a donator.
class InterstitialAdMob final : public Component {
public:
    static constexpr int kFirstStageWithAds = 5;
    static constexpr int kSameStage = 0;
    static constexpr int kNextStage = 1;

    void Start() override;
    // Takes the service's closed event, on the game's thread between frames.
    void Update(float dt) override;
    double QuietFor() const override;

    // kSameStage (the stage or FastRun again) or kNextStage. Refused while
    // an interstitial shows or a stage is already loading, so that a second
    // tap neither shows another nor loads a second stage.
    void ShowInterstititalAd(int whatNext);
    // Loads the stage through the map's own guards.
    void WhatNext(int whatNext);

    std::string interstitialID = "krugl-interstitial";
    int _whatNext = kSameStage;

private:
    bool Qualifies() const;

    bool showing_ = false;
};

}  // namespace krugl
