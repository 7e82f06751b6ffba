#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// Rewarded adverts: asks the advertising service for one when a control
// wants a reward, keeps a pause between two adverts, and hands out the
// reward when the service reports it earned.
//
// Rewards: 0 lifts the death debuff, 1 pays a boss fight's advert bonus,
// 2 continues the battle after a death, 3 doubles the stage's croogls in
// the session end window, 4 counts an advert for a campaign block and pays
// crystals. A battle that runs stands still while an advert shows.
class RewardedAdMob final : public Component {
public:
    static constexpr int kMinSecToWatchNextAd = 45;

    void Start() override;
    // Takes the service's events, on the game's thread between frames.
    void Update(float dt) override;
    double QuietFor() const override;

    void ShowRewardedAd(int whatReward);
    // The campaign block that reward 4 goes to.
    void WhatCampainBlock(int block) { _whatCampainBlockForAd = block; }
    void OpenCloseNoAdWindow();
    void OpenCloseNoAdWindowTime();
    void HandleUserEarnedReward();

    std::string rewardedID = "krugl-rewarded";
    int _secondsPassedSinceLastAdWatched = 0;
    SceneObject* noAdWindow = nullptr;
    SceneObject* noAdWindowTime = nullptr;

private:
    void BindActions();
    void RequestRewardedAd();
    void HandleAdClosed();
    void DoubleCroogls();
    void RewardEnding();
    // Seconds since the stored advert time; nothing when there is none or
    // it cannot be read. A time ahead of the clock (the clock was set back)
    // is moved to now, so the whole pause runs from here.
    std::optional<int> SecondsSinceLastAd();

    int _rewardType = 0;
    int _whatCampainBlockForAd = 0;
    bool showing_ = false;  // an advert is on screen until it is closed
    bool rewarded_ = false;  // and its reward has been handed out
};

}  // namespace krugl
