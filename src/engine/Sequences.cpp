/*
 * Runs chains of waits and calls against two clocks, one scaled and one real. Start adds an empty
 * sequence, the builder appends steps to it by id, and Advance moves both clocks and runs each
 * sequence until it meets a wait that is not over. Each sequence carries a mark on both clocks for
 * the moment its last wait ended, and the next wait counts from there. Stopping one sequence only
 * flags it; the end of the next pass erases it.
 */
#include "engine/Sequences.h"

#include <algorithm>

#include "engine/Time.h"

namespace krugl {

namespace {
// Frame times are sums of floats; a wait this close to its end is due.
constexpr double kDueTolerance = 1e-5;

// How long ago, on the other clock, a wait ended `over` ago on its own:
// within one Advance the two clocks run at the ratio of their steps.
double OnOtherClock(double over, double ownStep, double otherStep) {
    // A wait accepted within the tolerance can be slightly early, making `over` negative, and a
    // clock that stood still gives no ratio; both count as ended now.
    if (over <= 0 || ownStep <= 0) return 0;
    // With steps of 0.1 scaled and 0.2 real, a scaled wait that is 0.05 over ended 0.1 real
    // seconds ago. The cap keeps the answer within the latest step.
    return std::min(over, ownStep) * otherStep / ownStep;
}
}  // namespace

Sequences::Builder& Sequences::Builder::Wait(float seconds) {
    // A negative wait would set the mark back before the previous step's end and bring later waits
    // forward, so it counts as zero.
    owner_.Append(id_, {Step::WaitScaled, std::max(seconds, 0.0f), {}});
    return *this;
}

Sequences::Builder& Sequences::Builder::WaitRealtime(float seconds) {
    owner_.Append(id_, {Step::WaitReal, std::max(seconds, 0.0f), {}});
    return *this;
}

Sequences::Builder& Sequences::Builder::Then(std::function<void()> step) {
    owner_.Append(id_, {Step::Call, 0, std::move(step)});
    return *this;
}

Sequences::Builder Sequences::Start(const Component* owner) {
    auto sequence = std::make_unique<Sequence>();
    sequence->id = nextId_++;
    sequence->owner = owner;
    // Both marks start at the present, so the first wait counts from Start, whichever clock it
    // uses.
    sequence->scaledMark = scaledNow_;
    sequence->realMark = realNow_;
    running_.push_back(std::move(sequence));
    return Builder(*this, running_.back()->id);
}

void Sequences::Append(int id, Step step) {
    // A stopped sequence is not found, so the step is dropped. One that has run out is stopped
    // too: steps must be added before the pass that finds none left.
    if (Sequence* sequence = FindSequence(id)) sequence->steps.push_back(std::move(step));
}

Sequences::Sequence* Sequences::FindSequence(int id) {
    for (auto& sequence : running_)
        if (sequence->id == id && !sequence->stopped) return sequence.get();
    return nullptr;
}

const Sequences::Sequence* Sequences::FindSequence(int id) const {
    for (const auto& sequence : running_)
        if (sequence->id == id && !sequence->stopped) return sequence.get();
    return nullptr;
}

void Sequences::Stop(int id) {
    if (Sequence* sequence = FindSequence(id)) sequence->stopped = true;
}

void Sequences::StopAll(const Component* owner) {
    for (auto& sequence : running_)
        if (sequence->owner == owner) sequence->stopped = true;
}

void Sequences::Clear() {
    // A step may clear while it runs; its sequence must outlive the call.
    if (advancing_) {
        for (auto& sequence : running_) sequence->stopped = true;
        return;
    }
    running_.clear();
}

bool Sequences::Running(int id) const { return FindSequence(id) != nullptr; }

int Sequences::Count() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(),
                                          [](const auto& sequence) { return !sequence->stopped; }));
}

void Sequences::Advance(float scaledSeconds, float realSeconds) {
    scaledNow_ += scaledSeconds;
    realNow_ += realSeconds;
    scaledStep_ = scaledSeconds;
    realStep_ = realSeconds;
    advancing_ = true;
    // By index: steps may start new sequences, which run in this pass too.
    for (std::size_t i = 0; i < running_.size(); ++i) Run(*running_[i]);
    advancing_ = false;
    // Erased only after the loop, since Run still holds its sequence while a step stops it, and
    // erasing would shift the indexes.
    std::erase_if(running_, [](const auto& sequence) { return sequence->stopped; });
}

void Sequences::Run(Sequence& sequence) {
    while (!sequence.stopped && sequence.next < sequence.steps.size()) {
        Step& step = sequence.steps[sequence.next];
        if (step.kind == Step::Call) {
            // Moved out: the step may add steps to its own sequence.
            std::function<void()> call = std::move(step.call);
            ++sequence.next;
            if (call) call();
            continue;
        }
        if (!WaitOver(sequence, step)) return;
        ++sequence.next;
    }
    sequence.stopped = true;
}

double Sequences::QuietFor(float timeScale) const {
    double quiet = kQuietForever;
    for (const auto& sequence : running_) {
        // A sequence with no steps left has nothing to call, so it does not shorten the quiet
        // time.
        if (sequence->stopped || sequence->next >= sequence->steps.size()) continue;
        const Step& step = sequence->steps[sequence->next];
        if (step.kind == Step::Call) return 0;
        const bool scaled = step.kind == Step::WaitScaled;
        // The tolerance is taken off here as well, so a wait that WaitOver would accept already
        // gives 0.
        const double left = (scaled ? sequence->scaledMark : sequence->realMark) + step.seconds -
                            (scaled ? scaledNow_ : realNow_) - kDueTolerance;
        if (left <= 0) return 0;
        if (!scaled) {
            quiet = std::min(quiet, left);
        } else if (timeScale > 0) {
            // Turns scaled seconds into real ones: 3 left at time scale 0.5 take 6. At scale 0 the
            // wait cannot end, so it sets no limit.
            quiet = std::min(quiet, left / double(timeScale));
        }
    }
    return quiet;
}

bool Sequences::WaitOver(Sequence& sequence, const Step& wait) const {
    bool scaled = wait.kind == Step::WaitScaled;
    double due = (scaled ? sequence.scaledMark : sequence.realMark) + wait.seconds;
    double over = (scaled ? scaledNow_ : realNow_) - due;
    if (over + kDueTolerance < 0) return false;
    if (scaled) {
        // The mark moves to the due time, not to now: a 1 second wait noticed at 1.05 leaves it at
        // 1, so another ends at 2 and late frames do not add up.
        sequence.scaledMark = due;
        // The real mark moves as well, so that a following WaitRealtime counts from the same
        // moment.
        sequence.realMark = realNow_ - OnOtherClock(over, scaledStep_, realStep_);
    } else {
        sequence.realMark = due;
        sequence.scaledMark = scaledNow_ - OnOtherClock(over, realStep_, scaledStep_);
    }
    return true;
}

}  // namespace krugl
