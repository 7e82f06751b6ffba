/*
 * Joins the three parts into one table, built at the first call and unchanged afterwards, and
 * turns a recipe into a playable source in one go.
 */
#include "ui/audio/SoundRecipes.h"

#include "platform/Audio.h"

namespace krugl {

const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = [] {
        std::vector<SoundRecipe> all = EffectRecipes();
        for (auto part : {MusicRecipes(), AmbienceRecipes()}) all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return recipes;
}

void AddRecipeSource(Audio& audio, const SoundRecipe& recipe) {
    // Checked first, so a repeated call costs no second synthesis.
    if (audio.HasSource(recipe.name)) return;
    audio.AddSource(recipe.name, Synthesise(recipe.score()), recipe.volume, 1.0f, recipe.loop);
}

}  // namespace krugl
