/*
 * Turns a song, written in beats and semitones, into a flat list of timed notes. The melody is
 * laid out once over the whole tune, while the chord, the bass and the optional beat are added bar
 * by bar, one bar for each chord. The parts share nothing but the song's tempo and root, so they
 * stay together only if the written beats add up.
 */
#include "ui/audio/Music.h"

#include <cmath>
#include <utility>

namespace krugl {
namespace {

// Volumes are per note: a held chord sounds three tones at once, 0.15 in sum.
constexpr float kPadVolume = 0.05f;
constexpr float kArpeggioVolume = 0.08f;
constexpr float kBassVolume = 0.2f;
constexpr float kKickVolume = 0.2f;
constexpr float kShakerVolume = 0.03f;
constexpr float kPluckRing = 0.25f;  // seconds a plucked lead note rings past its step

float Hz(const Song& song, int semitone) { return song.root * std::pow(2.0f, float(semitone) / 12.0f); }
float Beat(const Song& song) { return 60.0f / song.bpm; }
float Bar(const Song& song) { return Beat(song) * float(song.beatsPerBar); }

// Nothing ties the steps to the bars: they must add up to the beats of all the chords, or the tune
// drifts from its harmony.
void AddMelody(const Song& song, std::vector<Note>& notes) {
    float at = 0;
    for (const Song::Step& step : song.melody) {
        const float length = step.beats * Beat(song);
        // A rest only moves the time on; without this test its 99 would be played as a pitch.
        if (step.semitone != Song::kRest) {
            const float sounding = song.leadShape == Note::Pluck ? length + kPluckRing : length;
            notes.push_back({at, sounding, Hz(song, step.semitone), 0, song.leadVolume, song.leadWave,
                             song.leadShape, 0.02f, 0.08f, 5.0f, song.vibrato});
        }
        at += length;
    }
}

// Held: each tone swells over the bar and overlaps the next bar's a little.
// Broken: the tones go up and down in eighths.
void AddChord(const Song& song, const Song::Chord& chord, float start, std::vector<Note>& notes) {
    if (!song.arpeggio) {
        for (int tone : chord.tones)
            notes.push_back({start, Bar(song) + 0.1f, Hz(song, tone), 0, kPadVolume, Note::Sine, Note::Swell,
                             0.12f, 0.2f});
        return;
    }
    // Up and back without repeating the top: four beats give 0 1 2 1 twice, three beats give 0 1 2
    // 1 0 1.
    static constexpr int kOrder[] = {0, 1, 2, 1};
    const float eighth = Beat(song) / 2;
    for (int i = 0; i < song.beatsPerBar * 2; ++i)
        notes.push_back({start + float(i) * eighth, 0.4f, Hz(song, chord.tones[std::size_t(kOrder[i % 4])]), 0,
                         kArpeggioVolume, Note::Sine});
}

// Steps count from the chord's bass: step 12 over a chord at -31 plays -19. Notes stop at 95% of
// their step, which separates repeated ones.
void AddBass(const Song& song, const Song::Chord& chord, float start, std::vector<Note>& notes) {
    float at = start;
    for (const Song::Step& step : song.bass) {
        const float length = step.beats * Beat(song);
        if (step.semitone != Song::kRest)
            notes.push_back({at, length * 0.95f, Hz(song, chord.bass + step.semitone), 0, kBassVolume,
                             Note::Triangle});
        at += length;
    }
}

// A round kick on the strong beats and a faint shaker between the beats.
void AddBeat(const Song& song, float start, std::vector<Note>& notes) {
    const float beat = Beat(song);
    for (int i = 0; i < song.beatsPerBar; ++i) {
        const float at = start + float(i) * beat;
        // Beats are counted from 0, so the kick falls on the first and third.
        if (i % 2 == 0) notes.push_back({at, 0.16f, 110, 45, kKickVolume, Note::Sine});
        notes.push_back({at + beat / 2, 0.05f, 6000, 0, kShakerVolume, Note::Noise});
    }
}

}  // namespace

float SongSeconds(const Song& song) { return Bar(song) * float(song.chords.size()); }

Score SongScore(const Song& song, int sampleRate) {
    std::vector<Note> notes;
    AddMelody(song, notes);
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const float start = Bar(song) * float(bar);
        AddChord(song, song.chords[bar], start, notes);
        AddBass(song, song.chords[bar], start, notes);
        if (song.beat) AddBeat(song, start, notes);
    }
    // The length comes from the chords, not the last note: held tones of the last bar reach 0.1 s
    // beyond it.
    return {std::move(notes), sampleRate, SongSeconds(song)};
}

}  // namespace krugl
