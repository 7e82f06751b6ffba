#include "ui/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace krugl {
namespace {

constexpr float kTwoPi = 6.28318530718f;

float Wave(Note::Wave wave, float phase, std::uint32_t& noise) {
    switch (wave) {
        case Note::Sine: return std::sin(kTwoPi * phase);
        case Note::Triangle: return 4.0f * std::fabs(phase - std::floor(phase + 0.5f)) - 1.0f;
        case Note::SoftSquare: return std::tanh(3.0f * std::sin(kTwoPi * phase)) * 0.8f;
        case Note::Noise:
            noise = noise * 1664525u + 1013904223u;
            return float(noise >> 8) / float(1u << 23) - 1.0f;
    }
    return 0;
}

// Rounded attack and an exponential-looking release, never a click.
float Envelope(float t, float length) {
    const float attack = std::min(0.008f, length * 0.25f);
    if (t < attack) return t / attack;
    const float rest = (t - attack) / std::max(length - attack, 1e-4f);
    return (1.0f - rest) * (1.0f - rest);
}

}  // namespace

SoundClip Synthesise(const std::vector<Note>& notes, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    clip.samples.assign(std::size_t(end * sampleRate) + 1, 0.0f);
    std::uint32_t noise = 12345;
    for (const Note& n : notes) {
        const std::size_t first = std::size_t(n.start * sampleRate);
        const std::size_t count = std::size_t(n.length * sampleRate);
        float phase = 0;
        for (std::size_t i = 0; i < count && first + i < clip.samples.size(); ++i) {
            const float t = float(i) / sampleRate;
            const float k = n.length > 0 ? t / n.length : 0;
            const float freq = n.slideTo > 0 ? n.frequency + (n.slideTo - n.frequency) * k : n.frequency;
            phase += freq / sampleRate;
            phase -= std::floor(phase);
            clip.samples[first + i] += n.volume * Envelope(t, n.length) * Wave(n.wave, phase, noise);
        }
    }
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

}  // namespace krugl
