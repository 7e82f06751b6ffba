#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "ui/SoundRecipes.h"

namespace krugl {

// Every sound of the game by name: effects, music and ambience, as
// scene().Find<AudioManager>()->Play("Победа"). One for the whole run; it
// survives scene loads. The sources are made at its creation, the long
// ones (music, ambience) when first played.
class AudioManager final : public Component {
public:
    explicit AudioManager(std::vector<SoundRecipe> sounds = SoundRecipes()) : sounds_(std::move(sounds)) {}

    bool SurvivesLoads() const override { return true; }
    void Awake() override;

    // Unknown names log "Звук: <name> не найден!" and do nothing else.
    void Play(const std::string& name);
    void Stop(const std::string& name);
    void Pitch(const std::string& name, float pitch);
    void StopAllSurroundingSounds();
    void PlayMainMusic();

    std::vector<std::string> surroundSounds;

private:
    // The first table entry of that name; null, after the warning, when
    // the table has none.
    const SoundRecipe* Find(const std::string& name) const;
    void PlaySurround(int position) { Play(surroundSounds[std::size_t(position)]); }
    int Draw(int lo, int hi) const;  // lo included, hi excluded

    std::vector<SoundRecipe> sounds_;
};

}  // namespace krugl
