#pragma once
#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace krugl {

// Keeps what the game schedules, for the driver and tests. It outlives the
// game, so ids go on rising across restarts.
class HeadlessNotifications final : public Notifications {
public:
    struct Scheduled {
        int id = 0;
        std::string channel;
        Notification notification;
    };

    void CancelAll() override { scheduled_.clear(); }
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;

    // Still scheduled, in the order they were.
    const std::vector<Scheduled>& Pending() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

private:
    std::vector<Scheduled> scheduled_;
    std::vector<NotificationChannel> channels_;
    int lastId_ = 0;
};

}  // namespace krugl
