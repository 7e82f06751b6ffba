#include "ui/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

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

const Table& SoftSquareTable() {
    static const Table table =
        MakeTable([](float phase) { return std::tanh(3.0f * std::sin(kTwoPi * phase)) * 0.8f; });
    return table;
}

float Lookup(const Table& table, float phase) {
    const float at = phase * kTableSize;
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
        if (hz <= 0 || hz >= 0.45f * float(sampleRate)) {
            a_ = 1;
            gain_ = 1;
            return;
        }
        a_ = 1 - std::exp(-kTwoPi * hz / float(sampleRate));
        const float b2 = (1 - a_) * (1 - a_);
        const float power = a_ * a_ * a_ * a_ * (1 + b2) / ((1 - b2) * (1 - b2) * (1 - b2));
        gain_ = 1 / std::sqrt(power);
    }

    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        const float white = float(state_ >> 8) / float(1u << 23) - 1.0f;
        y1_ += a_ * (white - y1_);
        y2_ += a_ * (y1_ - y2_);
        return y2_ * gain_;
    }

private:
    std::uint32_t state_;
    float a_ = 1, gain_ = 1, y1_ = 0, y2_ = 0;
};

float Smooth(float x) { return x * x * (3 - 2 * x); }

// A note's loudness over its time, with its divisions done once.
class Envelope {
public:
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
        if (pluck_) {
            const float rest = 1.0f - std::max(t - attack_, 0.0f) * perDecay_;
            return rise * rest * rest;
        }
        const float left = std::max(length_ - t, 0.0f);
        return std::min(rise, left < release_ ? Smooth(left * perRelease_) : 1.0f);
    }

private:
    float length_, attack_, release_;
    bool pluck_;
    float perAttack_, perDecay_, perRelease_;
};

// Phase in 0..1.
float Triangle(float phase) { return 4.0f * std::fabs(phase - (phase >= 0.5f ? 1.0f : 0.0f)) - 1.0f; }

void Advance(float& phase, float by) {
    phase += by;
    if (phase >= 1.0f) phase -= 1.0f;
}

std::size_t EndSample(const std::vector<Note>& notes, int sampleRate) {
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    return std::size_t(end * float(sampleRate)) + 1;
}

std::uint32_t Seed(std::size_t note) { return std::uint32_t(12345 + note) * 2654435761u; }

}  // namespace

// One note added to the mix, resumable after any sample: it carries its
// phases, slide, envelope and noise filter from one slice to the next.
class Voice {
public:
    // `room`: the mix's length, which the note does not pass.
    Voice(const Note& n, std::uint32_t seed, std::size_t room, int sampleRate)
        : note_(n),
          sampleRate_(sampleRate),
          perSample_(1 / float(sampleRate)),
          first_(std::size_t(n.start * float(sampleRate))),
          count_(std::min(std::size_t(n.length * float(sampleRate)), room - first_)),
          slideStep_(n.slideTo > 0 && count_ > 0 ? (n.slideTo - n.frequency) / float(count_) : 0.0f),
          table_(n.wave == Note::SoftSquare ? &SoftSquareTable() : &SineTable()),
          envelope_(n),
          noise_(seed),
          freq_(n.frequency) {
        noise_.SetCorner(n.frequency, sampleRate);
    }

    bool Done() const { return i_ == count_; }

    // Adds up to `budget` more samples of the note; returns how many.
    std::size_t Render(std::vector<float>& mix, std::size_t budget) {
        // Copied to locals, which the writes to the mix cannot alias.
        const Note n = note_;
        const Envelope envelope = envelope_;
        NoiseVoice noise = noise_;
        float freq = freq_, phase = phase_, vibratoPhase = vibratoPhase_;
        const bool slides = n.slideTo > 0;
        const Table& sine = SineTable();
        const float vibratoStep = n.vibratoHz * perSample_;
        float* at = mix.data() + first_;
        const std::size_t from = i_, end = i_ + std::min(budget, count_ - i_);
        for (std::size_t i = from; i < end; ++i, freq += slideStep_) {
            float value;
            if (n.wave == Note::Noise) {
                if (slides && i % kNoiseSlideStep == 0) noise.SetCorner(freq, sampleRate_);
                value = noise.Next();
            } else {
                float f = freq;
                if (n.vibratoDepth > 0) {
                    f *= 1 + n.vibratoDepth * Lookup(sine, vibratoPhase);
                    Advance(vibratoPhase, vibratoStep);
                }
                Advance(phase, f * perSample_);
                value = n.wave == Note::Triangle ? Triangle(phase) : Lookup(*table_, phase);
            }
            at[i] += n.volume * envelope.At(float(i) * perSample_) * value;
        }
        noise_ = noise;
        freq_ = freq;
        phase_ = phase;
        vibratoPhase_ = vibratoPhase;
        i_ = end;
        return end - from;
    }

private:
    const Note note_;
    const int sampleRate_;
    const float perSample_;
    const std::size_t first_, count_;
    const float slideStep_;
    const Table* const table_;
    const Envelope envelope_;
    NoiseVoice noise_;
    float freq_, phase_ = 0, vibratoPhase_ = 0;
    std::size_t i_ = 0;  // samples done
};

SynthJob::SynthJob(Score score) : score_(std::move(score)) {
    const float rate = float(score_.sampleRate);
    if (score_.loopSeconds > 0)
        loopLength_ = std::max<std::size_t>(std::size_t(std::lround(score_.loopSeconds * rate)), 1);
    mix_.assign(std::max(EndSample(score_.notes, score_.sampleRate), loopLength_), 0.0f);
}

SynthJob::SynthJob(SynthJob&&) noexcept = default;
SynthJob& SynthJob::operator=(SynthJob&&) noexcept = default;
SynthJob::~SynthJob() = default;

// The notes go into the mix one after another: however the work is
// sliced, every sample sums them in the same order.
bool SynthJob::Run(std::size_t budget) {
    while (next_ < score_.notes.size() && budget > 0) {
        if (!voice_) voice_ = std::make_unique<Voice>(score_.notes[next_], Seed(next_), mix_.size(), score_.sampleRate);
        budget -= voice_->Render(mix_, budget);
        if (voice_->Done()) {
            voice_.reset();
            ++next_;
        }
    }
    if (next_ == score_.notes.size() && !done_) Finish();
    return done_;
}

void SynthJob::Finish() {
    if (loopLength_ > 0) {
        for (std::size_t i = loopLength_; i < mix_.size(); ++i) mix_[i % loopLength_] += mix_[i];
        mix_.resize(loopLength_);
    }
    for (float& s : mix_) s = std::clamp(s, -1.0f, 1.0f);
    done_ = true;
}

SoundClip Synthesise(Score score) {
    SynthJob job(std::move(score));
    job.Run(std::numeric_limits<std::size_t>::max());
    return job.Take();
}

}  // namespace krugl
