#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameSettings.h"
#include "economy/HeartsTimer.h"
#include "platform/Notifications.h"
#include "services/NotificationsManager.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

// A service that gives its ids anew after every cancel-all, as a phone's
// may, so that a stale id names someone else's reminder.
struct ReusingIds final : Notifications {
    struct Scheduled {
        int id;
        Notification notification;
    };
    std::vector<Scheduled> scheduled;
    std::vector<int> cancelled;
    int lastId = 0;

    void CancelAll() override {
        scheduled.clear();
        lastId = 0;
    }
    void RegisterChannel(const NotificationChannel&) override {}
    int Schedule(const Notification& n, const std::string&) override {
        scheduled.push_back({++lastId, n});
        return lastId;
    }
    void Cancel(int id) override {
        cancelled.push_back(id);
        std::erase_if(scheduled, [id](const Scheduled& s) { return s.id == id; });
    }
    const Notification* Debaf() const {
        for (const Scheduled& s : scheduled)
            if (s.notification.text == "Можно врываться ;)") return &s.notification;
        return nullptr;
    }
};

constexpr std::int64_t kHour = 3600 * Clock::kTicksPerSecond;

struct NotificationsManagerTest : ::testing::Test {
    BattleKit kit;
    ReusingIds service;
    std::int64_t nine;  // 09:00 local on the kit's clock

    NotificationsManagerTest() {
        kit.services.notifications = &service;
        kit.scenes = std::make_unique<SceneManager>(kit.services, kit.time);
        kit.scenes->Register(kGameSceneName, [](Scene& scene) { BuildGameScene(scene, false); });
        nine = kit.clock.UtcTicks();
        kit.LoadGame();
    }
    NotificationsManager& reminders() { return kit.Get<NotificationsManager>(); }
    // The next launch: the run's flags start afresh and the scene loads.
    void Relaunch() {
        kit.Get<GameSettings>().notificationsSend = false;
        kit.LoadGame();
    }
    void DebafLeft(float seconds) {
        kit.Get<HeartsTimer>().secondsLeft = seconds;
        kit.Get<HeartsTimer>().heartsTimerActive = seconds > 0;
    }
};

TEST_F(NotificationsManagerTest, TheRotatingTextIsTakenModuloItsCount) {
    const struct {
        int stored, first, second;
    } cases[] = {{0, 0, 1}, {7, 7, 8}, {8, 8, 0}, {9, 0, 1}, {-5, 4, 5}, {INT_MAX, INT_MAX % 9, INT_MAX % 9 + 1},
                 {INT_MIN, (INT_MIN % 9 + 9) % 9, (INT_MIN % 9 + 10) % 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(kit.prefs, keys::NotifText, c.stored);
        Relaunch();
        ASSERT_EQ(service.scheduled.size(), 6u);
        EXPECT_EQ(service.scheduled[0].notification.text, NotificationsManager::text[c.first]);
        EXPECT_EQ(service.scheduled[1].notification.text, NotificationsManager::text[c.second]);
        EXPECT_EQ(Read(kit.prefs, keys::NotifText), c.second);
    }
}

TEST_F(NotificationsManagerTest, TheDebafReminderComesOnlyInTheDayHoursAndForLongDebafs) {
    const struct {
        int hour, minute;
        float secondsLeft;
        int minutes;  // from now; 0 for none
    } cases[] = {{10, 59, 1200, 0}, {11, 0, 1200, 21}, {20, 59, 1200, 21}, {21, 0, 1200, 0},
                 {11, 0, 510, 9},   {11, 0, 479, 0},   {15, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        reminders().DeleteDebafNotification();
        kit.clock.Set(nine + (c.hour - 9) * kHour + c.minute * kHour / 60);
        DebafLeft(c.secondsLeft);
        reminders().DebafNotification();
        const Notification* debaf = service.Debaf();
        ASSERT_EQ(debaf != nullptr, c.minutes > 0);
        if (debaf == nullptr) continue;
        EXPECT_EQ(debaf->fireUtcTicks - kit.clock.UtcTicks(), c.minutes * 60 * Clock::kTicksPerSecond);
        EXPECT_EQ(debaf->title, ", дебаф спал");
    }
}

// A crystal lift or a stage end with no debuff reminder of this run cancels
// nothing: neither the default id 0 nor an id left from an earlier run,
// which now names one of this launch's reminders.
TEST_F(NotificationsManagerTest, OnlyTheDebafReminderOfThisRunIsEverCancelled) {
    Write(kit.prefs, keys::IdNotDebaf, 3);
    reminders().DeleteDebafNotification();
    DebafLeft(60);
    reminders().CheckDebafNotTimeLeft();
    EXPECT_TRUE(service.cancelled.empty());
    EXPECT_EQ(service.scheduled.size(), 6u);

    kit.clock.Set(nine + 3 * kHour);
    DebafLeft(1200);
    reminders().DebafNotification();
    const int first = Read(kit.prefs, keys::IdNotDebaf);
    reminders().DebafNotification();  // a second death replaces it
    EXPECT_EQ(service.cancelled, std::vector<int>{first});
    DebafLeft(400);
    reminders().CheckDebafNotTimeLeft();
    EXPECT_EQ(service.cancelled, (std::vector<int>{first, first + 1}));
    EXPECT_EQ(service.Debaf(), nullptr);
    EXPECT_EQ(service.scheduled.size(), 6u);
    reminders().DeleteDebafNotification();
    EXPECT_EQ(service.cancelled.size(), 2u);
}

// Cancelling everything at a launch takes the debuff reminder with it; a
// debuff that still runs gets it again, under the new id.
TEST_F(NotificationsManagerTest, ALaunchWhileTheDebafRunsSchedulesItsReminderAgain) {
    kit.clock.Set(nine + 3 * kHour);
    DebafLeft(1200);
    reminders().DebafNotification();
    Relaunch();
    DebafLeft(0);
    ASSERT_EQ(service.scheduled.size(), 6u) << "no debuff left: the launch reminders only";

    kit.Get<GameManager>().data.debaf = 0.9f;
    Write(kit.prefs, keys::LastTimePlayerSlayed, std::to_string(kit.clock.UtcTicks()));
    Write(kit.prefs, keys::DidTimerEnded, "no");
    kit.Get<GameManager>().data.playerLvl = 15;
    kit.Get<SaveManager>().Save();
    Relaunch();
    ASSERT_EQ(service.scheduled.size(), 7u);
    ASSERT_NE(service.Debaf(), nullptr);
    EXPECT_EQ(Read(kit.prefs, keys::IdNotDebaf), 7);
    EXPECT_EQ(service.Debaf()->fireUtcTicks - kit.clock.UtcTicks(), 11 * 60 * Clock::kTicksPerSecond);
}

}  // namespace
