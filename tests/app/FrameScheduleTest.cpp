/*
 * Checks the frame schedule with made-up clock readings, so no test waits for real time. Each test
 * takes the schedule through its cycle: Step gets the time a frame begins and returns the seconds
 * to advance, then Plan gets the time its work ended and returns when to wake next. The cases go
 * from steady frames through long sleeps to input and stalls.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "app/FrameSchedule.h"
#include "engine/Time.h"

namespace krugl {
namespace {

// Divides evenly by 60, so a frame is exactly 10,000 ticks and wake times can be compared without
// rounding.
constexpr std::uint64_t kPerSecond = 600'000;
constexpr int kRate = 60;
constexpr std::uint64_t kPeriod = kPerSecond / kRate;
constexpr float kFrame = 1.0f / kRate;

TEST(FrameScheduleTest, SteadyFramesStepByTheFrameTimeOnAGrid) {
    FrameSchedule schedule(kPerSecond);
    EXPECT_EQ(schedule.Step(1000, kRate), 0.0f);
    const std::uint64_t wake = schedule.Plan(1300, kRate, 0, false);
    EXPECT_EQ(wake, 1000 + kPeriod);
    // Woken a little late, a frame still steps by the frame time and the
    // grid holds.
    EXPECT_EQ(schedule.Step(wake + 500, kRate), kFrame);
    // The grid counts from the first frame at 1000: the wakes are 11,000 and 21,000, though the
    // frame between them began at 11,500.
    EXPECT_EQ(schedule.Plan(wake + 900, kRate, 0, false), 1000 + 2 * kPeriod);
}

TEST(FrameScheduleTest, AQuietTimeIsSleptInWholeFramesUpToASecond) {
    // A part of a frame counts as a whole one: 0.51 s is 30.6 frames and takes 31 slots. 2.5 s
    // would be 150 but stops at 60, one second.
    const struct {
        double quiet;
        long long slots;
    } cases[] = {
        {0, 1}, {1.0 / 120, 1}, {0.5, 30}, {0.51, 31}, {2.5, 60}, {kQuietForever, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quiet);
        FrameSchedule schedule(kPerSecond);
        schedule.Step(0, kRate);
        const std::uint64_t wake = schedule.Plan(10, kRate, c.quiet, false);
        EXPECT_EQ(wake, std::uint64_t(c.slots) * kPeriod);
        EXPECT_EQ(schedule.Slots(false), c.slots);
        EXPECT_EQ(schedule.Step(wake, kRate), kFrame * float(c.slots));
    }
}

TEST(FrameScheduleTest, InputThatBreaksASleepStepsByTheTimeSleptAndStartsANewSchedule) {
    FrameSchedule schedule(kPerSecond);
    schedule.Step(0, kRate);
    schedule.Plan(10, kRate, kQuietForever, false);
    // Input comes at 180,000 ticks, 0.3 s into a sleep planned to last until 600,000. The next
    // wake is counted from the Plan call, 180,050 + 10,000, and not from the old grid.
    const std::uint64_t input = kPerSecond * 3 / 10;
    EXPECT_FLOAT_EQ(schedule.Step(input, kRate), 0.3f);
    EXPECT_EQ(schedule.Slots(true), 1);
    const std::uint64_t next = schedule.Plan(input + 50, kRate, 0, true);
    EXPECT_EQ(next, input + 50 + kPeriod);
    EXPECT_EQ(schedule.Step(next, kRate), kFrame);
}

TEST(FrameScheduleTest, AStallStepsAtMostATenthOrTheQuietTimeAndRestartsTheSchedule) {
    FrameSchedule schedule(kPerSecond);
    schedule.Step(0, kRate);
    schedule.Plan(10, kRate, 0, false);
    EXPECT_FLOAT_EQ(schedule.Step(2 * kPerSecond, kRate), 0.1f);
    // Behind its schedule, the game runs its next frame at once.
    EXPECT_EQ(schedule.Plan(2 * kPerSecond + 10, kRate, 0, false), 2 * kPerSecond + 10);
    EXPECT_EQ(schedule.Slots(false), 1);

    // Now a full second of sleep was planned, so a wake 7 s after it began steps by 1 s, not by
    // the tenth allowed above.
    schedule.Step(2 * kPerSecond + 10, kRate);
    schedule.Plan(2 * kPerSecond + 20, kRate, kQuietForever, false);
    EXPECT_FLOAT_EQ(schedule.Step(9 * kPerSecond, kRate), 1.0f);
    EXPECT_EQ(schedule.Plan(9 * kPerSecond + 10, kRate, kQuietForever, false), 9 * kPerSecond + 10);
    EXPECT_EQ(schedule.Slots(false), 1);
}

}  // namespace
}  // namespace krugl
