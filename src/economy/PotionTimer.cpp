#include "economy/PotionTimer.h"

#include <cstdio>

#include "economy/StoredTime.h"

namespace krugl {
namespace {

constexpr std::uint64_t kTicksPerMs = 10'000;
constexpr const char* kTimerRuns = "no";
constexpr const char* kTimerEnded = "yes";

}  // namespace

void PotionTimer::Start(float runningMs, std::uint64_t now, Prefs& prefs, Log& log) {
    msToWait = runningMs;
    lastTimeBaffed = ReadStartTicks(prefs, keys::LastTimeBaffed(potion_), now, log, "Время зелья");
    // A strength without its start (a store put together by hand) gets
    // one now, so the potion ends after its time instead of never.
    if (Read(prefs, keys::Baff(potion_)) > 0 && !Has(prefs, keys::LastTimeBaffed(potion_)))
        Write(prefs, keys::LastTimeBaffed(potion_), std::to_string(now));
    baffTimerActive = !IsBaffActive(now, prefs);
}

void PotionTimer::Begin(float strength, std::uint64_t now, Prefs& prefs) {
    lastTimeBaffed = now;
    Write(prefs, keys::LastTimeBaffed(potion_), std::to_string(now));
    Write(prefs, keys::DidBaffTimerEnded(potion_), kTimerRuns);
    Write(prefs, keys::Baff(potion_), strength);
    baffTimerActive = true;
}

bool PotionTimer::IsBaffActive(std::uint64_t now, Prefs& prefs) {
    if (Read(prefs, keys::Baff(potion_)) <= 0) {
        secondsLeft = 0;
    } else {
        RestartIfAheadOf(now, prefs);
        const std::uint64_t elapsedMs = (now - lastTimeBaffed) / kTicksPerMs;
        secondsLeft = (msToWait - float(elapsedMs)) / 1000;
    }
    if (secondsLeft > 0) return false;
    secondsLeft = 0;
    if (Read(prefs, keys::Baff(potion_)) > 0 || Read(prefs, keys::DidBaffTimerEnded(potion_)) == kTimerRuns) {
        Write(prefs, keys::DidBaffTimerEnded(potion_), kTimerEnded);
        Write(prefs, keys::Baff(potion_), 0.0f);
    }
    return true;
}

bool PotionTimer::Step(std::uint64_t now, Prefs& prefs) {
    if (!baffTimerActive || !IsBaffActive(now, prefs)) return false;
    baffTimerActive = false;
    return true;
}

// A start ahead of the clock (the clock was set back) moves to now once,
// so the potion runs its full time from here and is never lost to the
// change.
void PotionTimer::RestartIfAheadOf(std::uint64_t now, Prefs& prefs) {
    if (lastTimeBaffed <= now) return;
    lastTimeBaffed = now;
    Write(prefs, keys::LastTimeBaffed(potion_), std::to_string(now));
}

std::string PotionTimer::Countdown(float secondsLeft) {
    const long long total = CountdownSeconds(secondsLeft);
    char text[40];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total % 3600 / 60, total % 60);
    return text;
}

}  // namespace krugl
