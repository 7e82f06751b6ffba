#pragma once
#include <string>
#include <vector>

#include "platform/Device.h"

namespace krugl {

// Remembers every vibration asked for, in milliseconds.
class RecordingVibration final : public Vibration {
public:
    void Vibrate(int milliseconds) override;
    const std::vector<int>& Durations() const { return durations_; }

private:
    std::vector<int> durations_;
};

// Remembers every web address asked to be opened.
class RecordingUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;
    const std::vector<std::string>& Urls() const { return urls_; }

private:
    std::vector<std::string> urls_;
};

}  // namespace krugl
