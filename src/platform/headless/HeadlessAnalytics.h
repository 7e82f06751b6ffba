#pragma once
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace krugl {

// Analytics that keeps every event in memory, for the driver and tests.
class HeadlessAnalytics final : public LocalAnalytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };

    void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events_.push_back({name, parameters});
    }
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};

}  // namespace krugl
