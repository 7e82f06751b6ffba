/*
 * Checks the turning of ticks into calendar dates, the clock that tests move by hand and the clock
 * of the system. A tick is a ten-millionth of a second, counted from the first day of year 1.
 * TicksOfUnixSeconds shifts Unix seconds onto that scale, and ExpectDateTime compares a date field
 * by field.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace krugl {
namespace {

std::int64_t TicksOfUnixSeconds(std::int64_t seconds) {
    return Clock::kUnixEpochTicks + seconds * Clock::kTicksPerSecond;
}

void ExpectDateTime(const LocalDateTime& t, int year, int month, int day, int hour, int minute, int second,
                    int dayOfWeek) {
    EXPECT_EQ(t.year, year);
    EXPECT_EQ(t.month, month);
    EXPECT_EQ(t.day, day);
    EXPECT_EQ(t.hour, hour);
    EXPECT_EQ(t.minute, minute);
    EXPECT_EQ(t.second, second);
    EXPECT_EQ(t.dayOfWeek, dayOfWeek);
}

TEST(DateTimeFromTicks, ConvertsToTheGregorianCalendar) {
    // Weekdays count from Monday as 1. A negative tick count is held at the first day of year 1.
    // The last two cases are a single tick apart, across midnight: the fraction of a second is
    // dropped, never rounded up into the next day.
    const struct {
        std::int64_t ticks;
        int year, month, day, hour, minute, second, dayOfWeek;
    } cases[] = {
        {0, 1, 1, 1, 0, 0, 0, 1},
        {-5, 1, 1, 1, 0, 0, 0, 1},
        {Clock::kUnixEpochTicks, 1970, 1, 1, 0, 0, 0, 4},
        {TicksOfUnixSeconds(-2'203'891'200), 1900, 3, 1, 0, 0, 0, 4},   // 1900 has no 29 February
        {TicksOfUnixSeconds(951'782'400), 2000, 2, 29, 0, 0, 0, 2},     // 2000 has one
        {TicksOfUnixSeconds(1'709'210'096), 2024, 2, 29, 12, 34, 56, 4},
        {TicksOfUnixSeconds(1'798'070'399) + Clock::kTicksPerSecond - 1, 2026, 12, 23, 23, 59, 59, 3},
        {TicksOfUnixSeconds(1'798'070'400), 2026, 12, 24, 0, 0, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        ExpectDateTime(DateTimeFromTicks(c.ticks), c.year, c.month, c.day, c.hour, c.minute, c.second,
                       c.dayOfWeek);
    }
}

TEST(ManualClock, StartsOnNewYearMorningAndMovesWhenTold) {
    ManualClock utc;
    ExpectDateTime(utc.LocalNow(), 2026, 1, 1, 9, 0, 0, 4);

    // The second argument is the offset from UTC in minutes: 180 turns 9:00 into 12:00 and leaves
    // UtcTicks as it was.
    ManualClock moscow(utc.UtcTicks(), 180);
    ExpectDateTime(moscow.LocalNow(), 2026, 1, 1, 12, 0, 0, 4);
    moscow.AdvanceSeconds(1.5 * 86'400);
    ExpectDateTime(moscow.LocalNow(), 2026, 1, 3, 0, 0, 0, 6);
    moscow.AdvanceSeconds(0.25);
    EXPECT_EQ(moscow.UtcTicks() - utc.UtcTicks(), std::int64_t(1.5 * 86'400 * 1e7) + 2'500'000);
    moscow.AdvanceSeconds(-3600);
    ExpectDateTime(moscow.LocalNow(), 2026, 1, 2, 23, 0, 0, 5);
}

TEST(ManualClock, StaysWithinTheCalendar) {
    ManualClock clock;
    // Each step is 1e17 ticks, so a hundred of them would overflow a 64-bit count if the clock did
    // not stop at kMaxTicks.
    for (int i = 0; i < 100; ++i) clock.AdvanceSeconds(1e10);
    EXPECT_EQ(clock.UtcTicks(), Clock::kMaxTicks);
    clock.AdvanceSeconds(-1);
    EXPECT_EQ(clock.UtcTicks(), Clock::kMaxTicks - Clock::kTicksPerSecond);
    // This one step is -1e19 ticks, more than 64 bits hold, and must still end at 0.
    clock.AdvanceSeconds(-1e12);
    EXPECT_EQ(clock.UtcTicks(), 0);
}

TEST(SystemClock, TicksAgreeWithTheUnixTime) {
    const std::int64_t before = std::time(nullptr);
    const std::int64_t ticks = SystemClock().UtcTicks();
    const std::int64_t after = std::time(nullptr);
    EXPECT_GE(ticks, TicksOfUnixSeconds(before));
    // time() drops the fraction, so ticks read within the second of after can lie almost a whole
    // second above it.
    EXPECT_LT(ticks, TicksOfUnixSeconds(after + 2));  // time() may read a coarser clock
}

}  // namespace
}  // namespace krugl
