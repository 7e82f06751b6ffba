#pragma once
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace krugl {

// An advertising service that a test or the driver tells what its adverts
// do. A request is filled at once unless adverts are out (None); an advert
// filled for a request that waited is loaded as soon as they are back.
class HeadlessAds final : public Ads {
public:
    enum class Next {
        None,      // nothing loads
        Complete,  // watched to the end: earned, then closed
        Fail,      // closed early: no reward
    };
    enum class Interstitial {
        None,    // nothing loads
        Shown,   // shown and closed
        Broken,  // loads, but cannot be shown
    };

    void SetNext(Next next) { next_ = next; }
    Next NextAdvert() const { return next_; }
    void SetInterstitial(Interstitial interstitial) { interstitial_ = interstitial; }
    Interstitial NextInterstitial() const { return interstitial_; }

    void Initialise() override { ++initialisations_; }
    void RequestRewarded(const std::string& unit) override;
    bool RewardedLoaded() const override { return requested_ && next_ != Next::None; }
    void ShowRewarded() override;
    std::vector<AdEvent> TakeEvents() override;

    void RequestInterstitial(const std::string& unit) override;
    bool InterstitialLoaded() const override;
    bool ShowInterstitial() override;
    bool TakeInterstitialClosed() override;

    int Initialisations() const { return initialisations_; }
    int Requests() const { return requests_; }
    int Shows() const { return shows_; }
    int InterstitialShows() const { return interstitialShows_; }
    const std::string& Unit() const { return unit_; }

private:
    Next next_ = Next::Complete;
    Interstitial interstitial_ = Interstitial::None;
    bool requested_ = false;
    bool interstitialRequested_ = false;
    bool interstitialClosed_ = false;
    int initialisations_ = 0;
    int requests_ = 0, shows_ = 0, interstitialShows_ = 0;
    std::string unit_;
    std::vector<AdEvent> events_;
};

}  // namespace krugl
