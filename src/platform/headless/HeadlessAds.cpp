/*
 * Plays out rewarded and interstitial adverts in memory: a request sets a flag and a show spends
 * it, so each show needs a fresh request. Outcomes wait until they are taken, and taking them
 * empties the queue or flag.
 */
#include "platform/headless/HeadlessAds.h"

#include <utility>

namespace krugl {

void HeadlessAds::RequestRewarded(const std::string& unit) {
    unit_ = unit;
    requested_ = true;
    ++requests_;
}

void HeadlessAds::ShowRewarded() {
    if (!RewardedLoaded()) return;
    requested_ = false;
    ++shows_;
    if (next_ == Next::Complete) events_.push_back(AdEvent::Earned);
    events_.push_back(AdEvent::Closed);
}

std::vector<AdEvent> HeadlessAds::TakeEvents() { return std::exchange(events_, {}); }

void HeadlessAds::RequestInterstitial(const std::string&) { interstitialRequested_ = true; }

bool HeadlessAds::InterstitialLoaded() const {
    return interstitialRequested_ && interstitial_ != Interstitial::None;
}

bool HeadlessAds::ShowInterstitial() {
    if (!InterstitialLoaded()) return false;
    interstitialRequested_ = false;
    // A broken interstitial still uses up its request, but counts no show and reports no close.
    if (interstitial_ == Interstitial::Broken) return false;
    ++interstitialShows_;
    interstitialClosed_ = true;
    return true;
}

bool HeadlessAds::TakeInterstitialClosed() { return std::exchange(interstitialClosed_, false); }

}  // namespace krugl
