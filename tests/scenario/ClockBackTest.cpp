#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Wrong answers until the last heart goes (the 13th strike with this
// seed), then through the first death's scene to the end window.
const std::string kDie = kStorySeen + "wait 4\n" + Repeat("answer wrong\nwait 1\n", 13) + "wait 3\n" +
                         Repeat("key Return\nwait 0.5\n", 5) + "wait 0.5\n";

// At level 1 the debuff lasts five minutes. The clock set back a day right
// after the death starts those five minutes again from there, across a
// restart, and not a day and five minutes.
TEST(ClockBack, TheDebuffRunsItsFullTimeFromTheMomentTheClockWasSetBack) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDie +
                                                    "clock -86400\nframes 2\nstate\n"
                                                    "clock +200\nrestart\nframes 2\nstate\n"
                                                    "clock +98\nframes 2\nstate\n"
                                                    "clock +3\nframes 2\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(Number(states[0], "debafSecondsLeft"), 299) << "set back: " << states[0];
    EXPECT_EQ(Number(states[1], "debafSecondsLeft"), 99) << "restarted 200 s later: " << states[1];
    EXPECT_TRUE(Shows(states[2], "\"debaf\":0.95")) << "a second before its end: " << states[2];
    EXPECT_TRUE(Shows(states[2], "\"heartsTimerActive\":true")) << states[2];
    EXPECT_TRUE(Shows(states[3], "\"debaf\":1,")) << "past its end: " << states[3];
    EXPECT_TRUE(Shows(states[3], "\"heartsTimerActive\":false")) << states[3];
}

}  // namespace
