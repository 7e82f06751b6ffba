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

    void SetNext(Next next) { next_ = next; }
    Next NextAdvert() const { return next_; }

    void RequestRewarded(const std::string& unit) override;
    bool RewardedLoaded() const override { return requested_ && next_ != Next::None; }
    void ShowRewarded() override;
    std::vector<AdEvent> TakeEvents() override;

    int Requests() const { return requests_; }
    int Shows() const { return shows_; }
    const std::string& Unit() const { return unit_; }

private:
    Next next_ = Next::Complete;
    bool requested_ = false;
    int requests_ = 0, shows_ = 0;
    std::string unit_;
    std::vector<AdEvent> events_;
};

}  // namespace krugl
