#pragma once
#include <cstdint>
#include <vector>

#include "platform/Audio.h"

namespace krugl {

// The clip as interleaved signed 16-bit samples for a device running at
// `deviceRate` with `channels` channels, played `pitch` times faster (and
// higher), by linear interpolation.
std::vector<std::int16_t> ResampleClip(const SoundClip& clip, float pitch, int deviceRate, int channels);

}  // namespace krugl
