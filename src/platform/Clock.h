#pragma once
#include <cstdint>
#include <string>

namespace krugl {

struct LocalDateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

// Wall-clock time. Ticks are 100-nanosecond units counted from
// 0001-01-01 00:00 UTC, the decimal form stored in the preference keys.
class Clock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    virtual ~Clock() = default;
    virtual std::int64_t UtcTicks() const = 0;
    virtual LocalDateTime LocalNow() const = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t UtcTicks() const override;
    LocalDateTime LocalNow() const override;
};

// A clock that moves only when told to: headless runs and tests.
class ManualClock final : public Clock {
public:
    // 2026-01-01 09:00 UTC unless told otherwise; local time = UTC + offset.
    explicit ManualClock(std::int64_t utcTicks = kUnixEpochTicks + 1'767'258'000LL * kTicksPerSecond,
                         int utcOffsetMinutes = 0);
    std::int64_t UtcTicks() const override { return ticks_; }
    LocalDateTime LocalNow() const override;

    void Set(std::int64_t utcTicks) { ticks_ = utcTicks; }
    // Stays within 0 to kMaxTicks.
    void AdvanceSeconds(double seconds);

private:
    std::int64_t ticks_;
    int offsetMinutes_;
};

// Calendar conversion of a tick count (UTC or already shifted to local),
// proleptic Gregorian; a negative count gives 0001-01-01 00:00.
LocalDateTime DateTimeFromTicks(std::int64_t ticks);
// "YYYY-MM-DD", `between`, "hh:mm:ss" of a tick count.
std::string DateTimeText(std::int64_t ticks, char between);

}  // namespace krugl
