#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace krugl {

// The game's channels, mixed into the sound device's buffer: each plays
// interleaved signed 16-bit samples it does not own, once or in a loop, at
// a volume of 0..128, added with clipping as SDL mixes. The caller keeps
// the samples alive while a channel plays them, and holds the device's
// lock around every call.
class VoiceMixer {
public:
    static constexpr int kMaxVolume = 128;

    // Channels are numbered from 0; more are added as needed.
    void Play(int channel, const std::vector<std::int16_t>* samples, bool loop, int volume);
    void Halt(int channel);
    // Every channel playing these samples.
    void HaltPlaying(const std::vector<std::int16_t>* samples);
    void SetVolume(int channel, int volume);
    bool Playing(int channel) const;
    // Of channels [0, count): the first that plays nothing, else the one
    // that has played longest.
    int FreeOrOldest(int count) const;

    // Fills `out` (interleaved, `count` samples) with the mix.
    void Mix(std::int16_t* out, std::size_t count);

private:
    struct Voice {
        const std::vector<std::int16_t>* samples = nullptr;
        std::size_t at = 0;
        bool loop = false;
        int volume = kMaxVolume;
        std::uint64_t started = 0;
    };
    Voice& At(int channel);
    std::vector<Voice> voices_;
    std::uint64_t starts_ = 0;
};

}  // namespace krugl
