/*
 * Shows reminders by running desktop programs as child processes, with later ones handed to
 * systemd as timers that outlive the game. Schedule builds the show command first, then runs it at
 * once or wraps it in a systemd-run call, and Cancel stops the timer by the unit name derived from
 * the id. The pending ids are loaded in the constructor and written back after changes. When
 * loading fails, readable_ turns false and blocks scheduling, cancelling and storing alike.
 */
#include "platform/DesktopNotifications.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/Log.h"

extern char** environ;

namespace krugl {
namespace {

constexpr const char* kHeader = "krugl-notifications 1";
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr const char* kAppName = "Кругл";

std::string OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string full = (dir.empty() ? "." : dir) + "/" + program;
        if (access(full.c_str(), X_OK) == 0) return full;
    }
    return "";
}

bool UserManagerRuns() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info{};
    return runtime != nullptr && stat((std::string(runtime) + "/systemd/private").c_str(), &info) == 0;
}

// The data folder's own tag, so that two folders' timers never share a name.
std::string FolderTag(const std::string& dir) {
    // The hash depends only on the folder's text, so a later launch with the same folder gets the
    // same unit names and can stop timers set before.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : dir) hash = (hash ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", hash);
    return tag;
}

// The service's urgency levels: 0 low, 1 normal, 2 critical.
int UrgencyLevel(int importance) {
    if (importance <= 2) return 0;
    return importance >= 4 ? 2 : 1;
}
// Indexed by UrgencyLevel, so the order must follow its numbers.
constexpr const char* kUrgencyNames[] = {"low", "normal", "critical"};

// A GVariant text literal of a string, for gdbus, which parses its arguments.
std::string VariantString(const std::string& text) {
    // Quotes and backslashes get a backslash, so don't becomes 'don\'t' and cannot end the literal
    // early.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

DesktopNotifications::Programs DesktopNotifications::Programs::Find() {
    Programs p;
    // Without a user manager both paths stay empty, which makes Schedule refuse later reminders
    // and Stop do nothing.
    if (UserManagerRuns()) {
        p.systemdRun = OnPath("systemd-run");
        p.systemctl = OnPath("systemctl");
    }
    p.notifySend = OnPath("notify-send");
    p.gdbus = OnPath("gdbus");
    return p;
}

// The unit prefix reads folder_, not the moved-from parameter, so folder_ must stay declared
// before unitPrefix_.
DesktopNotifications::DesktopNotifications(Files folder, Log& log, const Clock& clock, Programs programs)
    : folder_(std::move(folder)), log_(log), clock_(clock), programs_(std::move(programs)),
      unitPrefix_("krugl-notify-" + FolderTag(folder_.Dir()) + "-") {
    Load();
}

DesktopNotifications::~DesktopNotifications() { Reap(true); }

std::string DesktopNotifications::UnitName(int id) const { return unitPrefix_ + std::to_string(id); }

void DesktopNotifications::Load() {
    const Files::ReadResult file = folder_.ReadUpTo(kFileName, kMaxFileBytes);
    if (file.status == Files::ReadStatus::Missing) return;
    std::istringstream in(file.bytes);
    std::string header, word, rest;
    long long next = 0;
    bool ok = file.status == Files::ReadStatus::Ok && std::getline(in, header) && header == kHeader &&
              (in >> word >> next) && word == "next" && next >= 1 && next < INT_MAX;
    long long id = 0, ticks = 0;
    while (ok && (in >> id >> ticks)) {
        ok = id >= 1 && id < next && ticks >= 0 && ticks <= Clock::kMaxTicks && !scheduled_.count(int(id));
        if (ok) scheduled_[int(id)] = ticks;
    }
    // The loop must have stopped at the end of the file. Text that is no number, such as abc,
    // stops it earlier, leaves eof() false and makes the file count as unreadable.
    if (ok && !(in >> rest) && in.eof()) {
        nextId_ = int(next);
        const std::int64_t now = clock_.UtcTicks();
        std::erase_if(scheduled_, [now](const auto& entry) { return entry.second <= now; });
        return;
    }
    // Entries before the bad one are already in the map, so they are dropped.
    scheduled_.clear();
    readable_ = false;
    TellOnce(toldUnreadable_, "Файл напоминаний " + std::string(kFileName) +
                                  " не читается, он оставлен как есть; напоминания не ставятся");
}

// Rewrites the whole file. With ids 1 and 2 pending and 3 to come, it holds the header, "next 3",
// then a line of id and ticks for each. A failed write is only logged; the timers run on.
void DesktopNotifications::Store() {
    std::string text = std::string(kHeader) + "\nnext " + std::to_string(nextId_) + "\n";
    for (const auto& [id, ticks] : scheduled_) text += std::to_string(id) + " " + std::to_string(ticks) + "\n";
    if (!folder_.WriteAtomic(kFileName, text))
        TellOnce(toldUnwritten_, "Не удалось записать " + std::string(kFileName) +
                                     ": уже поставленные напоминания не отменить после перезапуска");
}

void DesktopNotifications::CancelAll() {
    if (!readable_) return;
    std::vector<int> ids;
    for (const auto& entry : scheduled_) ids.push_back(entry.first);
    // One command stops them together; nextId_ is kept, so cancelled ids are not given out again
    // at once.
    Stop(ids);
    scheduled_.clear();
    Store();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The importance is read when a reminder is scheduled, so a later change leaves timers already
    // set as they are.
    importance_[channel.id] = channel.importance;
}

int DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    Reap(false);
    if (!readable_) return 0;
    std::vector<std::string> show = ShowCommand(notification, channelId);
    if (show.empty()) {
        TellOnce(toldNoShow_, "Нет ни notify-send, ни gdbus: напоминания не показываются");
        return 0;
    }
    const std::int64_t ticksLeft = notification.fireUtcTicks - clock_.UtcTicks();
    // Rounded up, so a timer is not set early: 25,000,000 ticks left give 3 s, and a single tick
    // gives 1 s.
    const std::int64_t seconds = (ticksLeft + Clock::kTicksPerSecond - 1) / Clock::kTicksPerSecond;
    if (seconds > 0 && programs_.systemdRun.empty()) {
        TellOnce(toldNoTimers_, "Нет службы таймеров пользователя (systemd --user): напоминания не ставятся");
        return 0;
    }
    const int id = nextId_;
    nextId_ = nextId_ < INT_MAX - 1 ? nextId_ + 1 : 1;
    // Needs no systemd. The id is not put in scheduled_, so a later Cancel finds nothing to stop.
    if (seconds <= 0) {
        Run(show);
    } else {
        std::vector<std::string> argv = {programs_.systemdRun, "--user", "--quiet", "--collect",
                                         "--unit=" + UnitName(id), "--on-active=" + std::to_string(seconds) + "s",
                                         "--timer-property=AccuracySec=1s"};
        // The command is started by the user manager, not by the game, so it gets the session bus
        // address passed along.
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            argv.push_back(std::string("--setenv=DBUS_SESSION_BUS_ADDRESS=") + bus);
        argv.insert(argv.end(), show.begin(), show.end());
        Run(argv);
        scheduled_[id] = notification.fireUtcTicks;
    }
    Store();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    Reap(false);
    if (!readable_ || scheduled_.erase(id) == 0) return;
    Stop({id});
    Store();
}

