/*
 * Checks which analytics events the game sends for a won stage, a lost stage and adverts, and that
 * a hidden game does not run on. Scripts ask for `events` at several points, and the answers are
 * compared as whole strings, so an extra event, a missing one or a changed order fails the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// The `events` answers, in order.
std::vector<std::string> Events(const DriverRun& run) {
    std::vector<std::string> events;
    // The answers are recognised by their form alone: an event list is a JSON array, so its line
    // starts with a bracket.
    for (const std::string& line : run.lines)
        if (line.starts_with("[")) events.push_back(line);
    return events;
}

// Stage 0 won with seed 7 (monsters made sturdier, as in the stage flow),
// then its croogls doubled by an advert.
TEST(Analytics, AWonStageAndItsDoubledCrooglsAreTold) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "setpref nmbBuff_tier_0_world_0_dif_0 float 2.2\n"
                                                    "events\n"
                                                    "wait 5\n" +
                                                    Repeat("answer right\nwait 1\n", 18) +
                                                    "wait 15\n"
                                                    "look EndTitle\n"
                                                    "events\n"
                                                    "tap DoubleCrooglsButton\n"
                                                    "frames 2\n"
                                                    "events\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    // Makes sure that the stage really was won before the events are judged; a lost fight would
    // otherwise look like a fault in the analytics.
    ASSERT_TRUE(run.Has("\"text\":\"Победа!\""));
    const std::vector<std::string> events = Events(run);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "[]");
    EXPECT_EQ(events[1], "[{\"name\":\"stage_completed\",\"parameters\":{}}]");
    // The list grows over the run and is not emptied by asking for it, so the completed stage
    // appears again ahead of the doubled croogls.
    EXPECT_EQ(events[2],
              "[{\"name\":\"stage_completed\",\"parameters\":{}},{\"name\":\"ads_double_croogls\",\"parameters\":{}}]");
}

// A death whose advert is closed early earns nothing and sends nothing;
// declining the chance then loses the stage.
TEST(Analytics, ALostStageIsToldAndAnAdvertClosedEarlyIsNot) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDieWithAChance +
                                                    "ads fail\n"
                                                    "tap ContinueAdButton\n"
                                                    "frames 2\n"
                                                    "events\n"
                                                    "key Escape\n"
                                                    "frames 2\n"
                                                    "look EndTitle\n"
                                                    "events\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    ASSERT_TRUE(run.Has("\"text\":\"Поражение\""));
    const std::vector<std::string> events = Events(run);
    ASSERT_EQ(events.size(), 2u);
    // Taken after the advert was closed early and before Escape declines the chance. The death
    // alone has sent nothing yet; stage_lost comes only with the refusal.
    EXPECT_EQ(events[0], "[]");
    EXPECT_EQ(events[1], "[{\"name\":\"stage_lost\",\"parameters\":{}}]");
}

}  // namespace

namespace {

// A hidden game (a minimised window) stands still: the monster's timer
// waits until the game is shown again.
TEST(Analytics, AHiddenGameStandsStillUntilItIsShown) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + "wait 5\nstate\nhide\nwait 3\nstate\nshow\nwait 3\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 3u);
    // The first two states lie on either side of three hidden seconds, so equal times mean that
    // the timer stood still. The third comes after three visible seconds and must be lower, which
    // rules out a timer that is simply stopped.
    EXPECT_EQ(Number(states[1], "timeLeft"), Number(states[0], "timeLeft")) << states[1];
    EXPECT_LT(Number(states[2], "timeLeft"), Number(states[1], "timeLeft")) << states[2];
}

}  // namespace
