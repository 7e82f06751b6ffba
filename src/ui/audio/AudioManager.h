#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "ui/audio/SoundRecipes.h"

namespace krugl {

// Every sound of the game by name: effects, music and ambience, as
// scene().Find<AudioManager>()->Play("Победа"). One for the whole run; it
// survives scene loads. An effect's source is made at its first use; a
// long sound's (music, ambience) is made a slice per frame, and what was
// asked of it meanwhile (play, stop, pitch) holds when it is added.
class AudioManager final : public Component {
public:
    // Note samples rendered per frame: at 5 to 9 ns each in a release
    // build, 0.7 to 1.4 ms; the menu tune is whole in 13 frames.
    static constexpr std::size_t kSamplesPerFrame = 150000;

    explicit AudioManager(std::vector<SoundRecipe> sounds = SoundRecipes()) : sounds_(std::move(sounds)) {}

    bool SurvivesLoads() const override { return true; }
    void Awake() override;
    // Renders a slice of the first long sound wanted (or else of the first
    // asked for), and adds its source once it is whole.
    void Update(float dt) override;
    double QuietFor() const override;

    // Unknown names log "Звук: <name> не найден!" and do nothing else.
    void Play(const std::string& name);
    void Stop(const std::string& name);
    void Pitch(const std::string& name, float pitch);
    void StopAllSurroundingSounds();
    void PlayMainMusic();

    // Whether a long sound is still being made.
    bool Making() const { return !jobs_.empty(); }

    std::vector<std::string> surroundSounds;

private:
    // A long sound being made and what it will do when added.
    struct Job {
        const SoundRecipe* recipe;
        SynthJob synth;
        bool wanted = false;
        std::optional<float> pitch = std::nullopt;
    };

    // The first table entry of that name; null, after the warning, when
    // the table has none.
    const SoundRecipe* Find(const std::string& name) const;
    // The job making the sound, started if need be; null once its source
    // is there (an effect's is made here, at once).
    Job* JobFor(const SoundRecipe& recipe);
    Job* Pending(const std::string& name);  // null when no job makes it
    void Add(Job& job);
    void PlaySurround(int position) { Play(surroundSounds[std::size_t(position)]); }
    int Draw(int lo, int hi) const;  // lo included, hi excluded

    std::vector<SoundRecipe> sounds_;
    std::vector<Job> jobs_;  // in the order asked for
};

}  // namespace krugl
