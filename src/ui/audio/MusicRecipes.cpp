/*
 * Holds the game's tunes as data and offers each as a looping recipe to be made across frames.
 * Songs keeps the one lasting list; MusicRecipes wraps its entries, and a tune becomes notes only
 * when its recipe is scored. In each song a line of the melody is one bar, lined up with the chord
 * of the same place, and the bass fills exactly one bar. Keep those sums when editing, since the
 * loop's length follows the chords alone.
 */
#include "ui/audio/Music.h"
#include "ui/audio/SoundRecipes.h"

namespace krugl {
namespace {

// Short, so that rests don't break up the melody tables.
constexpr int R = Song::kRest;
// Half the footsteps' 44100, so half the samples to render for each second of a tune. It can carry
// pitches up to 11025 Hz, which leaves room for the shaker's 6000.
constexpr int kMusicRate = 22050;
// One volume for all tunes; the balance between lead, chords and bass is set in the songs and
// their notes.
constexpr float kMusicVolume = 0.4f;

// Menu, cheerful: C major, a bouncy lead over a light beat.
Song MenuCheerful() {
    // Eight bars of four make 32 beats, about 14.5 s at 132 a minute. The lead's envelope is left
    // at the plucked default, so its notes ring on past their steps and blur the bounce a little.
    // The lowest bass, -31, is about 87 Hz.
    return {.bpm = 132, .beatsPerBar = 4, .root = 523.25f,
            .chords = {{-24, {-12, -8, -5}}, {-29, {-13, -10, -5}}, {-27, {-12, -8, -3}}, {-31, {-12, -7, -3}},
                       {-24, {-12, -8, -5}}, {-31, {-12, -7, -3}}, {-29, {-13, -10, -5}}, {-24, {-12, -8, -5}}},
            .melody = {{4, 1}, {7, .5f}, {7, .5f}, {9, 1}, {7, 1},
                       {2, 1}, {4, .5f}, {5, .5f}, {7, 2},
                       {9, 1}, {12, 1}, {11, .5f}, {9, .5f}, {7, 1},
                       {5, 1}, {9, 1}, {7, 2},
                       {4, .5f}, {5, .5f}, {7, 1}, {12, 1}, {7, 1},
                       {9, 1}, {7, .5f}, {5, .5f}, {4, 1}, {5, 1},
                       {7, 1}, {11, 1}, {14, 1}, {11, 1},
                       {12, 2}, {R, 2}},
            .bass = {{0, 1}, {12, 1}, {7, 1}, {12, 1}},
            .leadWave = Note::Triangle, .leadVolume = 0.26f, .beat = true};
}

// Menu, calm: an F major lullaby in three, a music box under a sung line.
Song MenuCalm() {
    // Eight bars of three, 24 beats or about 18.9 s. The swelling lead ends with its steps,
    // without the plucked ring, while the broken chord plays six eighths to a bar, so chord tones
    // must be written from low to high for it to rise and fall.
    return {.bpm = 76, .beatsPerBar = 3, .root = 349.23f,
            .chords = {{-24, {-12, -8, -5}}, {-15, {-8, -5, -3}}, {-19, {-7, -3, 0}}, {-17, {-5, -1, 2}},
                       {-20, {-8, -5, -1}}, {-15, {-8, -5, -3}}, {-17, {-5, -1, 2}}, {-24, {-12, -8, -5}}},
            .melody = {{4, 1}, {7, 1}, {12, 1},
                       {9, 2}, {7, 1},
                       {5, 1}, {9, 1}, {7, 1},
                       {2, 2}, {R, 1},
                       {4, 1}, {7, 1}, {11, 1},
                       {9, 2}, {12, 1},
                       {7, 1}, {4, 1}, {2, 1},
                       {0, 2}, {R, 1}},
            .bass = {{0, 2}, {7, 1}},
            .leadWave = Note::Sine, .leadShape = Note::Swell, .leadVolume = 0.24f, .vibrato = 0.005f,
            .arpeggio = true};
}

// Zelenera: a D major pentatonic pipe over a meadow of held chords.
Song Zelenera() {
    // 32 beats, about 20.9 s. The melody keeps to 0, 2, 4, 7 and 9 and their octaves, leaving out
    // 5 and 11, the steps that clash most easily with the held chords. The bass moves just twice a
    // bar.
    return {.bpm = 92, .beatsPerBar = 4, .root = 587.33f,
            .chords = {{-24, {-12, -8, -5}}, {-31, {-7, -3, 0}}, {-24, {-12, -8, -5}}, {-29, {-10, -5, -1}},
                       {-27, {-15, -12, -8}}, {-31, {-7, -3, 0}}, {-29, {-10, -5, -1}}, {-24, {-12, -8, -5}}},
            .melody = {{4, 1}, {7, 1}, {9, 1.5f}, {7, .5f},
                       {4, 2}, {2, 1}, {0, 1},
                       {2, 1}, {4, 1}, {7, 2},
                       {2, 1}, {4, 1}, {2, 2},
                       {9, 1.5f}, {12, .5f}, {14, 1}, {12, 1},
                       {9, 2}, {7, 1}, {4, 1},
                       {7, 1}, {4, 1}, {2, 1}, {4, 1},
                       {0, 3}, {R, 1}},
            .bass = {{0, 2}, {7, 2}},
            .leadWave = Note::Triangle, .leadShape = Note::Swell, .leadVolume = 0.2f, .vibrato = 0.006f};
}

// Chernozem 1: A minor, a music box with a hint of the harmonic minor.
Song ChernozemMusicBox() {
    // 32 beats, exactly 20 s at 96. The hint is in the seventh bar, where the melody's 11 and the
    // chord's -13 raise the seventh by a semitone; the third bar has the plain 10.
    return {.bpm = 96, .beatsPerBar = 4, .root = 440.0f,
            .chords = {{-24, {-12, -9, -5}}, {-28, {-16, -12, -9}}, {-21, {-9, -5, -2}}, {-26, {-14, -10, -7}},
                       {-24, {-12, -9, -5}}, {-28, {-16, -12, -9}}, {-29, {-13, -10, -5}}, {-24, {-12, -9, -5}}},
            .melody = {{0, 1}, {3, 1}, {7, 1.5f}, {5, .5f},
                       {8, 1.5f}, {7, .5f}, {3, 2},
                       {7, 1}, {10, 1}, {12, 1}, {10, 1},
                       {5, 2}, {2, 1}, {-2, 1},
                       {0, 1}, {3, 1}, {7, 1}, {12, 1},
                       {8, 1.5f}, {12, .5f}, {10, 1}, {8, 1},
                       {7, 1}, {11, 1}, {14, 2},
                       {12, 2}, {R, 2}},
            .bass = {{0, 1}, {7, 1}, {12, 1}, {7, 1}},
            .leadWave = Note::Sine, .leadVolume = 0.3f, .arpeggio = true};
}

// Chernozem 2: D dorian, a light march.
Song ChernozemMarch() {
    // 32 beats, about 18.5 s. The dorian colour is the raised sixth, 9 in the melody and -15 in
    // the chords; an 8 there would make it plain minor. The bass's dotted opening, 1.5 and 0.5
    // beats, gives the march its step.
    return {.bpm = 104, .beatsPerBar = 4, .root = 587.33f,
            .chords = {{-24, {-12, -9, -5}}, {-31, {-15, -12, -7}}, {-24, {-12, -9, -5}}, {-31, {-15, -12, -7}},
                       {-29, {-14, -10, -5}}, {-26, {-14, -10, -7}}, {-31, {-15, -12, -7}}, {-24, {-12, -9, -5}}},
            .melody = {{0, .5f}, {3, .5f}, {7, 1}, {5, .5f}, {3, .5f}, {0, 1},
                       {5, 1}, {9, 1}, {7, 1}, {5, 1},
                       {3, .5f}, {5, .5f}, {7, 1}, {10, 1}, {7, 1},
                       {9, 1.5f}, {7, .5f}, {5, 2},
                       {7, 1}, {12, 1}, {10, 1}, {7, 1},
                       {10, 1.5f}, {9, .5f}, {7, 1}, {2, 1},
                       {5, 1}, {9, 1}, {12, 1}, {9, 1},
                       {0, 2}, {R, 2}},
            .bass = {{0, 1.5f}, {7, .5f}, {12, 1}, {7, 1}},
            .leadWave = Note::Triangle, .leadVolume = 0.22f, .beat = true};
}

// Chernozem 3: an E minor waltz on an ocarina.
Song ChernozemWaltz() {
    // Twelve bars of three, 36 beats or 20 s. The raised seventh comes back as 11 in the seventh
    // bar and as -1 in the eleventh, each time over the chord at -29 that leads home to -24. The
    // lowest bass, -33, is about 98 Hz.
    return {.bpm = 108, .beatsPerBar = 3, .root = 659.26f,
            .chords = {{-24, {-12, -9, -5}}, {-28, {-16, -12, -9}}, {-33, {-17, -14, -9}}, {-26, {-14, -10, -7}},
                       {-24, {-12, -9, -5}}, {-31, {-16, -12, -7}}, {-29, {-17, -13, -10}}, {-24, {-12, -9, -5}},
                       {-28, {-16, -12, -9}}, {-26, {-14, -10, -7}}, {-29, {-17, -13, -10}}, {-24, {-12, -9, -5}}},
            .melody = {{7, 2}, {12, 1},
                       {12, 1}, {10, 1}, {8, 1},
                       {7, 2}, {3, 1},
                       {5, 2}, {2, 1},
                       {3, 1}, {7, 1}, {12, 1},
                       {12, 1.5f}, {10, .5f}, {8, 1},
                       {7, 2}, {11, 1},
                       {12, 2}, {R, 1},
                       {8, 1}, {7, 1}, {3, 1},
                       {5, 1}, {2, 1}, {-2, 1},
                       {-1, 1}, {2, 1}, {7, 1},
                       {0, 2}, {R, 1}},
            .bass = {{0, 1}, {7, 1}, {12, 1}},
            .leadWave = Note::Sine, .leadShape = Note::Swell, .leadVolume = 0.22f, .vibrato = 0.007f};
}

}  // namespace

// Built at the first call and kept until the program ends, so references to its entries stay good.
// MusicRecipes relies on that.
const std::vector<NamedSong>& Songs() {
    static const std::vector<NamedSong> songs = {
        {"Муз Меню Весел", MenuCheerful()},   {"Муз Меню Спок", MenuCalm()},
        {"Окр Зел Муз", Zelenera()},          {"Окр Черн Муз 1", ChernozemMusicBox()},
        {"Окр Черн Муз 2", ChernozemMarch()}, {"Окр Черн Муз 3", ChernozemWaltz()},
    };
    return songs;
}

std::vector<SoundRecipe> MusicRecipes() {
    std::vector<SoundRecipe> recipes;
    // The score function holds a reference to the song, not a copy. It outlives this loop because
    // the entry belongs to the static list; returned by value, the list would leave it dangling.
    for (const NamedSong& named : Songs())
        recipes.push_back({.name = named.name,
                           .score = [&named] { return SongScore(named.song, kMusicRate); },
                           .volume = kMusicVolume,
                           .loop = true,
                           .acrossFrames = true});
    return recipes;
}

}  // namespace krugl
