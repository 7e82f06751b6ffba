/*
 * Turns the headless notification store into one JSON object with two arrays. Each entry is built
 * as an object of its own, joined with commas and put in through AddRaw, because Add would quote
 * it as a string.
 */
#include "app/NotificationsJson.h"

#include <cmath>

#include "app/Json.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessNotifications.h"

namespace krugl {
namespace {

std::string ChannelJson(const NotificationChannel& c) {
    return JsonObject()
        .Add("id", c.id)
        .Add("name", c.name)
        .Add("description", c.description)
        .Add("importance", c.importance)
        .Str();
}

std::string ScheduledJson(const HeadlessNotifications::Scheduled& s, std::int64_t nowTicks) {
    // The two times are judged differently: inSeconds is rounded, while fired compares exact
    // ticks. One due in 0.4 s shows inSeconds 0 with fired false, and one due 2.5 s ago shows -3
    // with fired true.
    const Notification& n = s.notification;
    return JsonObject()
        .Add("id", s.id)
        .Add("channel", s.channel)
        .Add("title", n.title)
        .Add("text", n.text)
        .Add("icon", n.largeIcon)
        .Add("fireTime", DateTimeText(n.fireUtcTicks, 'T') + "Z")
        .Add("inSeconds", std::llround(double(n.fireUtcTicks - nowTicks) / Clock::kTicksPerSecond))
        .Add("fired", n.fireUtcTicks <= nowTicks)
        .Str();
}

}  // namespace

std::string NotificationsJson(const HeadlessNotifications& notifications, std::int64_t nowTicks) {
    std::string channels, scheduled;
    for (const NotificationChannel& c : notifications.Channels())
        channels += (channels.empty() ? "" : ",") + ChannelJson(c);
    for (const HeadlessNotifications::Scheduled& s : notifications.Pending())
        scheduled += (scheduled.empty() ? "" : ",") + ScheduledJson(s, nowTicks);
    return JsonObject().AddRaw("channels", "[" + channels + "]").AddRaw("scheduled", "[" + scheduled + "]").Str();
}

}  // namespace krugl
