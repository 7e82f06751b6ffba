#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace krugl {

class Component;

// Timed sequences in scaled game time, the game's waits of 0.1 to 8.5 s:
//   sequences.Start(this).Wait(0.15f).Then([&]{ ... }).Wait(1).Then(...);
// A sequence belongs to a component and ends with it (and with its scene).
// Steps run between frames, in the order the sequences were started.
//
// Timing: a wait counts the time of the Advance calls after the sequence
// reached it, and is due once that time adds up to its length. A wait
// due part-way through a long frame still leaves its overshoot to the
// next wait, so a chain of waits never drifts from its total. Wait(0)
// goes straight on in the same Advance. A sequence started by a step runs
// its first steps in that same Advance, without that Advance's time.
class Sequences {
public:
    class Builder {
    public:
        Builder& Wait(float seconds);
        Builder& WaitRealtime(float seconds);  // ignores the time scale
        Builder& Then(std::function<void()> step);
        int Id() const { return id_; }

    private:
        friend class Sequences;
        Builder(Sequences& owner, int id) : owner_(owner), id_(id) {}
        Sequences& owner_;
        int id_;
    };

    Builder Start(const Component* owner);
    void Stop(int id);
    void StopAll(const Component* owner);
    void Clear();
    bool Running(int id) const;
    int Count() const;

    // Advances by scaled and real seconds; runs every step that became due.
    void Advance(float scaledSeconds, float realSeconds);
    // Real seconds until the first wait is due, at `timeScale` (see
    // Component::QuietFor); 0 when a step waits to run.
    double QuietFor(float timeScale) const;

private:
    struct Step {
        enum Kind { WaitScaled, WaitReal, Call } kind;
        float seconds = 0;
        std::function<void()> call;
    };
    struct Sequence {
        int id;
        const Component* owner;
        std::vector<Step> steps;
        std::size_t next = 0;
        // Clock readings the current wait counts from.
        double scaledMark = 0, realMark = 0;
        bool stopped = false;
    };
    Sequence* FindSequence(int id);
    const Sequence* FindSequence(int id) const;
    void Append(int id, Step step);
    void Run(Sequence& sequence);
    // Whether the wait is over; if so, both clocks' marks move to its end.
    bool WaitOver(Sequence& sequence, const Step& wait) const;

    std::vector<std::unique_ptr<Sequence>> running_;
    int nextId_ = 1;
    double scaledNow_ = 0, realNow_ = 0;
    double scaledStep_ = 0, realStep_ = 0;  // of the current Advance
    bool advancing_ = false;
};

}  // namespace krugl
