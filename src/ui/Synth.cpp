/*
 * Turns lists of notes into sound clips. Mix makes a silent buffer that reaches the end of the
 * last note, and Render adds each note to it as wave or filtered noise times envelope and volume.
 * Synthesise then limits the sum, while SynthesiseLoop first folds whatever rings past the loop's
 * end back onto its start.
 */
#include "ui/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace krugl {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kTableSize = 1024;
constexpr float kDefaultEdge = 0.008f;  // seconds: short enough to feel instant, long enough not to click
constexpr int kNoiseSlideStep = 32;     // samples between corner updates of a sliding noise

using Table = std::array<float, kTableSize + 1>;

// One cycle of a wave, sampled for cheap look-ups; the extra last entry
// closes the cycle for the interpolation.
Table MakeTable(float (*wave)(float)) {
    Table table{};
    for (int i = 0; i <= kTableSize; ++i) table[std::size_t(i)] = wave(float(i) / kTableSize);
    return table;
}

const Table& SineTable() {
    static const Table table = MakeTable([](float phase) { return std::sin(kTwoPi * phase); });
    return table;
}

// A sine pushed through tanh, which flattens its tops; the peak is tanh(3) * 0.8, about 0.796.
const Table& SoftSquareTable() {
    static const Table table =
        MakeTable([](float phase) { return std::tanh(3.0f * std::sin(kTwoPi * phase)) * 0.8f; });
    return table;
}

float Lookup(const Table& table, float phase) {
    const float at = phase * kTableSize;
    // Phase must lie in 0..1. At exactly 1 the index is held at 1023 and f becomes 1, which reads
    // the closing entry and nothing beyond it.
    const int i = std::min(int(at), kTableSize - 1);
    const float f = at - float(i);
    return table[std::size_t(i)] + (table[std::size_t(i) + 1] - table[std::size_t(i)]) * f;
}

// White noise through two one-pole low-passes, scaled back to about the
// loudness of the unfiltered noise.
class NoiseVoice {
public:
    explicit NoiseVoice(std::uint32_t seed) : state_(seed) {}

    void SetCorner(float hz, int sampleRate) {
        // No usable corner, or one from 45% of the sample rate up (19845 Hz at 44100), turns the
        // filter off: with a_ at 1 the noise passes unchanged.
        if (hz <= 0 || hz >= 0.45f * float(sampleRate)) {
            a_ = 1;
            gain_ = 1;
            return;
        }
        a_ = 1 - std::exp(-kTwoPi * hz / float(sampleRate));
        const float b2 = (1 - a_) * (1 - a_);
        // The share of white noise power that two such filters in a row let through: the sum of
        // their squared impulse response. For a_ = 0.5 it is about 0.185, so the gain is about
        // 2.32.
        const float power = a_ * a_ * a_ * a_ * (1 + b2) / ((1 - b2) * (1 - b2) * (1 - b2));
        gain_ = 1 / std::sqrt(power);
    }

    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Takes the upper 24 bits, which are more random than the low ones in this kind of
        // generator and fit a float exactly. The result runs from -1 to just under 1.
        const float white = float(state_ >> 8) / float(1u << 23) - 1.0f;
        y1_ += a_ * (white - y1_);
        y2_ += a_ * (y1_ - y2_);
        return y2_ * gain_;
    }

private:
    std::uint32_t state_;
    float a_ = 1, gain_ = 1, y1_ = 0, y2_ = 0;
};

// Maps 0..1 onto 0..1 with a flat slope at both ends, so fades begin and end without a corner.
float Smooth(float x) { return x * x * (3 - 2 * x); }

// A note's loudness over its time, with its divisions done once.
class Envelope {
public:
    // An unset attack takes 8 ms or a quarter of the note, whichever is less: a 0.02 s note rises
    // in 0.005 s. The floor of 1e-4 keeps the decay finite when the attack fills the whole note.
    explicit Envelope(const Note& n)
        : length_(n.length),
          attack_(n.attack > 0 ? n.attack : std::min(kDefaultEdge, n.length * 0.25f)),
          release_(n.release > 0 ? n.release : kDefaultEdge),
          pluck_(n.shape == Note::Pluck),
          perAttack_(1 / attack_),
          perDecay_(1 / std::max(n.length - attack_, 1e-4f)),
          perRelease_(1 / release_) {}

