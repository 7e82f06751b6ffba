/*
 * Turns counter readings into the game time a frame advances and the moment the next is due. Plan
 * leaves in slots_ the length of the wait it set, and the next Step measures the real time against
 * it.
 */
#include "app/FrameSchedule.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {
constexpr double kLongestStall = 0.1;
constexpr double kFallenBehind = 0.05;

float FrameStep(double seconds, int rate, long long slots) {
    if (rate <= 0) return float(std::min(seconds, kLongestStall));
    const float frame = 1.0f / float(rate);
    const float stood = frame * float(slots);
    // At rate 60 the margin is about 4.2 ms: 18 ms steps as 16.7, but 25 ms steps as 25.
    if (std::abs(seconds - stood) < frame * 0.25) return stood;
    return float(std::min(seconds, std::max(kLongestStall, double(stood))));
}

}  // namespace

long long QuietFrames(double quiet, int rate) {
    // The slack absorbs rounding: 0.05 s at 60 stays 3 frames if the product lands just above 3.
    const double frames = std::ceil(quiet * rate - 1e-3);
    return frames >= 1 ? (long long)std::min(frames, kLongestSleep * rate) : 1;
}

float FrameSchedule::Step(std::uint64_t now, int rate) {
    const bool first = !started_;
    const double seconds = double(now - last_) / perSecond_;
    if (first) {
        started_ = true;
        deadline_ = now;
    }
    last_ = now;
    return first ? 0.0f : FrameStep(seconds, rate, slots_);
}

std::uint64_t FrameSchedule::Plan(std::uint64_t now, int rate, double quiet, bool early) {
    if (rate <= 0) {
        slots_ = 1;
        return deadline_ = now;
    }
    // Input in the middle of a sleep: what it set going runs from now.
    if (early && slots_ > 1) deadline_ = now;
    if (!early || slots_ > 1) {
        slots_ = QuietFrames(quiet, rate);
        deadline_ += std::uint64_t(perSecond_ / rate) * std::uint64_t(slots_);
    }
    // Over 50 ms late, the backlog is dropped.
    if (now > deadline_ + std::uint64_t(perSecond_ * kFallenBehind)) {
        deadline_ = now;
        slots_ = 1;
    }
    return deadline_;
}

}  // namespace krugl
