#pragma once
#include <string>
#include <vector>

namespace krugl {

// What a shown rewarded advert reports, in this order: the player watched
// it to the end (Earned, not always) and it went away (Closed, always).
enum class AdEvent { Earned, Closed };

// The advertising service's rewarded and interstitial adverts. Events are
// never delivered inside a Show call: the service keeps them until the
// game, on its own thread, takes them between frames.
class Ads {
public:
    virtual ~Ads() = default;

    // Starts the service; the game does it once per run, before it asks
    // for any advert. A service with nothing to start keeps this one.
    virtual void Initialise() {}

    // Asks for an advert of the unit; it may be loaded later, or never.
    virtual void RequestRewarded(const std::string& unit) = 0;
    virtual bool RewardedLoaded() const = 0;
    // Shows the loaded advert, which is then used up; nothing without one.
    virtual void ShowRewarded() = 0;
    // The rewarded adverts' events since the last call, oldest first.
    virtual std::vector<AdEvent> TakeEvents() = 0;

    virtual void RequestInterstitial(const std::string& unit) = 0;
    virtual bool InterstitialLoaded() const = 0;
    // Shows the loaded interstitial, which is then used up. False when it
    // could not be shown: no Closed event follows then.
    virtual bool ShowInterstitial() = 0;
    // Whether a shown interstitial went away since the last call.
    virtual bool TakeInterstitialClosed() = 0;
};

// A build without an advertising service: no advert is ever loaded.
class NoAds final : public Ads {
public:
    void RequestRewarded(const std::string&) override {}
    bool RewardedLoaded() const override { return false; }
    void ShowRewarded() override {}
    std::vector<AdEvent> TakeEvents() override { return {}; }
    void RequestInterstitial(const std::string&) override {}
    bool InterstitialLoaded() const override { return false; }
    bool ShowInterstitial() override { return false; }
    bool TakeInterstitialClosed() override { return false; }
};

}  // namespace krugl
