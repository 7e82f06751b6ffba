#pragma once
#include <cstdint>

namespace krugl {

// The longest sleep through a quiet time, in seconds: the wall clock ticks.
inline constexpr double kLongestSleep = 1;
// The whole frames at `rate` a frame stands for that sleeps through a
// quiet time of `quiet` seconds: at least one, at most a second's.
long long QuietFrames(double quiet, int rate);

// When the desktop loop runs its frames, in ticks of a steady counter.
//
// Frames keep to a schedule, so that on average they take the frame time
// to the microsecond and the stepped clock keeps to the real one; a game
// that fell behind starts a new schedule rather than rush. Input wakes the
// wait and is played at once, in a frame of its own that leaves the
// schedule as it was. A quiet time (Scene::QuietFor) is slept through in
// whole frames, up to a second at a time; input that breaks such a sleep
// starts a new schedule from its own frame.
class FrameSchedule {
public:
    explicit FrameSchedule(std::uint64_t ticksPerSecond) : perSecond_(double(ticksPerSecond)) {}

    // The step of the frame starting at `now`, in seconds: 0 for the first.
    // A frame that came about on time steps by the time it stood for, so
    // that a steady game steps evenly and its recording stays short; a late
    // one by the time it took, but at most 0.1 s or the quiet time slept
    // through: a stall (a dragged window) must not become one giant step.
    float Step(std::uint64_t now, int rate);
    // After a frame that ended at `now` and may sleep `quiet` seconds
    // (0 when it must not); `early` when input woke the wait before it.
    // Gives the counter reading to wait until.
    std::uint64_t Plan(std::uint64_t now, int rate, double quiet, bool early);
    // The frames the wait that ended stood for: 1 unless it slept through
    // a quiet time and was not woken early.
    long long Slots(bool early) const { return early ? 1 : slots_; }

private:
    double perSecond_;
    bool started_ = false;
    std::uint64_t last_ = 0;      // when the last frame started
    std::uint64_t deadline_ = 0;  // when the next scheduled frame is due
    long long slots_ = 1;         // the frames from the last scheduled one to it
};

}  // namespace krugl
