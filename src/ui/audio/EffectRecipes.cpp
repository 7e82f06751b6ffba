/*
 * Builds the effects part of the sound table: short clips written as lists of notes, with times in
 * seconds from the clip's start and pitches in Hz. Small builders work out the note lists that
 * follow a pattern or need random numbers, and Effect wraps a list with its name and volume into a
 * recipe. The lists are computed when the table is built, but a recipe turns them into a score
 * only when its function is called. Nothing here asks to be made across frames, and only the
 * footsteps loop.
 */
#include <cstdint>

#include "platform/Random.h"
#include "ui/audio/SoundRecipes.h"

namespace krugl {
namespace {

constexpr float kStepsLoop = 0.56f;  // two footsteps

using Notes = std::vector<Note>;

// The list moves into the recipe's function, which copies it into a new score at every call, so
// one recipe can be scored again and again. The name is copied into the recipe's string, so the
// caller's text need not outlive the call. Looping and slicing keep their defaults, both off.
SoundRecipe Effect(const char* name, Notes notes, float volume) {
    return {name, [notes = std::move(notes)] { return Score{notes}; }, volume};
}

// Tiny bursts of bright noise, like embers popping.
void AddCrackles(Notes& notes, int count, float from, float to, std::uint64_t seed) {
    // The fixed seed gives the same crackles at every build of the table. The order of the draws
    // matters too: a braced list is evaluated left to right, so each crackle takes its start, then
    // its length, then its volume, and a draw added in between would change all that follow.
    Random random(seed);
    // `to` bounds the start, not the end: a crackle may run up to 0.015 s past it.
    for (int i = 0; i < count; ++i)
        notes.push_back({random.Range(from, to), random.Range(0.006f, 0.015f), 4000, 0, random.Range(0.15f, 0.3f),
                         Note::Noise});
}

// A hiss and a low tone swell together, both sliding upwards, with crackles on top.
Notes Fire() {
    Notes notes = {{0, 0.5f, 900, 2200, 0.12f, Note::Noise, Note::Swell, 0.1f, 0.25f},
                   {0, 0.45f, 180, 330, 0.18f, Note::Triangle, Note::Swell, 0.06f, 0.25f}};
    // Starts stay below 0.45 s, so the last crackle is over by 0.465 s, inside the 0.5 s hiss.
    AddCrackles(notes, 12, 0, 0.45f, 21);
    return notes;
}

// The reverse of the cast: both layers slide down, from 150 to 60 Hz and from 2500 to 800, and the
// hit starts at full strength without a swell.
Notes FireImpact() {
    Notes notes = {{0, 0.18f, 150, 60, 0.4f, Note::Triangle}, {0, 0.2f, 2500, 800, 0.2f, Note::Noise}};
    // The crackles begin 0.02 s in, leaving the thump's first moment clear, and may trail to 0.215
    // s, just after the noise ends at 0.2.
    AddCrackles(notes, 5, 0.02f, 0.2f, 22);
    return notes;
}

// A quiet wash of noise with six rising bubbles over it.
Notes Water() {
    Notes notes = {{0, 0.45f, 1200, 600, 0.06f, Note::Noise, Note::Swell, 0.08f, 0.2f}};
    // The pitches climb unevenly, so that the bubbles don't sound like a scale. The loop below
    // counts to six by hand and must change with this list.
    static constexpr float kBubbles[] = {350, 470, 410, 560, 500, 660};
    // Bubbles start 0.06 s apart and last 0.08, so neighbours overlap by 0.02 s. Each slides up to
    // 1.6 times its pitch, the first from 350 to 560 Hz. The last runs from 0.3 to 0.38 s, within
    // the 0.45 s wash.
    for (int i = 0; i < 6; ++i)
        notes.push_back({0.06f * float(i), 0.08f, kBubbles[i], kBubbles[i] * 1.6f, 0.22f, Note::Sine});
    return notes;
}

// A thump under a spray of tiny glassy tinkles.
Notes ShieldShatter() {
    Notes notes = {{0, 0.1f, 200, 90, 0.25f, Note::Triangle}, {0, 0.25f, 6000, 2000, 0.15f, Note::Noise}};
    // Seeded like the crackles, with a number of its own, so the shatter is the same each time.
    Random random(23);
    // A tinkle may start as late as 0.35 s and last 0.2, so the clip can reach 0.55 s, well after
    // the thump and the spray have gone.
    for (int i = 0; i < 14; ++i)
        notes.push_back({random.Range(0.0f, 0.35f), random.Range(0.08f, 0.2f), random.Range(2000.0f, 5000.0f), 0,
                         random.Range(0.08f, 0.14f), Note::Sine});
    return notes;
}

// A soft rustle on the grass with a light thump, twice: the second foot
// a little different from the first.
SoundRecipe Footsteps() {
    Notes notes;
    for (int foot = 0; foot < 2; ++foot) {
        // The feet fall at 0 and 0.28 s, half the loop apart, so the step from the end of one
        // round to the start of the next is as long as the one inside it.
        const float at = kStepsLoop / 2 * float(foot);
        // Scales the second foot's starting pitches by 0.85: its rustle begins at 2380 Hz instead
        // of 2800, its thump at 80.75 instead of 95. The thump still lands on 60 Hz for both.
        const float shade = foot == 0 ? 1.0f : 0.85f;
        notes.push_back({at, 0.1f, 2800 * shade, 1500 * shade, 0.12f, Note::Noise, Note::Pluck, 0.01f});
        // A second, higher and quieter rustle, 0.02 s behind the first.
        notes.push_back({at + 0.02f, 0.07f, 3500 * shade, 0, 0.06f, Note::Noise});
        notes.push_back({at, 0.08f, 95 * shade, 60, 0.25f, Note::Sine});
    }
    // The score is given its length outright: the last note ends at 0.38 s, and the 0.18 s of
    // silence up to 0.56 keeps the walk even when it loops.
    return {.name = "Шаги трава",
            .score = [notes] { return Score{notes, 44100, kStepsLoop}; },
            .volume = 0.7f,
            .loop = true};
}

// A cat: a rise to the peak, then a longer fall.
struct Meow {
    // Pitches in Hz at the start, the top and the end, the whole length in seconds, and the depth
    // of the wobble on the way down.
    float from, peak, to, seconds, vibrato;
};

// Each half of the cry is a triangle tone with a quieter sine an octave above it, which brightens
// the voice.
Notes MeowNotes(const Meow& m) {
    // The rise takes 35% of the time: a 0.45 s cat climbs for 0.1575 s and falls for 0.2925.
    const float rise = m.seconds * 0.35f;
    const float fall = m.seconds - rise;
    // The rising tones last 0.03 s beyond the peak, as long as the falling ones take to swell in,
    // so the two halves cross over without a gap. The upper tone of the fall lasts only 70% of it,
    // so the end of the cry is duller. The wobble is on the main falling tone alone.
    return {{0, rise + 0.03f, m.from, m.peak, 0.28f, Note::Triangle, Note::Swell, 0.03f, 0.03f},
            {0, rise + 0.03f, m.from * 2, m.peak * 2, 0.08f, Note::Sine, Note::Swell, 0.03f, 0.03f},
            {rise, fall, m.peak, m.to, 0.28f, Note::Triangle, Note::Swell, 0.03f, fall * 0.6f, 6, m.vibrato},
            {rise, fall * 0.7f, m.peak * 2, m.to * 2, 0.06f, Note::Sine, Note::Swell, 0.03f, fall * 0.4f}};
}

void AddMeows(std::vector<SoundRecipe>& recipes) {
    // Six cats, from a short high one of 0.25 s to a long low one of 0.7 s with the deepest
    // wobble. The loop's count must match.
    static const Meow kCats[] = {{500, 800, 420, 0.45f, 0.01f}, {650, 1000, 560, 0.35f, 0.0f},
                                 {380, 600, 300, 0.6f, 0.015f}, {550, 900, 380, 0.5f, 0.01f},
                                 {700, 1100, 800, 0.25f, 0.0f}, {450, 700, 350, 0.7f, 0.03f}};
    // Names run from mau_0 to mau_5 in the order of the list. The temporary string lives until the
    // end of this statement, by which time Effect has copied it.
    for (int i = 0; i < 6; ++i) recipes.push_back(Effect(("mau_" + std::to_string(i)).c_str(), MeowNotes(kCats[i]), 0.6f));
}

}  // namespace

// A row reads start, length, pitch, the pitch it slides to (0 where there is no slide), volume,
// then wave, envelope and wobble where the defaults don't do. Notes add up when they overlap: in
// "Плюс Параметры" they start every 0.07 s and the first three last 0.2, so from 0.14 to 0.2 s
// three sound at once. Layers meant to fuse keep their ratio while sliding: "mob_spell" goes from
// 170 to 250 Hz over 85 to 125, an octave apart throughout. The names are the keys sounds are
// played by, so renaming one means changing its callers.
std::vector<SoundRecipe> EffectRecipes() {
    std::vector<SoundRecipe> recipes = {
        // A short wooden tap, a little bright.
        Effect("Клик цифры", {{0, 0.05f, 1046.5f, 880, 0.45f, Note::Triangle}, {0, 0.02f, 2093, 0, 0.08f}}, 0.8f),
        // Two gentle falling notes: "not quite".
        Effect("Ошибка",
               {{0, 0.14f, 392, 0, 0.4f}, {0.12f, 0.22f, 311.1f, 293.7f, 0.4f}, {0.12f, 0.22f, 155.6f, 0, 0.12f, Note::Triangle}},
               0.7f),
        Effect("Обычная кнопка", {{0, 0.07f, 620, 900, 0.4f}, {0, 0.03f, 1240, 0, 0.08f}}, 0.6f),
        Effect("Тогл Вкл", {{0, 0.07f, 784, 0, 0.35f}, {0.06f, 0.1f, 1174.7f, 0, 0.35f}}, 0.6f),
        Effect("Тогл Выкл", {{0, 0.07f, 1174.7f, 0, 0.3f}, {0.06f, 0.1f, 784, 0, 0.3f}}, 0.6f),
        // A small bell, two tones.
        Effect("Уведомление",
               {{0, 0.6f, 880, 0, 0.3f}, {0, 0.4f, 1760, 0, 0.06f}, {0.12f, 0.7f, 1318.5f, 0, 0.28f},
                {0.12f, 0.4f, 2637, 0, 0.05f}},
               0.6f),
        Effect("Изменить сложность",
               {{0, 0.18f, 400, 800, 0.25f, Note::Triangle, Note::Swell, 0.03f, 0.08f},
                {0, 0.2f, 2500, 6000, 0.06f, Note::Noise, Note::Swell, 0.05f, 0.1f},
                {0.16f, 0.35f, 1046.5f, 0, 0.3f}},
               0.6f),
        // Up the major chord.
        Effect("Плюс Параметры",
               {{0, 0.2f, 523.25f, 0, 0.25f, Note::Triangle}, {0.07f, 0.2f, 659.25f, 0, 0.25f, Note::Triangle},
                {0.14f, 0.2f, 784, 0, 0.25f, Note::Triangle}, {0.21f, 0.4f, 1046.5f, 0, 0.3f}},
               0.6f),
        // A paper swish, then a chime.
        Effect("Покупка Свитков",
               {{0, 0.18f, 2500, 5000, 0.08f, Note::Noise, Note::Swell, 0.06f, 0.1f},
                {0.12f, 0.5f, 1174.7f, 0, 0.25f}, {0.2f, 0.6f, 1568, 0, 0.22f}},
               0.6f),
        // Bloop-bloop-bloop and the clink of glass.
        Effect("Покупка Бутылок",
               {{0, 0.08f, 350, 700, 0.3f}, {0.09f, 0.08f, 420, 840, 0.28f}, {0.18f, 0.1f, 500, 1000, 0.26f},
                {0.26f, 0.4f, 1318.5f, 0, 0.15f}},
               0.6f),
        // A solid thunk with a sparkle on top.
        Effect("Покупка Блока",
               {{0, 0.18f, 160, 70, 0.45f, Note::Triangle}, {0, 0.06f, 1500, 0, 0.08f, Note::Noise},
                {0.1f, 0.3f, 784, 0, 0.2f}, {0.16f, 0.3f, 987.8f, 0, 0.2f}, {0.22f, 0.5f, 1174.7f, 0, 0.22f}},
               0.6f),
        // Magic: quick bells climbing, a shimmer under them.
        Effect("Блок за рекламу",
               {{0, 0.3f, 1046.5f, 0, 0.15f}, {0.05f, 0.3f, 1318.5f, 0, 0.15f}, {0.1f, 0.3f, 1568, 0, 0.15f},
                {0.15f, 0.3f, 2093, 0, 0.14f}, {0.2f, 0.35f, 2637, 0, 0.13f}, {0.25f, 0.4f, 3136, 0, 0.12f},
                {0, 0.5f, 8000, 0, 0.03f, Note::Noise, Note::Swell, 0.15f, 0.25f}},
               0.6f),
        // A little fanfare.
        Effect("Бонус с Босса",
               {{0, 0.14f, 523.25f, 0, 0.25f, Note::Triangle}, {0.12f, 0.14f, 659.25f, 0, 0.25f, Note::Triangle},
                {0.24f, 0.14f, 784, 0, 0.25f, Note::Triangle},
                {0.36f, 0.6f, 1046.5f, 0, 0.25f, Note::Triangle, Note::Swell, 0.02f, 0.3f, 5, 0.006f},
                {0.36f, 0.6f, 784, 0, 0.12f, Note::Sine, Note::Swell, 0.02f, 0.3f}},
               0.6f),
        // A coin: two bright taps a fourth apart.
        Effect("Подбор круглов",
               {{0, 0.08f, 987.8f, 0, 0.3f}, {0, 0.08f, 1975.5f, 0, 0.06f}, {0.06f, 0.3f, 1318.5f, 0, 0.3f},
                {0.06f, 0.25f, 2637, 0, 0.07f}},
               0.5f),
        // A soft breath falling away.
        Effect("Потеря эссенции",
               {{0, 0.8f, 2500, 300, 0.18f, Note::Noise, Note::Swell, 0.15f, 0.4f},
                {0, 0.8f, 700, 200, 0.2f, Note::Sine, Note::Swell, 0.05f, 0.4f}},
               0.6f),
        Effect("Разбить щит", ShieldShatter(), 0.6f),
        // Four cartoon poofs.
        Effect("Моб пал 1",
               {{0, 0.25f, 1800, 300, 0.25f, Note::Noise}, {0, 0.3f, 520, 140, 0.3f, Note::Sine, Note::Pluck, 0.005f, 0, 9, 0.04f}},
               0.6f),
        Effect("Моб пал 2",
               {{0, 0.35f, 1200, 200, 0.3f, Note::Noise, Note::Swell, 0.01f, 0.25f}, {0.05f, 0.15f, 400, 1200, 0.2f}}, 0.6f),
        Effect("Моб пал 3",
               {{0, 0.12f, 300, 900, 0.3f}, {0.1f, 0.3f, 2000, 400, 0.15f, Note::Noise},
                {0.1f, 0.25f, 900, 450, 0.2f, Note::Triangle}},
               0.6f),
        Effect("Моб пал 4",
               {{0, 0.45f, 420, 110, 0.28f, Note::Triangle, Note::Swell, 0.01f, 0.3f, 7, 0.06f},
                {0, 0.3f, 900, 200, 0.2f, Note::Noise}, {0.35f, 0.15f, 1568, 0, 0.1f}},
               0.6f),
        Effect("fire_spell", Fire(), 0.6f),
        Effect("water_spell", Water(), 0.6f),
        // Glassy chimes.
        Effect("ice_spell",
               {{0, 0.6f, 1568, 0, 0.2f}, {0.05f, 0.6f, 2093, 0, 0.18f}, {0.1f, 0.7f, 2637, 0, 0.16f},
                {0.15f, 0.7f, 3136, 0, 0.12f}, {0, 0.6f, 7000, 0, 0.03f, Note::Noise, Note::Swell, 0.1f, 0.3f}},
               0.6f),
        // A quick rounded zap up the chord.
        Effect("lightning_spell",
               {{0, 0.05f, 4000, 0, 0.05f, Note::Noise}, {0, 0.05f, 523.25f, 0, 0.22f, Note::SoftSquare},
                {0.04f, 0.05f, 659.25f, 0, 0.22f, Note::SoftSquare}, {0.08f, 0.05f, 784, 0, 0.22f, Note::SoftSquare},
                {0.12f, 0.05f, 1046.5f, 0, 0.22f, Note::SoftSquare}, {0.16f, 0.05f, 1318.5f, 0, 0.2f, Note::SoftSquare},
                {0.2f, 0.15f, 1568, 1046.5f, 0.18f, Note::SoftSquare}},
               0.6f),
        Effect("fire_spell_impact", FireImpact(), 0.6f),
        Effect("water_spell_impact",
               {{0, 0.3f, 2500, 600, 0.22f, Note::Noise}, {0, 0.15f, 300, 120, 0.35f}, {0.05f, 0.08f, 800, 1400, 0.12f},
                {0.1f, 0.08f, 600, 1100, 0.1f}},
               0.6f),
        Effect("ice_spell_impact",
               {{0, 0.12f, 220, 90, 0.35f, Note::Triangle}, {0, 0.3f, 2637, 0, 0.18f}, {0.03f, 0.3f, 3520, 0, 0.12f},
                {0, 0.08f, 5000, 0, 0.08f, Note::Noise}},
               0.6f),
        Effect("lightning_spell_impact",
               {{0, 0.15f, 180, 60, 0.35f}, {0, 0.12f, 880, 220, 0.12f, Note::SoftSquare},
                {0, 0.1f, 4000, 1000, 0.12f, Note::Noise}},
               0.6f),
        // A low wobbly blob.
        Effect("mob_spell",
               {{0, 0.5f, 170, 250, 0.3f, Note::Sine, Note::Swell, 0.06f, 0.2f, 7, 0.12f},
                {0, 0.5f, 85, 125, 0.15f, Note::Triangle, Note::Swell, 0.06f, 0.2f, 7, 0.12f}},
               0.6f),
        Effect("mob_spell_impact", {{0, 0.18f, 130, 50, 0.45f}, {0, 0.12f, 700, 200, 0.15f, Note::Noise}}, 0.6f),
        Footsteps(),
        // Up to the octave, the chord ringing under the last note.
        Effect("Победа",
               {{0, 0.18f, 523.25f, 0, 0.3f, Note::Triangle}, {0.15f, 0.18f, 659.25f, 0, 0.3f, Note::Triangle},
                {0.3f, 0.18f, 784, 0, 0.3f, Note::Triangle},
                {0.45f, 0.9f, 1046.5f, 0, 0.3f, Note::Triangle, Note::Swell, 0.02f, 0.5f, 5, 0.006f},
                {0.45f, 0.9f, 523.25f, 0, 0.1f, Note::Sine, Note::Swell, 0.05f, 0.5f},
                {0.45f, 0.9f, 659.25f, 0, 0.08f, Note::Sine, Note::Swell, 0.05f, 0.5f},
                {0.45f, 0.9f, 784, 0, 0.08f, Note::Sine, Note::Swell, 0.05f, 0.5f}, {0.5f, 0.6f, 2093, 0, 0.08f}},
               0.6f),
        // Slowly down, landing softly.
        Effect("Поражение",
               {{0, 0.35f, 392, 0, 0.26f, Note::Sine, Note::Swell, 0.03f, 0.15f},
                {0.35f, 0.35f, 349.23f, 0, 0.26f, Note::Sine, Note::Swell, 0.03f, 0.15f},
                {0.7f, 0.35f, 311.13f, 0, 0.26f, Note::Sine, Note::Swell, 0.03f, 0.15f},
                {1.05f, 0.9f, 293.66f, 0, 0.26f, Note::Sine, Note::Swell, 0.03f, 0.6f, 4, 0.008f},
                {0, 1.0f, 196, 0, 0.1f, Note::Sine, Note::Swell, 0.1f, 0.3f},
                {1.0f, 1.0f, 130.81f, 0, 0.12f, Note::Sine, Note::Swell, 0.1f, 0.6f}},
               0.6f),
    };
    // The cats come last, after the rows written out above.
    AddMeows(recipes);
    return recipes;
}

}  // namespace krugl