std::vector<std::string> DesktopNotifications::ShowCommand(const Notification& n, const std::string& channelId) const {
    const auto found = importance_.find(channelId);
    const int importance = found != importance_.end() ? found->second : 3;
    // The values follow the order of Notify's arguments. gdbus parses them as GVariant text, so
    // free text must go through VariantString.
    if (!programs_.gdbus.empty())
        return {programs_.gdbus, "call", "--session", "--dest=org.freedesktop.Notifications",
                "--object-path=/org/freedesktop/Notifications", "--method=org.freedesktop.Notifications.Notify",
                VariantString(kAppName), "uint32 0", VariantString(n.largeIcon), VariantString(n.title),
                VariantString(n.text), "@as []",
                "@a{sv} {'urgency': <byte " + std::to_string(UrgencyLevel(importance)) + ">}", "int32 -1"};
    // After "--" a title that starts with a dash is not taken for an option.
    if (!programs_.notifySend.empty())
        return {programs_.notifySend, std::string("--app-name=") + kAppName, "--icon=" + n.largeIcon,
                std::string("--urgency=") + kUrgencyNames[UrgencyLevel(importance)], "--", n.title, n.text};
    return {};
}

void DesktopNotifications::Stop(const std::vector<int>& ids) {
    if (ids.empty() || programs_.systemctl.empty()) return;
    std::vector<std::string> argv = {programs_.systemctl, "--user", "stop", "--quiet"};
    for (int id : ids) argv.push_back(UnitName(id) + ".timer");
    Run(argv);
}

// Started and left to run; its end is collected later, so nothing waits.
void DesktopNotifications::Run(const std::vector<std::string>& argv) {
    // The pointers refer into argv's strings, which outlive the call; posix_spawn needs the
    // closing null.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must already be a path, as OnPath returns.
    const int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) running_.push_back(pid);
    else log_.Error("Не удалось запустить " + argv[0]);
}

void DesktopNotifications::Reap(bool wait) {
    // waitpid gives 0 only for a child still running under WNOHANG. An ended child gives its pid
    // and an error gives -1, and both leave the list.
    std::erase_if(running_, [wait](pid_t pid) { return waitpid(pid, nullptr, wait ? 0 : WNOHANG) != 0; });
}

void DesktopNotifications::TellOnce(bool& told, const std::string& line) {
    if (told) return;
    told = true;
    log_.Error(line);
}

}  // namespace krugl
