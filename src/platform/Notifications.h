#pragma once
#include <cstdint>
#include <string>

namespace krugl {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the service's "default"
};

struct Notification {
    std::string title;
    std::string text;
    std::string largeIcon;
    std::int64_t fireUtcTicks = 0;  // the Clock's ticks
};

// The device's local notification service: reminders it shows at their
// time, also while the game is closed. Nothing here waits.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The id of the scheduled notification, always above 0 and never given
    // twice; 0 when nothing could be scheduled.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
    // An id that is not scheduled (fired, cancelled, never given) is let be.
    virtual void Cancel(int id) = 0;
};

}  // namespace krugl