    float At(float t) const {
        const float rise = t < attack_ ? Smooth(t * perAttack_) : 1.0f;
        // A pluck falls with the square of the time left, a quarter of full loudness halfway
        // through the decay, and reaches zero at its end, so it needs no release.
        if (pluck_) {
            const float rest = 1.0f - std::max(t - attack_, 0.0f) * perDecay_;
            return rise * rest * rest;
        }
        const float left = std::max(length_ - t, 0.0f);
        // The lesser of rise and fall, so a note too short for both turns from one to the other
        // without a jump.
        return std::min(rise, left < release_ ? Smooth(left * perRelease_) : 1.0f);
    }

private:
    float length_, attack_, release_;
    bool pluck_;
    // Must stay declared after attack_ and release_: members are initialised in declaration order,
    // and these divide by them.
    float perAttack_, perDecay_, perRelease_;
};

// Phase in 0..1.
float Triangle(float phase) { return 4.0f * std::fabs(phase - (phase >= 0.5f ? 1.0f : 0.0f)) - 1.0f; }

void Advance(float& phase, float by) {
    phase += by;
    // One subtraction is enough while a step is below a full cycle, that is, while the frequency
    // is below the sample rate.
    if (phase >= 1.0f) phase -= 1.0f;
}

std::size_t EndSample(const std::vector<Note>& notes, int sampleRate) {
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    // The extra sample keeps every note's first sample inside the buffer, and gives an empty list
    // one silent sample.
    return std::size_t(end * float(sampleRate)) + 1;
}

// Adds one note to `out`, which is long enough for it.
void Render(const Note& n, std::uint32_t seed, std::vector<float>& out, int sampleRate) {
    const float rate = float(sampleRate), perSample = 1 / rate;
    const std::size_t first = std::size_t(n.start * rate);
    // Since first is below out.size(), the subtraction cannot wrap round; a note's start must not
    // be negative.
    const std::size_t count = std::min(std::size_t(n.length * rate), out.size() - first);
    // Also protects the division by count below.
    if (count == 0) return;
    const bool slides = n.slideTo > 0;
    const float slideStep = slides ? (n.slideTo - n.frequency) / float(count) : 0.0f;
    const Table& sine = SineTable();
    const Table* table = n.wave == Note::SoftSquare ? &SoftSquareTable() : &sine;
    const Envelope envelope(n);
    NoiseVoice noise(seed);
    noise.SetCorner(n.frequency, sampleRate);
    const float vibratoStep = n.vibratoHz * perSample;
    float freq = n.frequency, phase = 0, vibratoPhase = 0;
    float* at = out.data() + first;
    for (std::size_t i = 0; i < count; ++i, freq += slideStep) {
        float value;
        if (n.wave == Note::Noise) {
            // The corner costs an exp and a square root, so it follows the slide once every 32
            // samples.
            if (slides && i % kNoiseSlideStep == 0) noise.SetCorner(freq, sampleRate);
            value = noise.Next();
        } else {
            float f = freq;
            if (n.vibratoDepth > 0) {
                // The depth is a fraction of the frequency: 0.01 swings it by 1% either way.
                f *= 1 + n.vibratoDepth * Lookup(sine, vibratoPhase);
                Advance(vibratoPhase, vibratoStep);
            }
            Advance(phase, f * perSample);
            value = n.wave == Note::Triangle ? Triangle(phase) : Lookup(*table, phase);
        }
        at[i] += n.volume * envelope.At(float(i) * perSample) * value;
    }
}

std::vector<float> Mix(const std::vector<Note>& notes, std::size_t minimum, int sampleRate) {
    std::vector<float> out(std::max(EndSample(notes, sampleRate), minimum), 0.0f);
    std::uint32_t seed = 12345;
    // Each note gets a different seed, so overlapping noises do not coincide, while the fixed
    // start makes every run sound the same.
    for (const Note& n : notes) Render(n, seed++ * 2654435761u, out, sampleRate);
    return out;
}

SoundClip Clipped(std::vector<float> samples, int sampleRate) {
    // Limited after mixing, since overlapping notes may add up to more than 1.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    SoundClip clip;
    clip.sampleRate = sampleRate;
    clip.samples = std::move(samples);
    return clip;
}

}  // namespace

SoundClip Synthesise(const std::vector<Note>& notes, int sampleRate) {
    return Clipped(Mix(notes, 0, sampleRate), sampleRate);
}

SoundClip SynthesiseLoop(const std::vector<Note>& notes, float seconds, int sampleRate) {
    // At least one sample, or the remainder below would divide by zero.
    const std::size_t length = std::max<std::size_t>(std::size_t(std::lround(seconds * float(sampleRate))), 1);
    std::vector<float> samples = Mix(notes, length, sampleRate);
    // With a length of 100, sample 130 is added to sample 30, and so is 230; a tail longer than
    // the loop wraps as often as needed.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return Clipped(std::move(samples), sampleRate);
}

}  // namespace krugl
