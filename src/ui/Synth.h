#pragma once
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

SoundClip Synthesise(const std::vector<Note>& notes, int sampleRate = 44100);

// A clip of exactly `seconds` that repeats without a seam: whatever still
// sounds past its end goes on from its start.
SoundClip SynthesiseLoop(const std::vector<Note>& notes, float seconds, int sampleRate);

}  // namespace krugl
