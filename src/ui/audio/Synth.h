#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Audio.h"

namespace krugl {

// Soft synthesised tones for the game's sounds: notes with a rounded
// attack and release, mixed into one clip.
struct Note {
    float start = 0;        // seconds into the clip
    float length = 0.1f;    // seconds
    float frequency = 440;  // Hz at the start; for Noise the low-pass corner (0 = unfiltered)
    float slideTo = 0;      // Hz at the end (0 = no slide)
    float volume = 0.5f;
    enum Wave { Sine, Triangle, SoftSquare, Noise } wave = Sine;
    // Pluck dies away over the whole note; Swell holds and fades out over
    // `release`.
    enum Shape { Pluck, Swell } shape = Pluck;
    float attack = 0;   // seconds to full volume (0 = 8 ms)
    float release = 0;  // Swell: seconds of the fade-out (0 = 8 ms)
    float vibratoHz = 0;
    float vibratoDepth = 0;  // a fraction of the frequency
};

// What a clip is made of.
struct Score {
    std::vector<Note> notes;
    int sampleRate = 44100;
    // A loop is exactly this long and repeats without a seam: whatever
    // still sounds past its end goes on from its start. 0: the clip ends
    // with its last note.
    float loopSeconds = 0;
};

class Voice;

// A clip made a slice at a time: each Run renders at most `budget` more
// samples of the notes (a sample of each sounding note counts). However it
// is sliced, the clip is the same to the bit.
class SynthJob {
public:
    explicit SynthJob(Score score);
    SynthJob(SynthJob&&) noexcept;
    SynthJob& operator=(SynthJob&&) noexcept;
    ~SynthJob();

    // True once the clip is whole.
    bool Run(std::size_t budget);
    SoundClip Take() { return {score_.sampleRate, std::move(mix_)}; }

private:
    void Finish();

    Score score_;
    std::size_t loopLength_ = 0;
    std::vector<float> mix_;
    std::size_t next_ = 0;          // the note to start next
    std::unique_ptr<Voice> voice_;  // the note under way
    bool done_ = false;
};

SoundClip Synthesise(Score score);

}  // namespace krugl
