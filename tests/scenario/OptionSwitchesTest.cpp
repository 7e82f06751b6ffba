/*
 * Drives one game run through a script that opens the options, taps four switches and restarts,
 * then reads the answers back in the order they were asked. The script looks at the same objects
 * three times: before the taps, after them and after the restart. Looks returns those answers by
 * object, so index 0 is the untouched game, 1 the switched one and 2 the restarted one. States are
 * asked only twice, after the taps and after the restart, and both must show the options off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// One look at each of the four switches. The script uses it three times, so every switch ends with
// exactly three answers, which the test counts before indexing them.
const std::string kLookSwitches =
    "look OptionSwitch0State\nlook OptionSwitch1State\nlook OptionSwitch2State\nlook OptionSwitch3State\n";

// Every switch turned off in the menu (the weather's by a double tap, which
// turns it once); after a restart each option still holds and the window
// shows them off.
TEST(OptionSwitches, EachSwitchTurnedOffHoldsAfterARestart) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "press UIManager.ShowOrCloseOptions\n"
                                                    "frames 2\n"
                                                    "look Weather\n" +
                                                    kLookSwitches +
                                                    "tap OptionSwitch0\nframes 1\n"
                                                    "tap OptionSwitch1\nframes 1\n"
                                                    "tap OptionSwitch2\nframes 1\n"
                                                    "tap OptionSwitch3\ntap OptionSwitch3\nframes 1\n"
                                                    "state\n"
                                                    "look Weather\n" +
                                                    kLookSwitches +
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "state\n"
                                                    "look Weather\n"
                                                    "press UIManager.ShowOrCloseOptions\n"
                                                    "frames 2\n" +
                                                    kLookSwitches);
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    const std::vector<std::string> weather = Looks(run, "Weather");
    ASSERT_EQ(weather.size(), 3u);
    EXPECT_TRUE(Shows(weather[0], "\"shown\":true")) << weather[0];
    // The label has to start at on, or the later off would prove nothing. The third look comes
    // after the restart and a fresh opening of the options, so it shows the kept setting.
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> looks = Looks(run, "OptionSwitch" + std::to_string(i) + "State");
        ASSERT_EQ(looks.size(), 3u);
        EXPECT_TRUE(Shows(looks[0], "\"text\":\"Вкл\"")) << looks[0];
        EXPECT_TRUE(Shows(looks[1], "\"text\":\"Выкл\"")) << looks[1];
        EXPECT_TRUE(Shows(looks[2], "\"text\":\"Выкл\"")) << looks[2];
    }
    // Both states must agree: the first proves that the taps took effect, the second that the
    // restart did not bring the defaults back.
    for (const std::string& state : states) {
        EXPECT_TRUE(Shows(state, "\"audioPaused\":true")) << state;
        EXPECT_TRUE(Shows(state, "\"dayNightEnabled\":false")) << state;
        for (const char* member : {"dayNight", "allSounds", "music", "weather"})
            EXPECT_EQ(Number(state, member), 0) << member;
    }
    EXPECT_TRUE(Shows(states[0], "\"dayNight\":1")) << "the light phase fixed at 1";
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(Shows(weather[i], "\"shown\":false")) << weather[i];
}

}  // namespace
