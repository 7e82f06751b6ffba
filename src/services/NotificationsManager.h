#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace krugl {

class GameSettings;
class HeartsTimer;

// The reminders: a series over the next eleven days, scheduled anew once
// per run, and one that the death debuff has worn off.
class NotificationsManager final : public Component {
public:
    static constexpr const char* kChannelId = "channel_bw";
    static constexpr int kTextCount = 9;
    // The rotating texts of the first two reminders.
    static const char* const text[kTextCount];

    void Start() override;

    void DebafNotification();
    void DeleteDebafNotification();
    void CheckDebafNotTimeLeft();

    int minDebafTime = 9;  // minutes

private:
    void SendLaunchReminders();
    void ScheduleDebafReminder(int minutes);
    void CancelDebafReminder();
    int DebafMinutesLeft() const;
    int Schedule(const std::string& title, const std::string& body, std::int64_t secondsFromNow);

    GameSettings* gameSettings = nullptr;
    HeartsTimer* heartsTimer = nullptr;
};

}  // namespace krugl
