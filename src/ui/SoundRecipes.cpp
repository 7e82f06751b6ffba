/*
 * Lists the synthesised sounds as notes and registers each as an audio source under its name. The
 * notes are rendered during registration, so that work is done before a sound is played.
 */
#include "ui/SoundRecipes.h"

#include "platform/Audio.h"

namespace krugl {

// Built at the first call and kept, so the returned reference stays valid afterwards.
const std::vector<SoundRecipe>& SoundRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        // A short wooden tap, a little bright.
        {"Клик цифры",
         {{0.0f, 0.05f, 1046.5f, 880.0f, 0.45f, Note::Triangle},
          {0.0f, 0.02f, 2093.0f, 0, 0.08f, Note::Sine}},
         0.8f, false},
        // Two gentle falling notes: "not quite".
        {"Ошибка",
         {{0.0f, 0.14f, 392.0f, 0, 0.4f, Note::Sine},
          {0.12f, 0.22f, 311.1f, 293.7f, 0.4f, Note::Sine},
          {0.12f, 0.22f, 155.6f, 0, 0.12f, Note::Triangle}},
         0.7f, false},
    };
    return recipes;
}

void AddRecipeSources(Audio& audio) {
    for (const SoundRecipe& r : SoundRecipes())
        audio.AddSource(r.name, Synthesise(r.notes), r.volume, 1.0f, r.loop);
}

}  // namespace krugl
