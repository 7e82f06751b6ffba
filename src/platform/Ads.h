#pragma once
#include <string>
#include <vector>

namespace krugl {

// What a shown rewarded advert reports, in this order: the player watched
// it to the end (Earned, not always) and it went away (Closed, always).
enum class AdEvent { Earned, Closed };

// The advertising service's rewarded adverts. Events are never delivered
// inside ShowRewarded: the service keeps them until the game, on its own
// thread, takes them between frames.
class Ads {
public:
    virtual ~Ads() = default;

    // Asks for an advert of the unit; it may be loaded later, or never.
    virtual void RequestRewarded(const std::string& unit) = 0;
    virtual bool RewardedLoaded() const = 0;
    // Shows the loaded advert, which is then used up; nothing without one.
    virtual void ShowRewarded() = 0;
    // The events since the last call, oldest first.
    virtual std::vector<AdEvent> TakeEvents() = 0;
};

// A build without an advertising service: no advert is ever loaded.
class NoAds final : public Ads {
public:
    void RequestRewarded(const std::string&) override {}
    bool RewardedLoaded() const override { return false; }
    void ShowRewarded() override {}
    std::vector<AdEvent> TakeEvents() override { return {}; }
};

}  // namespace krugl
