#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/Files.h"
#include "platform/Notifications.h"

namespace krugl {

class Clock;
class Log;

// The desktop's reminders. Each is a per-user transient timer of systemd
// (`systemd-run --user --on-active`), so it fires also while the game is
// closed, and it is shown through the freedesktop notification service
// (gdbus, else notify-send). One due by now is shown at once. Commands run
// with a fixed argument vector, never through a shell. The scheduled ids
// and fire times are kept in the data folder, so a later launch can still
// cancel them; a file that cannot be read is left as it is, and nothing is
// scheduled then. What is missing is told once in the log.
class DesktopNotifications final : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.txt";

    // The programs used, by path; an empty one is not there.
    struct Programs {
        std::string systemdRun, systemctl, notifySend, gdbus;
        // From PATH; the timers only when a user service manager runs.
        static Programs Find();
    };

    DesktopNotifications(Files folder, Log& log, const Clock& clock, Programs programs = Programs::Find());
    // Waits for the commands still running.
    ~DesktopNotifications() override;

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;

    // The unit a scheduled id runs as, without its ".timer".
    std::string UnitName(int id) const;

private:
    void Load();
    void Store();
    std::vector<std::string> ShowCommand(const Notification& notification, const std::string& channelId) const;
    void Stop(const std::vector<int>& ids);
    void Run(const std::vector<std::string>& argv);
    void Reap(bool wait);
    void TellOnce(bool& told, const std::string& line);

    Files folder_;
    Log& log_;
    const Clock& clock_;
    Programs programs_;
    std::string unitPrefix_;
    bool readable_ = true;
    int nextId_ = 1;
    std::map<int, std::int64_t> scheduled_;  // id -> fire time, UTC ticks
    std::map<std::string, int> importance_;  // by channel id
    std::vector<pid_t> running_;
    bool toldUnreadable_ = false, toldNoTimers_ = false, toldNoShow_ = false, toldUnwritten_ = false;
};

}  // namespace krugl
