/*
 * Keeps one voice per channel and sums the sounding ones into a buffer. A voice sounds while its
 * sample pointer is set: Play sets it, and a halt or the end of an unlooped sound clears it. Mix
 * moves each voice's position on, so successive buffers join without a gap.
 */
#include "platform/sdl/VoiceMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace krugl {

// May grow the vector, which invalidates earlier references to voices; the channel must not be
// negative.
VoiceMixer::Voice& VoiceMixer::At(int channel) {
    if (std::size_t(channel) >= voices_.size()) voices_.resize(std::size_t(channel) + 1);
    return voices_[std::size_t(channel)];
}

void VoiceMixer::Play(int channel, const std::vector<std::int16_t>* samples, bool loop, int volume) {
    if (channel < 0) return;
    Voice& voice = At(channel);
    // An empty sound counts as none: looped, it would never advance and Mix would not return.
    voice.samples = samples != nullptr && !samples->empty() ? samples : nullptr;
    voice.at = 0;
    voice.loop = loop;
    voice.volume = std::clamp(volume, 0, kMaxVolume);
    voice.started = ++starts_;
}

void VoiceMixer::Halt(int channel) {
    if (channel >= 0 && std::size_t(channel) < voices_.size()) voices_[std::size_t(channel)].samples = nullptr;
}

void VoiceMixer::HaltPlaying(const std::vector<std::int16_t>* samples) {
    for (Voice& voice : voices_)
        if (voice.samples == samples) voice.samples = nullptr;
}

void VoiceMixer::SetVolume(int channel, int volume) {
    if (channel >= 0) At(channel).volume = std::clamp(volume, 0, kMaxVolume);
}

bool VoiceMixer::Playing(int channel) const {
    return channel >= 0 && std::size_t(channel) < voices_.size() && voices_[std::size_t(channel)].samples != nullptr;
}

int VoiceMixer::FreeOrOldest(int count) const {
    int oldest = 0;
    for (int channel = 0; channel < count; ++channel) {
        if (!Playing(channel)) return channel;
        // Both indexes exist here, because Playing was true for each channel passed so far. A
        // lower stamp means an earlier start.
        if (voices_[std::size_t(channel)].started < voices_[std::size_t(oldest)].started) oldest = channel;
    }
    return oldest;
}

void VoiceMixer::Mix(std::int16_t* out, std::size_t count) {
    // SDL adds to what the buffer holds, so it has to start silent.
    std::memset(out, 0, count * sizeof(std::int16_t));
    for (Voice& voice : voices_) {
        std::size_t done = 0;
        while (voice.samples != nullptr && done < count) {
            const std::vector<std::int16_t>& samples = *voice.samples;
            // With 100 samples to fill and 30 left in the sound, 30 are mixed; a loop then goes on
            // from its beginning.
            const std::size_t part = std::min(count - done, samples.size() - voice.at);
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + done), reinterpret_cast<const Uint8*>(samples.data() + voice.at),
                               AUDIO_S16SYS, Uint32(part * sizeof(std::int16_t)), voice.volume);
            done += part;
            voice.at += part;
            if (voice.at < samples.size()) continue;
            voice.at = 0;
            if (!voice.loop) voice.samples = nullptr;
        }
    }
}

}  // namespace krugl
