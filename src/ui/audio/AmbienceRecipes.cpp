#include <cstdint>

#include "platform/Random.h"
#include "ui/audio/SoundRecipes.h"

namespace krugl {
namespace {

constexpr int kRate = 22050;
constexpr float kAmbienceVolume = 0.6f;
constexpr float kSeam = 0.08f;  // seconds a bed's end cross-fades into its start

// The notes of one ambience loop. Positions and pitches are drawn from a
// fixed seed: the loop is the same on every run.
class Scape {
public:
    Scape(float seconds, std::uint64_t seed) : seconds_(seconds), random_(seed) {}

    // A steady bed of filtered noise (wind, a brook, rain).
    Scape& Bed(float corner, float volume) {
        notes_.push_back({0, seconds_ + kSeam, corner, 0, volume, Note::Noise, Note::Swell, kSeam, kSeam});
        return *this;
    }
    // Noise that swells and ebbs `count` times a loop, like gusts.
    Scape& Gusts(int count, float corner, float volume) {
        for (float at : Spread(count)) {
            const float length = seconds_ / float(count) * random_.Range(1.2f, 1.8f);
            notes_.push_back({at, length, corner * random_.Range(0.7f, 1.3f), corner * random_.Range(0.7f, 1.3f),
                              volume, Note::Noise, Note::Swell, length * 0.45f, length * 0.45f});
        }
        return *this;
    }
    // Bird song: little phrases of quick rising or falling glides.
    Scape& Birds(int phrases, float low, float high, float volume) {
        for (float at : Spread(phrases)) {
            const float base = random_.Range(low, high);
            const float glide = random_.Range(0.0f, 1.0f) < 0.5f ? 1.3f : 0.75f;
            for (int chirp = random_.Range(2, 6); chirp > 0; --chirp) {
                const float length = random_.Range(0.04f, 0.09f);
                const float from = base * random_.Range(0.9f, 1.1f);
                notes_.push_back({at, length, from, from * glide, volume * random_.Range(0.6f, 1.0f), Note::Sine,
                                  Note::Swell, 0.01f, 0.02f});
                at += length + random_.Range(0.02f, 0.07f);
            }
        }
        return *this;
    }
    // Two falling notes, a minor third apart.
    Scape& Cuckoo(float at, float volume) {
        notes_.push_back({at, 0.22f, 784, 770, volume, Note::Sine, Note::Swell, 0.03f, 0.1f});
        notes_.push_back({at + 0.3f, 0.3f, 659, 645, volume, Note::Sine, Note::Swell, 0.03f, 0.15f});
        return *this;
    }
    // "Hoo ... hoo-hoo".
    Scape& Owl(float at, float volume) {
        static constexpr float kHoots[][2] = {{0.0f, 0.4f}, {0.7f, 0.25f}, {1.0f, 0.25f}};  // start, length
        for (const auto& hoot : kHoots)
            notes_.push_back({at + hoot[0], hoot[1], 380, 350, volume, Note::Sine, Note::Swell, 0.07f, 0.12f, 5.0f,
                              0.01f});
        return *this;
    }
    // Trills of short high pulses, about one every `every` seconds.
    Scape& Crickets(float every, float pitch, float volume) {
        for (float at = random_.Range(0.0f, every); at < seconds_; at += every * random_.Range(0.8f, 1.2f)) {
            for (int pulse = random_.Range(3, 6); pulse > 0; --pulse) {
                notes_.push_back({at, 0.018f, pitch, 0, volume, Note::Sine, Note::Swell, 0.004f, 0.008f});
                at += 0.035f;
            }
        }
        return *this;
    }
    // Plips of water; with an echo for a drip in a cave.
    Scape& Drops(int count, float low, float high, float volume, float echo = 0) {
        for (float at : Spread(count)) {
            const float pitch = random_.Range(low, high);
            const float loud = volume * random_.Range(0.5f, 1.0f);
            notes_.push_back({at, 0.05f, pitch, pitch * 1.5f, loud, Note::Sine});
            if (echo > 0) notes_.push_back({at + 0.23f, 0.05f, pitch, pitch * 1.5f, loud * echo, Note::Sine});
        }
        return *this;
    }
    // A brook's quick rising bubbles.
    Scape& Bubbles(int count, float low, float high, float volume) {
        for (float at : Spread(count)) {
            const float pitch = random_.Range(low, high);
            notes_.push_back({at, random_.Range(0.03f, 0.06f), pitch, pitch * 1.8f,
                              volume * random_.Range(0.5f, 1.0f), Note::Sine});
        }
        return *this;
    }
    // Soft plucks of a pentatonic scale from `root`, like crystals or snow.
    Scape& Chimes(int count, float root, float volume) {
        static constexpr float kSteps[] = {1.0f, 1.1225f, 1.2599f, 1.4983f, 1.6818f, 2.0f};
        for (float at : Spread(count)) {
            const float pitch = root * kSteps[random_.Range(0, 6)];
            notes_.push_back({at, 1.2f, pitch, 0, volume, Note::Sine});
            notes_.push_back({at, 0.5f, pitch * 2, 0, volume * 0.25f, Note::Sine});
        }
        return *this;
    }
    // Wind whistling past rocks: slow wavering sine swells.
    Scape& Whistles(int count, float low, float high, float volume) {
        for (float at : Spread(count)) {
            const float length = random_.Range(1.5f, 2.5f);
            const float pitch = random_.Range(low, high);
            notes_.push_back({at, length, pitch, pitch * random_.Range(0.85f, 1.15f), volume, Note::Sine,
                              Note::Swell, length * 0.4f, length * 0.4f, 4.0f, 0.01f});
        }
        return *this;
    }
    // A low held hum under everything; a pitch of whole cycles per loop
    // meets itself in phase at the seam.
    Scape& Hum(float pitch, float volume) {
        notes_.push_back({0, seconds_ + kSeam, pitch, 0, volume, Note::Sine, Note::Swell, kSeam, kSeam});
        return *this;
    }

