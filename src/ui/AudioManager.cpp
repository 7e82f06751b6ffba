/*
 * Plays, stops and repitches sounds by name, and chooses the background sound from the music
 * setting, the stored world and the time of day. Play, Stop and Pitch look the name up first, so
 * an unknown one is logged and otherwise ignored. PlayMainMusic pairs a music track with an
 * ambient loop by their positions in surroundSounds, which Awake must have filled before.
 */
#include "ui/AudioManager.h"

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/PrefKeys.h"

namespace krugl {
namespace {

// Positions in surroundSounds that the music choice picks from.
constexpr int kMenuCheerful = 0;
constexpr int kZeleneraMusic = 2;
// Each End is one past the last position of its run: day covers 3 to 5, night 6 and 7.
constexpr int kZeleneraDay = 3, kZeleneraDayEnd = 6;
constexpr int kZeleneraNight = 6, kZeleneraNightEnd = 8;
constexpr int kChernozemDay = 11, kChernozemDayEnd = 14;
constexpr int kChernozemNight = 14;
constexpr int kChernozemMusic[] = {10, 17, 18};
constexpr int kNight = 3;

}  // namespace

void AudioManager::Awake() {
    // The position constants above index this list, so inserting or moving a name changes which
    // sounds are picked; a new name belongs at the end.
    surroundSounds = {"Муз Меню Весел",      "Муз Меню Спок",       "Окр Зел Муз",         "Окр Зел Луп 1",
                      "Окр Зел Луп 2",       "Окр Зел Луп 3",       "Окр Зел Луп Ночь 1",  "Окр Зел Луп Ночь 2",
                      "Окр Зел Пог Дождь 1", "Окр Зел Пог Дождь 2", "Окр Черн Муз 1",      "Окр Черн Луп 1",
                      "Окр Черн Луп 2",      "Окр Черн Луп 3",      "Окр Черн Ночь",       "Окр Черн Пог Снег 1",
                      "Окр Черн Пог Снег 2", "Окр Черн Муз 2",      "Окр Черн Муз 3"};
    AddRecipeSources(*services().audio, sounds_);
}

// The result points into sounds_, so it holds only while that container is unchanged.
const SoundRecipe* AudioManager::Find(const std::string& name) const {
    for (const SoundRecipe& recipe : sounds_)
        if (recipe.name == name) return &recipe;
    services().log->Debug("Звук: " + name + " не найден!");
    return nullptr;
}

void AudioManager::Play(const std::string& name) {
    if (const SoundRecipe* recipe = Find(name)) {
        // The recipe's source is put in place before the call that addresses it by name.
        AddRecipeSource(*services().audio, *recipe);
        services().audio->Play(name);
    }
}

void AudioManager::Stop(const std::string& name) {
    if (Find(name)) services().audio->Stop(name);
}

void AudioManager::Pitch(const std::string& name, float pitch) {
    if (const SoundRecipe* recipe = Find(name)) {
        AddRecipeSource(*services().audio, *recipe);
        services().audio->SetPitch(name, pitch);
    }
}

void AudioManager::StopAllSurroundingSounds() {
    for (const std::string& name : surroundSounds) Stop(name);
}

int AudioManager::Draw(int lo, int hi) const { return services().random->Range(lo, hi); }

void AudioManager::PlayMainMusic() {
    const GameManager* game = scene().Find<GameManager>();
    // Without a GameManager in the scene this test is skipped and the choice goes on as if music
    // were on.
    if (game != nullptr && game->data.music != 1) {
        StopAllSurroundingSounds();
        return;
    }
    const GameSettings* settings = scene().Find<GameSettings>();
    // Returning here keeps a stored world from choosing the music until gameStartedOnce is set.
    if (settings == nullptr || !settings->gameStartedOnce) {
        PlaySurround(kMenuCheerful);
        return;
    }
    const bool night = settings->dayNight == kNight;
    switch (Read(*services().prefs, keys::WorldNumber)) {
        case 0:
            StopAllSurroundingSounds();
            PlaySurround(kZeleneraMusic);
            PlaySurround(night ? Draw(kZeleneraNight, kZeleneraNightEnd) : Draw(kZeleneraDay, kZeleneraDayEnd));
            break;
        case 1:
            StopAllSurroundingSounds();
            // The draw picks an entry of kChernozemMusic, and that entry is the position in
            // surroundSounds: a draw of 1 gives 17.
            PlaySurround(kChernozemMusic[Draw(0, 3)]);
            PlaySurround(night ? kChernozemNight : Draw(kChernozemDay, kChernozemDayEnd));
            break;
        default:
            // Another world number leaves the current sounds as they are, since stopping happens
            // inside the two cases above.
            break;
    }
}

}  // namespace krugl
