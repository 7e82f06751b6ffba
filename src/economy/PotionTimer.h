#pragma once
#include <cstdint>
#include <string>

#include "state/PrefKeys.h"

namespace krugl {

class Log;

// One potion's wall-clock countdown. Everything that defines a running
// potion is in the store, so it resumes after a restart and ends while the
// game is closed.
class PotionTimer {
public:
    explicit PotionTimer(Potion potion) : potion_(potion) {}

    // At start-up: `runningMs` is every potion's running time.
    void Start(float runningMs, std::uint64_t now, Prefs& prefs, Log& log);
    // A potion bought: the keys are written so that a kill between any two
    // writes leaves no running potion without an end (start and end flag
    // first, the strength last).
    void Begin(float strength, std::uint64_t now, Prefs& prefs);
    // True when no potion of this kind runs or its time is over; false
    // while it runs. Ends a potion whose time is over.
    bool IsBaffActive(std::uint64_t now, Prefs& prefs);
    // The per-frame step: true when the running potion ended just now.
    bool Step(std::uint64_t now, Prefs& prefs);

    Potion potion() const { return potion_; }
    bool Running() const { return baffTimerActive; }
    float SecondsLeft() const { return secondsLeft; }
    // "HH:MM:SS"; the whole seconds are rounded before the split, so the
    // seconds never read 60.
    static std::string Countdown(float secondsLeft);

private:
    void RestartIfAheadOf(std::uint64_t now, Prefs& prefs);

    Potion potion_;
    float msToWait = 0;
    float secondsLeft = 0;
    std::uint64_t lastTimeBaffed = 0;
    bool baffTimerActive = false;
};

}  // namespace krugl
