#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace krugl {

// An event's parameters, in the order they were given; values are text.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// The app-events analytics service. Everything runs on the game's thread.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the service. `onInitComplete` is called once it has started,
    // or failed to; `onHideUnity(shown)` each time the game's view is
    // hidden or shown again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

// A service kept on this machine: it starts at once, and the runner tells
// it when the game's window is hidden or shown.
class LocalAnalytics : public Analytics {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) override;
    void ActivateApp() override { ++activations_; }

    void ViewShown(bool shown) const;
    int Activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideUnity_;
};

// One event as a line of JSON: {"name":"player_lvl","parameters":{"lvl":"10"}}.
std::string AnalyticsEventJson(const std::string& name, const AnalyticsParameters& parameters);

}  // namespace krugl
