#pragma once
#include <cstdint>
#include <string>

namespace krugl {

class HeadlessNotifications;

// One line of JSON: the registered channels and every scheduled
// notification with its fire time (UTC), the whole seconds (rounded) until it
// fires from `nowTicks`, and whether it would have fired by then.
std::string NotificationsJson(const HeadlessNotifications& notifications, std::int64_t nowTicks);

}  // namespace krugl
