/*
 * Walks the clip in steps of a fractional source position, blends the two nearest samples and
 * writes the result to every channel of the frame. Empty clips and rates, pitches or channel
 * counts that are not positive give an empty result.
 */
#include "platform/sdl/ClipResample.h"

#include <algorithm>
#include <cmath>

namespace krugl {

std::vector<std::int16_t> ResampleClip(const SoundClip& clip, float pitch, int deviceRate, int channels) {
    std::vector<std::int16_t> out;
    const std::size_t n = clip.samples.size();
    if (n == 0 || pitch <= 0 || deviceRate <= 0 || channels <= 0 || clip.sampleRate <= 0) return out;
    const double step = double(clip.sampleRate) * pitch / deviceRate;
    // Keeps the last position within the clip: 4 samples at step 0.5 give floor(3 / 0.5) + 1 = 7
    // frames, the last at 3.0.
    const auto frames = std::size_t(std::floor(double(n - 1) / step)) + 1;
    const auto width = std::size_t(channels);
    out.resize(frames * width);
    std::int16_t* to = out.data();
    for (std::size_t i = 0; i < frames; ++i, to += width) {
        const double at = double(i) * step;
        const auto k = std::size_t(at);
        const double t = at - double(k);
        // The last sample has no successor, so it stands in for its own.
        const double next = k + 1 < n ? clip.samples[k + 1] : clip.samples[k];
        const double v = std::clamp(clip.samples[k] + (next - clip.samples[k]) * t, -1.0, 1.0);
        // Half away from zero, as lround, without its cost on long clips.
        const double scaled = v * 32767.0;
        const auto s = std::int16_t(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
        std::fill(to, to + width, s);
    }
    return out;
}

}  // namespace krugl
