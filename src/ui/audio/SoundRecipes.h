#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/audio/Synth.h"

namespace krugl {

class Audio;

// One named sound of the game's table and how its clip is made.
struct SoundRecipe {
    std::string name;
    std::function<Score()> score;
    float volume = 1;
    bool loop = false;
    // Long clips (music, ambience) are made a slice per frame; the others
    // at once when first asked for.
    bool acrossFrames = false;
};

// The whole table: effects, then music, then ambience.
const std::vector<SoundRecipe>& SoundRecipes();

// The parts of the table.
std::vector<SoundRecipe> EffectRecipes();
std::vector<SoundRecipe> MusicRecipes();
std::vector<SoundRecipe> AmbienceRecipes();

// A recipe's clip, made now, on a source of its own, unless the backend
// already has a source of that name.
void AddRecipeSource(Audio& audio, const SoundRecipe& recipe);

}  // namespace krugl
