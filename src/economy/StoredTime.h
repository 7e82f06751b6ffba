#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace krugl {

class Clock;
class Log;
class Prefs;
struct StringKey;

// The wall-clock timers' moments: UTC ticks stored as decimal text.

// Plain decimal digits that name a moment the clock can show.
std::optional<std::uint64_t> ParseTicks(const std::string& text);
std::uint64_t NowTicks(const Clock& clock);
// A stored start: absent reads as now; unreadable reads as now and is
// written back, so that the time runs from this moment on later start-ups
// too. `what` names it in the log.
std::uint64_t ReadStartTicks(Prefs& prefs, const StringKey& key, std::uint64_t now, Log& log, const char* what);
// The whole seconds a countdown shows: `secondsLeft` rounded to the
// nearest, none once it is over.
long long CountdownSeconds(float secondsLeft);
// Seconds until such a countdown shows another number (or ends).
double SecondsUntilCountdownTurns(float secondsLeft);

}  // namespace krugl
