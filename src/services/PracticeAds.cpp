/*
 * Stands in for an advertising service with a few flags and an event queue. A show call uses up
 * the loaded flag and sets `wanted_`; RoundEnded or CardClosed clears it and leaves a result,
 * which the matching Take call hands out once.
 */
#include "services/PracticeAds.h"

#include <utility>

namespace krugl {

void PracticeAds::ShowRewarded() {
    if (!RewardedLoaded()) return;
    rewardedLoaded_ = false;
    wanted_ = Wanted::Round;
}

std::vector<AdEvent> PracticeAds::TakeEvents() { return std::exchange(events_, {}); }

bool PracticeAds::ShowInterstitial() {
    if (!InterstitialLoaded()) return false;
    interstitialLoaded_ = false;
    wanted_ = Wanted::Card;
    return true;
}

bool PracticeAds::TakeInterstitialClosed() { return std::exchange(interstitialClosed_, false); }

void PracticeAds::RoundEnded(bool finished) {
    if (wanted_ != Wanted::Round) return;
    wanted_ = Wanted::Nothing;
    // Earned goes in before Closed, because a reader that stops at the close would miss a reward
    // after it.
    if (finished) events_.push_back(AdEvent::Earned);
    events_.push_back(AdEvent::Closed);
}

void PracticeAds::CardClosed() {
    if (wanted_ != Wanted::Card) return;
    wanted_ = Wanted::Nothing;
    interstitialClosed_ = true;
}

}  // namespace krugl
