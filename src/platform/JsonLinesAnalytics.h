#pragma once
#include <cstddef>
#include <string>

#include "platform/Analytics.h"
#include "platform/Files.h"

namespace krugl {

class Log;

// The desktop's analytics: every event is one JSON line in "events.jsonl"
// in the data folder, and nothing is sent anywhere. Past `maxBytes` the
// older half of the lines is dropped. A file that cannot be read is left
// as it is; an event that cannot be written is lost, told once in the log.
class JsonLinesAnalytics final : public LocalAnalytics {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr std::size_t kMaxBytes = 1 << 20;

    JsonLinesAnalytics(Files folder, Log& log, std::size_t maxBytes = kMaxBytes)
        : folder_(std::move(folder)), log_(log), maxBytes_(maxBytes) {}

    void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    void Lost(const std::string& why);

    Files folder_;
    Log& log_;
    std::size_t maxBytes_;
    bool told_ = false;
};

}  // namespace krugl
