#pragma once
#include <array>
#include <vector>

#include "ui/audio/Synth.h"

namespace krugl {

// A short tune made to loop: a chord per bar under a melody, a bass line
// and, when asked, a soft beat. Pitches are semitones from `root`.
struct Song {
    static constexpr int kRest = 99;
    struct Step {
        int semitone;  // kRest for silence
        float beats;
    };
    struct Chord {
        int bass;                   // the bass line's root
        std::array<int, 3> tones;   // the held or broken chord
    };

    float bpm = 100;
    int beatsPerBar = 4;
    float root = 440;          // Hz
    std::vector<Chord> chords; // one per bar: they set the loop's length
    std::vector<Step> melody;
    std::vector<Step> bass;    // one bar, from the chord's bass, repeated every bar
    Note::Wave leadWave = Note::Triangle;
    Note::Shape leadShape = Note::Pluck;
    float leadVolume = 0.25f;
    float vibrato = 0;       // depth of the lead's vibrato
    bool arpeggio = false;   // the chord as plucked eighths instead of held
    bool beat = false;       // a soft kick and shaker
};

float SongSeconds(const Song& song);
Score SongScore(const Song& song, int sampleRate);

// The game's tunes by their sound names.
struct NamedSong {
    const char* name;
    Song song;
};
const std::vector<NamedSong>& Songs();

}  // namespace krugl
