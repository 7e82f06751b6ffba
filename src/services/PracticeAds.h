#pragma once
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace krugl {

// The desktop's adverts, which are no adverts: a child's game shows none
// from strangers. A rewarded advert is a short practice round of tasks and
// an interstitial a card with a maths tip, both shown in the game's own
// scene by the practice window, which asks every frame what is wanted and
// tells how it ended. Both are always to be had.
class PracticeAds final : public Ads {
public:
    enum class Wanted { Nothing, Round, Card };

    void RequestRewarded(const std::string&) override { rewardedLoaded_ = true; }
    bool RewardedLoaded() const override { return rewardedLoaded_ && wanted_ == Wanted::Nothing; }
    void ShowRewarded() override;
    std::vector<AdEvent> TakeEvents() override;

    void RequestInterstitial(const std::string&) override { interstitialLoaded_ = true; }
    bool InterstitialLoaded() const override { return interstitialLoaded_ && wanted_ == Wanted::Nothing; }
    bool ShowInterstitial() override;
    bool TakeInterstitialClosed() override;

    Wanted WhatIsWanted() const { return wanted_; }
    // The round was played to its end (the reward is earned) or closed early.
    void RoundEnded(bool finished);
    void CardClosed();

private:
    Wanted wanted_ = Wanted::Nothing;
    bool rewardedLoaded_ = false;
    bool interstitialLoaded_ = false;
    bool interstitialClosed_ = false;
    std::vector<AdEvent> events_;
};

}  // namespace krugl
