/*
 * Turns 100-nanosecond tick counts into calendar dates and text, and gives two sources of such
 * counts: the system's time and a count set by hand. The date arithmetic is done in CivilFromDays,
 * which DateTimeFromTicks feeds with whole days moved to the Unix epoch. DateTimeText and the
 * manual clock's local time build on DateTimeFromTicks, while the system clock turns to it only
 * when localtime_r fails.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace krugl {

namespace {

constexpr std::int64_t kTicksPerDay = 86'400 * Clock::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

struct CivilDate {
    std::int64_t year;
    int month, day;
};

// Howard Hinnant's civil_from_days: days counted from 1970-01-01.
CivilDate CivilFromDays(std::int64_t z) {
    // Counting from 1 March of year 0 puts the leap day last in its year, so month lengths need no
    // leap case. Day 0 becomes 719468: era 4, day 135080 of it, year 369, day 306, shifted month
    // 10, which gives 1 January 1970.
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

std::int64_t SystemClock::UtcTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Clock::kTicksPerSecond>>;
    const auto sinceUnixEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceUnixEpoch.count();
}

LocalDateTime SystemClock::LocalNow() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return DateTimeFromTicks(UtcTicks());
    // A leap second, 60, is given as 59, so the seconds stay within 0 to 59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec < 60 ? local.tm_sec : 59,
            local.tm_wday};
}

ManualClock::ManualClock(std::int64_t utcTicks, int utcOffsetMinutes)
    : ticks_(utcTicks), offsetMinutes_(utcOffsetMinutes) {}

LocalDateTime ManualClock::LocalNow() const {
    return DateTimeFromTicks(ticks_ + std::int64_t(offsetMinutes_) * 60 * kTicksPerSecond);
}

void ManualClock::AdvanceSeconds(double seconds) {
    const double delta = seconds * double(kTicksPerSecond);
    const double ticks = double(ticks_) + delta;
    // NaN fails the first test too and gives 0. The range is checked in doubles before the step is
    // rounded. The step is then added to the integer count, because near 6.4e17 doubles lie 128
    // ticks apart and would lose small steps.
    ticks_ = !(ticks > 0) ? 0 : ticks >= double(kMaxTicks) ? kMaxTicks : ticks_ + std::llround(delta);
}

LocalDateTime DateTimeFromTicks(std::int64_t ticks) {
    if (ticks < 0) ticks = 0;
    const std::int64_t days = ticks / kTicksPerDay;
    const std::int64_t secondOfDay = (ticks % kTicksPerDay) / Clock::kTicksPerSecond;
    const CivilDate date = CivilFromDays(days - kDaysToUnixEpoch);
    LocalDateTime result;
    result.year = int(date.year);
    result.month = date.month;
    result.day = date.day;
    result.hour = int(secondOfDay / 3600);
    result.minute = int(secondOfDay / 60 % 60);
    result.second = int(secondOfDay % 60);
    // Day 719162, 1 January 1970, gives 719163 % 7 = 4, a Thursday.
    result.dayOfWeek = int((days + 1) % 7);  // 0001-01-01 was a Monday
    return result;
}

std::string DateTimeText(std::int64_t ticks, char between) {
    const LocalDateTime t = DateTimeFromTicks(ticks);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%c%02d:%02d:%02d", t.year, t.month, t.day, between, t.hour,
                  t.minute, t.second);
    return text;
}

}  // namespace krugl
