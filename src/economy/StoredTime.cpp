/*
 * Turns stored text into checked tick counts for the wall-clock timers, and a float of remaining
 * seconds into the number shown and the wait until it changes.
 */
#include "economy/StoredTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"

namespace krugl {

std::optional<std::uint64_t> ParseTicks(const std::string& text) {
    std::uint64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, ticks);
    // `from_chars` stops at the first character that is no digit, so "12x" is caught by `at !=
    // end`.
    if (text.empty() || error != std::errc() || at != end || ticks > std::uint64_t(Clock::kMaxTicks))
        return std::nullopt;
    return ticks;
}

std::uint64_t NowTicks(const Clock& clock) { return std::uint64_t(std::max<std::int64_t>(0, clock.UtcTicks())); }

std::uint64_t ReadStartTicks(Prefs& prefs, const StringKey& key, std::uint64_t now, Log& log, const char* what) {
    if (!Has(prefs, key)) return now;
    const std::string text = Read(prefs, key);
    if (const auto ticks = ParseTicks(text)) return *ticks;
    log.Error(std::string(what) + " не читается: \"" + text + "\"");
    Write(prefs, key, std::to_string(now));
    return now;
}

long long CountdownSeconds(float secondsLeft) {
    // By default halves go to the even number: 2.5 shows 2, 3.5 shows 4.
    return secondsLeft > 0 ? (long long)std::nearbyint(secondsLeft) : 0;
}

double SecondsUntilCountdownTurns(float secondsLeft) {
    const double left = secondsLeft;
    // Zero is already shown from here on, so the next change is the end itself.
    if (left <= 0.5) return std::max(left, 0.0);
    // At 3.2 the display reads 3 until 2.5, which is 0.7 seconds away.
    return std::max(left - (std::nearbyint(left) - 0.5), 0.0);
}

}  // namespace krugl
