#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

// The desktop sleeps through the quiet times the game claims, and every
// scenario runs with --check-quiet, which fails a frame that changes the
// picture inside one. These show that still screens claim them, that a
// press wakes the game for just its animation, and that sleeping through
// them changes no picture.
namespace {

constexpr const char* kUntilInput = R"({"seconds":null,"holder":""})";

bool Busy(const std::string& quiet) { return Shows(quiet, "\"seconds\":0,"); }

// Frames, one at a time, until one ends in a quiet time; how many ran.
int FramesUntilQuiet(DriverSession& driver) {
    int frames = 0;
    while (frames < 600) {
        driver.Send("frames 1");
        ++frames;
        if (!Busy(driver.Send("quiet"))) break;
    }
    return frames;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(QuietTimes, AStillMenuSleepsUntilInputAndAPressWakesItForItsAnimationOnly) {
    TempDir dir;
    DriverSession driver(dir.Path());
    driver.Send("frames 2");
    driver.Send("restart");  // a player who has played opens on the menu
    driver.Send("wait 3");
    EXPECT_EQ(driver.Send("quiet"), kUntilInput);
    driver.Send("wait 30");
    EXPECT_EQ(driver.Send("quiet"), kUntilInput);

    // The panel slides up for 0.35 s: 21 frames, the press's own among them.
    ASSERT_EQ(driver.Send("tap MenuCampPanelButton"), "ok");
    EXPECT_EQ(FramesUntilQuiet(driver), 21);
    EXPECT_EQ(driver.Send("quiet"), kUntilInput);

    // It slides away for 0.3 s; the panel's switch then rests after its
    // wait, a timed change that the game sleeps up to.
    ASSERT_EQ(driver.Send("tap MenuCampPanelClose"), "ok");
    EXPECT_EQ(FramesUntilQuiet(driver), 18);
    const std::string waiting = driver.Send("quiet");
    EXPECT_TRUE(Shows(waiting, "\"holder\":\"sequences\"")) << waiting;
    EXPECT_FALSE(Busy(waiting));
    EXPECT_NE(waiting, kUntilInput);
    driver.Send("wait 1");
    EXPECT_EQ(driver.Send("quiet"), kUntilInput);
}

// The same play frame by frame and with every quiet time stepped through
// in one frame, as the desktop sleeps: the same pictures at the same
// moments, in far fewer frames.
TEST(QuietTimes, SleepingThroughQuietTimesChangesNoPicture) {
    const std::vector<std::string> shots = {"menu", "opening", "open", "closed", "shop", "countdown", "later"};
    auto script = [&](const TempDir& dir) {
        auto shot = [&](int i) { return "screenshot " + dir.File(shots[i] + ".png") + "\n"; };
        return "frames 2\nrestart\nwait 3\n" + shot(0) +
               "tap MenuCampPanelButton\nwait 0.1\n" + shot(1) + "wait 3\n" + shot(2) +
               "tap MenuCampPanelClose\nwait 2.5\n" + shot(3) +
               "press UIManager.ShowOrCloseOptions\n"
               "frames 1\n"
               "press ResetStats.AddCroogls\n"
               "press UIManager.ShowOrCloseCharacterWindow\n"
               "frames 1\n" +
               Repeat("press PlayerLevels.IntPlus\nframes 1\n", 9) +
               "press UIManager.ShowOrCloseShop\n"
               "wait 2\n" + shot(4) + "tap Potion0Buy\nwait 2.5\n" + shot(5) + "wait 7.3\n" + shot(6) + "state\n";
    };
    TempDir frameByFrame, sleeping;
    const DriverRun every = RunDriver(frameByFrame.Path(), script(frameByFrame), "--test-mode");
    const DriverRun slept = RunDriver(sleeping.Path(), script(sleeping), "--test-mode --sleep-quiet");
    ASSERT_EQ(every.exitCode, 0) << every.lines.back();
    ASSERT_EQ(slept.exitCode, 0) << slept.lines.back();
    for (const std::string& name : shots) {
        SCOPED_TRACE(name);
        const std::string picture = Bytes(frameByFrame.File(name + ".png"));
        EXPECT_FALSE(picture.empty());
        EXPECT_TRUE(picture == Bytes(sleeping.File(name + ".png")));
    }
    EXPECT_NE(Bytes(frameByFrame.File("shop.png")), Bytes(frameByFrame.File("countdown.png")));
    EXPECT_NE(Bytes(frameByFrame.File("countdown.png")), Bytes(frameByFrame.File("later.png")));
    const std::string everyState = States(every).back(), sleptState = States(slept).back();
    EXPECT_LT(Number(sleptState, "frame") * 3, Number(everyState, "frame"));
}

}  // namespace
