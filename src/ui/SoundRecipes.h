#pragma once
#include <string>
#include <vector>

#include "ui/Synth.h"

namespace krugl {

class Audio;

// The game's named sounds and how each is made.
struct SoundRecipe {
    std::string name;
    std::vector<Note> notes;
    float volume = 1;
    bool loop = false;
};

const std::vector<SoundRecipe>& SoundRecipes();

// Synthesises every recipe and gives it a source of its own.
void AddRecipeSources(Audio& audio);

}  // namespace krugl
