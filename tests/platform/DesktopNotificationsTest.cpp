#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Clock.h"
#include "platform/DesktopNotifications.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

constexpr std::int64_t kSecond = Clock::kTicksPerSecond;
// Shell text that would run if a title ever went through a shell.
const std::string kTitle = "Маша'; touch pwned; echo '$(touch pwned2)";
const std::string kText = "Можно врываться ;) \"`touch pwned3`\"";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A stand-in program that appends its arguments, one a line, to `log`.
std::string FakeProgram(const TempDir& dir, const std::string& name) {
    const std::string path = dir.File(name);
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> " << dir.File(name + ".log")
                        << "\necho --- >> " << dir.File(name + ".log") << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct Fakes {
    TempDir dir;
    DesktopNotifications::Programs programs{FakeProgram(dir, "systemd-run"), FakeProgram(dir, "systemctl"), "",
                                            FakeProgram(dir, "gdbus")};
    std::string Log(const std::string& name) const { return FileText(dir.File(name + ".log")); }
};

// A reminder a day ahead becomes a user timer that runs gdbus, with the
// title and text as arguments of their own; a later launch on the same
// folder still cancels it by its id, and what was cancelled is gone from
// the kept list.
TEST(DesktopNotifications, ATimerPerReminderCancelledByIdInALaterLaunch) {
    Fakes fakes;
    const std::optional<Files> folder = Files::Open(fakes.dir.File("data"), nullptr);
    ASSERT_TRUE(folder);
    Log log;
    ManualClock clock;
    int first = 0, second = 0;
    std::string unit;
    {
        DesktopNotifications service(*folder, log, clock, fakes.programs);
        service.RegisterChannel({"channel_bw", "Brevolk words dayly", "Generic notifications", 3});
        first = service.Schedule({kTitle, kText, "icon_main", clock.UtcTicks() + 86400 * kSecond}, "channel_bw");
        second = service.Schedule({"Привет !", "2", "icon_main", clock.UtcTicks() + 10 * kSecond}, "channel_bw");
        unit = service.UnitName(first);
    }
    ASSERT_GT(first, 0);
    EXPECT_GT(second, first);
    const std::vector<std::string> run = Lines(fakes.Log("systemd-run"));
    for (const std::string& arg : std::vector<std::string>{"--user", "--unit=" + unit, "--on-active=86400s", "--on-active=10s",
                                  "'" + std::string("Маша\\'; touch pwned; echo \\'$(touch pwned2)") + "'",
                                  "'" + kText + "'", "--method=org.freedesktop.Notifications.Notify"})
        EXPECT_TRUE(HasLine(run, arg)) << arg << " in\n" << fakes.Log("systemd-run");
    EXPECT_TRUE(HasLine(run, fakes.programs.gdbus));
    EXPECT_FALSE(std::filesystem::exists("pwned") || std::filesystem::exists(fakes.dir.File("pwned")));

    {
        DesktopNotifications later(*folder, log, clock, fakes.programs);
        later.Cancel(first);
        later.Cancel(first);  // no longer scheduled: nothing to stop
        later.Cancel(999);
    }
    EXPECT_EQ(fakes.Log("systemctl"), "--user\nstop\n--quiet\n" + unit + ".timer\n---\n");
    {
        DesktopNotifications again(*folder, log, clock, fakes.programs);
        again.CancelAll();
        EXPECT_GT(again.Schedule({"x", "y", "icon_main", clock.UtcTicks() + kSecond}, "channel_bw"), second)
            << "an id is never given twice";
    }
    const std::vector<std::string> stops = Lines(fakes.Log("systemctl"));
    EXPECT_TRUE(HasLine(stops, DesktopNotifications(*folder, log, clock, fakes.programs).UnitName(second) + ".timer"));
    EXPECT_FALSE(log.Contains("не читается"));
}

// A kept list that cannot be read is never written over, and nothing is
// scheduled that could not be cancelled later; the log says so once.
TEST(DesktopNotifications, AnUnreadableListIsLeftAsItIs) {
    Fakes fakes;
    const std::optional<Files> folder = Files::Open(fakes.dir.File("data"), nullptr);
    ASSERT_TRUE(folder);
    for (const std::string& bad : std::vector<std::string>{"garbage", "krugl-notifications 1\nnext 3\n5 100\n",
                                  "krugl-notifications 1\nnext 3\n1 -4\n", "krugl-notifications 1\nnext 0\n"}) {
        std::ofstream(folder->PathOf(DesktopNotifications::kFileName), std::ios::trunc) << bad;
        Log log;
        ManualClock clock;
        {
            DesktopNotifications service(*folder, log, clock, fakes.programs);
            service.CancelAll();
            EXPECT_EQ(service.Schedule({"a", "b", "icon_main", clock.UtcTicks() + 60 * kSecond}, "c"), 0) << bad;
            EXPECT_EQ(service.Schedule({"a", "b", "icon_main", clock.UtcTicks() + 60 * kSecond}, "c"), 0) << bad;
        }
        EXPECT_EQ(FileText(folder->PathOf(DesktopNotifications::kFileName)), bad);
        int told = 0;
        for (const LogLine& line : log.Lines()) told += line.text.find("не читается") != std::string::npos;
        EXPECT_EQ(told, 1) << bad;
    }
    EXPECT_EQ(fakes.Log("systemd-run"), "");
}

// Without a timer service or a way to show one, nothing is scheduled and
// the log says so once.
TEST(DesktopNotifications, WhatIsMissingIsToldOnce) {
    TempDir dir;
    const std::optional<Files> folder = Files::Open(dir.File("data"), nullptr);
    ASSERT_TRUE(folder);
    const struct {
        DesktopNotifications::Programs programs;
        std::string told;
    } cases[] = {{{"", "", "", "/bin/true"}, "Нет службы таймеров"}, {{"/bin/true", "/bin/true", "", ""}, "Нет ни"}};
    for (const auto& c : cases) {
        Log log;
        ManualClock clock;
        DesktopNotifications service(*folder, log, clock, c.programs);
        EXPECT_EQ(service.Schedule({"a", "b", "i", clock.UtcTicks() + 60 * kSecond}, "c"), 0);
        EXPECT_EQ(service.Schedule({"a", "b", "i", clock.UtcTicks() + 60 * kSecond}, "c"), 0);
        ASSERT_EQ(log.Lines().size(), 1u) << c.told;
        EXPECT_NE(log.Lines()[0].text.find(c.told), std::string::npos) << log.Lines()[0].text;
    }
}

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

bool WaitFor(const std::string& path, const std::string& fragment) {
    for (int i = 0; i < 100; ++i) {
        if (FileText(path).find(fragment) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Under a session bus of its own, a reminder due now reaches the
// freedesktop notification service's Notify call, title and text intact;
// dbus-monitor watches the call, so no notification daemon is needed.
TEST(DesktopNotifications, AReminderDueNowReachesTheSessionBus) {
    for (const char* program : {"dbus-run-session", "dbus-monitor", "gdbus"})
        if (!OnPath(program)) GTEST_SKIP() << program << " is missing (Debian: dbus-daemon, dbus-bin, libglib2.0-bin)";
    TempDir dir;
    const std::string bus = dir.File("bus.txt"), monitor = dir.File("monitor.txt");
    // The session lasts while its sleep runs; the bus address and the
    // sleep's pid are written out.
    const std::string session = "dbus-run-session -- sh -c 'echo $DBUS_SESSION_BUS_ADDRESS > " + bus +
                                "; dbus-monitor --session interface=org.freedesktop.Notifications > " + monitor +
                                " 2>/dev/null & sleep 30 & echo $! >> " + bus + "; wait $!' >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(session.c_str()), 0);
    ASSERT_TRUE(WaitFor(monitor, "NameAcquired")) << "the session bus did not start";
    const std::vector<std::string> lines = Lines(FileText(bus));
    ASSERT_EQ(lines.size(), 2u);
    setenv("DBUS_SESSION_BUS_ADDRESS", lines[0].c_str(), 1);

    const std::optional<Files> folder = Files::Open(dir.File("data"), nullptr);
    ASSERT_TRUE(folder);
    Log log;
    ManualClock clock;
    int id = 0;
    {
        DesktopNotifications service(*folder, log, clock);
        id = service.Schedule({kTitle, kText, "icon_main", clock.UtcTicks()}, "channel_bw");
    }
    const bool reached = WaitFor(monitor, "member=Notify");
    const std::string watched = FileText(monitor);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    kill(std::stoi(lines[1]), SIGTERM);
    EXPECT_GT(id, 0);
    ASSERT_TRUE(reached) << watched;
    EXPECT_NE(watched.find("string \"" + kTitle + "\""), std::string::npos) << watched;
    EXPECT_NE(watched.find("string \"Кругл\""), std::string::npos) << watched;
    EXPECT_NE(watched.find("Можно врываться ;) "), std::string::npos) << watched;
    EXPECT_FALSE(std::filesystem::exists("pwned") || std::filesystem::exists("pwned2"));
}

}  // namespace
}  // namespace krugl
