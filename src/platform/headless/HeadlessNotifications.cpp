/*
 * Holds channels and scheduled notifications in plain lists; nothing is delivered, so an entry
 * stays until it is cancelled.
 */
#include "platform/headless/HeadlessNotifications.h"

#include <algorithm>

namespace krugl {

void HeadlessNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    // A known id is overwritten in place, so ids stay unique.
    if (same != channels_.end()) *same = channel;
    else channels_.push_back(channel);
}

int HeadlessNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    // Ids start at 1 and are not reused, even after everything is cancelled.
    scheduled_.push_back({++lastId_, channelId, notification});
    return lastId_;
}

void HeadlessNotifications::Cancel(int id) {
    std::erase_if(scheduled_, [id](const Scheduled& s) { return s.id == id; });
}

}  // namespace krugl
