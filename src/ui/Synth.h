#pragma once
#include <vector>

#include "platform/Audio.h"

namespace krugl {

// Soft synthesised tones for the game's sounds: notes with a rounded
// attack and release, mixed into one clip.
struct Note {
    float start = 0;       // seconds into the clip
    float length = 0.1f;   // seconds
    float frequency = 440; // Hz at the start
    float slideTo = 0;     // Hz at the end (0 = no slide)
    float volume = 0.5f;
    enum Wave { Sine, Triangle, SoftSquare, Noise } wave = Sine;
};

SoundClip Synthesise(const std::vector<Note>& notes, int sampleRate = 44100);

}  // namespace krugl
