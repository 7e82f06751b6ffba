/*
 * Schedules reminders through the notification service: a series at launch and a single one for
 * the end of the death debuff. Start clears the old ones, registers the channel and schedules the
 * series; the public debuff calls then replace, drop or check the single one. Its id is kept in
 * prefs, where 0 means none. The checkDebafNot flag in GameSettings goes false when it is
 * scheduled and true when it is cancelled. Those calls do nothing until Start has found
 * GameSettings.
 */
#include "services/NotificationsManager.h"

#include <algorithm>
#include <cmath>

#include "battle/GameSettings.h"
#include "economy/HeartsTimer.h"
#include "engine/Scene.h"
#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/Prefs.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kFirstReminderHour = 11;
constexpr int kLastReminderHour = 20;
// Longer than any debuff; it keeps an odd timer reading a sane number.
constexpr float kLongestDebafSeconds = 24 * 60 * 60;

// The reminders of days 3, 5, 7 and 11; days 1 and 2 take the rotating
// texts and the player's name.
struct FixedReminder {
    int day;
    const char* title;
    const char* body;
};
// Day 11 is scheduled apart in SendLaunchReminders, as its title carries the player's name.
constexpr FixedReminder kFixedReminders[] = {
    {3, "Кругл скучает", "Его любимый Землянин совсем пропал"},
    {5, "Лгурк не понимает", "Кому же теперь строить козни?"},
    {7, "Не надо так", "Ворбо Тукк посрамлён, пророчество не сбывается :("},
};

}  // namespace

const char* const NotificationsManager::text[kTextCount] = {
    "Монстры соскучились по твоим Выкруглам",
    "Скорее! Кругл выносит Лгурка",
    "А не проявить ли удаль молодецкую",
    "Робокот помнит твои вкусные Выкруглы",
    "Лгурк опять собирается готовить, берегись!",
    "Акцио Круглы... Тьфу, не тот Мир",
    "Погода на Rezuzuvе сегодня заглядение",
    "Ворбо Тукк опять запил, сейчас выскочит предсказание",
    "Раньше было лучше, но это не точно",
};

// Once per run. Cancelling everything also drops a pending debuff
// reminder, so one is scheduled again while the debuff still runs.
void NotificationsManager::Start() {
    gameSettings = scene().Find<GameSettings>();
    heartsTimer = scene().Find<HeartsTimer>();
    Notifications* service = services().notifications;
    // The two lookups come before this test because the debuff calls need them even when the
    // series was already sent.
    if (gameSettings == nullptr || gameSettings->notificationsSend || service == nullptr) return;
    service->CancelAll();
    // The stored id no longer names a pending reminder, so it and the flag are reset together; a
    // later CancelDebafReminder then has nothing to cancel.
    Write(*services().prefs, keys::IdNotDebaf, 0);
    gameSettings->checkDebafNot = true;
    // The reminders name this channel by its id, so it is registered before the first is
    // scheduled.
    service->RegisterChannel({kChannelId, "Brevolk words dayly", "Generic notifications", 3});
    SendLaunchReminders();
    gameSettings->notificationsSend = true;
    if (heartsTimer != nullptr && heartsTimer->heartsTimerActive) DebafNotification();
}

void NotificationsManager::SendLaunchReminders() {
    Prefs& prefs = *services().prefs;
    const std::string name = Read(prefs, keys::PlayerName, "");
    // Brings any stored number into 0 to 8, a negative one too: -1 % 9 is -1, adding 9 gives 8,
    // and 8 % 9 stays 8.
    const int a = (Read(prefs, keys::NotifText) % kTextCount + kTextCount) % kTextCount;
    const int b = (a + 1) % kTextCount;
    Schedule(name + "!", text[a], 1 * kDay);
    Schedule(name + "!", text[b], 2 * kDay);
    for (const FixedReminder& r : kFixedReminders) Schedule(r.title, r.body, r.day * kDay);
    Schedule("Привет " + name + "!", "В мирах Rezuzuvа почти закончилась магия, поможешь?", 11 * kDay);
    // The second text is stored, so the next run begins with it: texts 3 and 4 now, then 4 and 5.
    Write(prefs, keys::NotifText, b);
}

void NotificationsManager::DebafNotification() {
    if (gameSettings == nullptr) return;
    const int minutes = DebafMinutesLeft();
    const int hour = services().clock->LocalNow().hour;
    // Both hours count, so 11:00 to 20:59 passes, judged by the time of this call. With a minimum
    // of 9, a debuff with 479 seconds left reads as 8 minutes and is skipped, while 480 seconds
    // reads as 9 and gets its reminder.
    if (hour < kFirstReminderHour || hour > kLastReminderHour || minutes < minDebafTime) return;
    ScheduleDebafReminder(minutes);
}

void NotificationsManager::DeleteDebafNotification() {
    if (gameSettings == nullptr) return;
    CancelDebafReminder();
}

void NotificationsManager::CheckDebafNotTimeLeft() {
    // A true flag means there is no debuff reminder of this run to drop.
    if (gameSettings == nullptr || gameSettings->checkDebafNot) return;
    if (DebafMinutesLeft() < minDebafTime) CancelDebafReminder();
}

void NotificationsManager::ScheduleDebafReminder(int minutes) {
    // Cancelled first, while the old id is still stored; writing the new id over it would leave
    // the old reminder out of reach.
    CancelDebafReminder();
    const std::string name = Read(*services().prefs, keys::PlayerName, "");
    const int id = Schedule(name + ", дебаф спал", "Можно врываться ;)", std::int64_t(minutes) * 60);
    // A failed schedule leaves the state that the cancel above has set: id 0 and the flag true.
    if (id <= 0) return;
    Write(*services().prefs, keys::IdNotDebaf, id);
    gameSettings->checkDebafNot = false;
}

// Only an id this run scheduled for the debuff is cancelled: the stored one
// may be of an earlier run, whose ids the service may have given again.
void NotificationsManager::CancelDebafReminder() {
    const int id = Read(*services().prefs, keys::IdNotDebaf);
    if (!gameSettings->checkDebafNot && id > 0 && services().notifications != nullptr)
        services().notifications->Cancel(id);
    Write(*services().prefs, keys::IdNotDebaf, 0);
    gameSettings->checkDebafNot = true;
}

int NotificationsManager::DebafMinutesLeft() const {
    // A missing timer, or one that reads NaN or infinity, counts as 0 seconds; the cast to int
    // below needs a finite number in range.
    const float seconds = heartsTimer != nullptr && std::isfinite(heartsTimer->secondsLeft)
                              ? std::clamp(heartsTimer->secondsLeft, 0.0f, kLongestDebafSeconds)
                              : 0.0f;
    // Goes to the next whole minute, so the reminder does not come before the debuff ends: 600
    // seconds gives 11 minutes and 599 gives 10.
    return int(seconds / 60) + 1;
}

int NotificationsManager::Schedule(const std::string& title, const std::string& body, std::int64_t secondsFromNow) {
    Notifications* service = services().notifications;
    if (service == nullptr) return 0;
    const std::int64_t later = secondsFromNow * Clock::kTicksPerSecond;
    // The present time is capped before `later` is added, so the sum cannot pass kMaxTicks or
    // overflow.
    const std::int64_t fire = std::min(Clock::kMaxTicks - later, services().clock->UtcTicks()) + later;
    return service->Schedule({title, body, "icon_main", fire}, kChannelId);
}

}  // namespace krugl