    Score Loop() const { return {notes_, kRate, seconds_}; }

private:
    // `count` moments, one in each equal part of the loop.
    std::vector<float> Spread(int count) {
        std::vector<float> moments;
        const float part = seconds_ / float(count);
        for (int i = 0; i < count; ++i) moments.push_back(part * (float(i) + random_.Range(0.1f, 0.9f)));
        return moments;
    }

    float seconds_;
    Random random_;
    std::vector<Note> notes_;
};

SoundRecipe Ambience(const char* name, std::function<Score()> score) {
    return {.name = name, .score = std::move(score), .volume = kAmbienceVolume, .loop = true, .acrossFrames = true};
}

}  // namespace

std::vector<SoundRecipe> AmbienceRecipes() {
    return {
        Ambience("Окр Зел Луп 1",
                 [] { return Scape(8, 1).Bed(450, 0.05f).Gusts(2, 700, 0.04f).Birds(5, 2500, 4200, 0.06f).Loop(); }),
        Ambience("Окр Зел Луп 2",
                 [] {
                     return Scape(8, 2).Bed(1500, 0.03f).Gusts(3, 1800, 0.03f).Cuckoo(1, 0.08f).Cuckoo(5, 0.07f)
                         .Birds(3, 3000, 5000, 0.05f).Loop();
                 }),
        Ambience("Окр Зел Луп 3",
                 [] { return Scape(8, 3).Bed(900, 0.05f).Bubbles(40, 300, 900, 0.05f).Birds(2, 2800, 4000, 0.05f).Loop(); }),
        Ambience("Окр Зел Луп Ночь 1", [] { return Scape(8, 4).Bed(350, 0.04f).Crickets(0.7f, 4400, 0.035f).Loop(); }),
        Ambience("Окр Зел Луп Ночь 2",
                 [] { return Scape(8, 5).Bed(300, 0.04f).Crickets(1.3f, 3900, 0.03f).Owl(2, 0.12f).Loop(); }),
        Ambience("Окр Зел Пог Дождь 1",
                 [] { return Scape(6, 6).Bed(3000, 0.08f).Bed(700, 0.05f).Drops(30, 1500, 3000, 0.05f).Loop(); }),
        Ambience("Окр Зел Пог Дождь 2",
                 [] { return Scape(6, 7).Bed(2200, 0.12f).Bed(300, 0.08f).Drops(60, 1200, 2800, 0.05f).Loop(); }),
        Ambience("Окр Черн Луп 1",
                 [] { return Scape(8, 8).Bed(350, 0.05f).Gusts(2, 500, 0.05f).Chimes(4, 1318.5f, 0.06f).Loop(); }),
        Ambience("Окр Черн Луп 2",
                 [] { return Scape(8, 9).Hum(110, 0.03f).Bed(250, 0.03f).Drops(6, 1000, 1600, 0.08f, 0.4f).Loop(); }),
        Ambience("Окр Черн Луп 3",
                 [] { return Scape(8, 10).Bed(400, 0.04f).Whistles(3, 500, 800, 0.03f).Gusts(2, 600, 0.04f).Loop(); }),
        Ambience("Окр Черн Ночь",
                 [] { return Scape(8, 11).Bed(300, 0.04f).Crickets(1.0f, 3500, 0.03f).Chimes(2, 1046.5f, 0.04f).Loop(); }),
        Ambience("Окр Черн Пог Снег 1",
                 [] { return Scape(6, 12).Bed(1000, 0.05f).Gusts(2, 800, 0.04f).Chimes(3, 2093, 0.03f).Loop(); }),
        Ambience("Окр Черн Пог Снег 2",
                 [] { return Scape(6, 13).Bed(600, 0.07f).Gusts(3, 900, 0.08f).Whistles(2, 600, 900, 0.03f).Loop(); }),
    };
}

}  // namespace krugl
