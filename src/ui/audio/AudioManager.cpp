/*
 * Plays sounds by name, synthesising the longer ones over several frames, and picks the music for
 * the menu or the current world. Play and Pitch look up the recipe and ask JobFor whether its
 * source is ready; if not, they leave their wish on a pending job. Update works through the jobs
 * slice by slice, and Add turns a finished one into a source with those wishes applied.
 * PlayMainMusic goes through the same path, so a chosen loop may start some frames later.
 */
#include "ui/audio/AudioManager.h"

#include <algorithm>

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
// The End values lie one past the last choice: 3 to 6 draws from positions 3, 4 and 5.
constexpr int kZeleneraDay = 3, kZeleneraDayEnd = 6;
constexpr int kZeleneraNight = 6, kZeleneraNightEnd = 8;
constexpr int kChernozemDay = 11, kChernozemDayEnd = 14;
constexpr int kChernozemNight = 14;
// The tunes do not stand side by side in the list, so their positions are drawn from this table.
constexpr int kChernozemMusic[] = {10, 17, 18};
constexpr int kNight = 3;

}  // namespace

void AudioManager::Awake() {
    // The constants above are positions in this list, so a name inserted in the middle shifts the
    // music choice.
    surroundSounds = {"Муз Меню Весел",      "Муз Меню Спок",       "Окр Зел Муз",         "Окр Зел Луп 1",
                      "Окр Зел Луп 2",       "Окр Зел Луп 3",       "Окр Зел Луп Ночь 1",  "Окр Зел Луп Ночь 2",
                      "Окр Зел Пог Дождь 1", "Окр Зел Пог Дождь 2", "Окр Черн Муз 1",      "Окр Черн Луп 1",
                      "Окр Черн Луп 2",      "Окр Черн Луп 3",      "Окр Черн Ночь",       "Окр Черн Пог Снег 1",
                      "Окр Черн Пог Снег 2", "Окр Черн Муз 2",      "Окр Черн Муз 3"};
}

// One job a frame, so that a frame bears at most one slice and one finish.
void AudioManager::Update(float) {
    if (jobs_.empty()) return;
    // Sounds someone waits for go first; the rest are prepared when none is wanted.
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.wanted; });
    if (job == jobs_.end()) job = jobs_.begin();
    if (!job->synth.Run(kSamplesPerFrame)) return;
    // Add takes the samples out of the job, so it has to run before the erase.
    Add(*job);
    jobs_.erase(job);
}

// Reports 0 while synthesis is pending, so the answer turns to kQuietForever only once the job
// list is empty.
double AudioManager::QuietFor() const { return jobs_.empty() ? kQuietForever : 0; }

void AudioManager::Add(Job& job) {
    Audio& audio = *services().audio;
    const SoundRecipe& recipe = *job.recipe;
    // Another manager on this backend may have added it meanwhile.
    if (!audio.HasSource(recipe.name))
        audio.AddSource(recipe.name, job.synth.Take(), recipe.volume, job.pitch.value_or(1.0f), recipe.loop);
    else if (job.pitch)
        audio.SetPitch(recipe.name, *job.pitch);
    // Played only after the pitch is in place. A job stopped meanwhile still becomes a source, but
    // stays silent.
    if (job.wanted) audio.Play(recipe.name);
}

const SoundRecipe* AudioManager::Find(const std::string& name) const {
    // The pointer returned leads into sounds_ and is kept by jobs, so the recipes must stay in
    // place while a job is pending.
    for (const SoundRecipe& recipe : sounds_)
        if (recipe.name == name) return &recipe;
    services().log->Debug("Звук: " + name + " не найден!");
    return nullptr;
}

AudioManager::Job* AudioManager::Pending(const std::string& name) {
    for (Job& job : jobs_)
        if (job.recipe->name == name) return &job;
    return nullptr;
}

AudioManager::Job* AudioManager::JobFor(const SoundRecipe& recipe) {
    Audio& audio = *services().audio;
    // A null result means the source exists and can be used right away. Short recipes are built on
    // the spot; the others get a single job, shared by repeated calls.
    if (audio.HasSource(recipe.name)) return nullptr;
    if (!recipe.acrossFrames) {
        AddRecipeSource(audio, recipe);
        return nullptr;
    }
    if (Job* job = Pending(recipe.name)) return job;
    jobs_.push_back({.recipe = &recipe, .synth = SynthJob(recipe.score())});
    return &jobs_.back();
}

void AudioManager::Play(const std::string& name) {
    const SoundRecipe* recipe = Find(name);
    if (recipe == nullptr) return;
    if (Job* job = JobFor(*recipe))
        job->wanted = true;
    else
        services().audio->Play(name);
}

void AudioManager::Stop(const std::string& name) {
    if (Find(name) == nullptr) return;
    // Clears the wish but keeps the job, so the work done so far serves a later Play.
    if (Job* job = Pending(name)) job->wanted = false;
    services().audio->Stop(name);
}

void AudioManager::Pitch(const std::string& name, float pitch) {
    const SoundRecipe* recipe = Find(name);
    if (recipe == nullptr) return;
    // Asking for a pitch may start the synthesis without marking the sound as wanted, so it does
    // not play by itself.
    if (Job* job = JobFor(*recipe))
        job->pitch = pitch;
    else
        services().audio->SetPitch(name, pitch);
}

void AudioManager::StopAllSurroundingSounds() {
    for (const std::string& name : surroundSounds) Stop(name);
}

int AudioManager::Draw(int lo, int hi) const { return services().random->Range(lo, hi); }

void AudioManager::PlayMainMusic() {
    const GameManager* game = scene().Find<GameManager>();
    // Without a GameManager the setting cannot be read, and the music counts as on.
    if (game != nullptr && game->data.music != 1) {
        StopAllSurroundingSounds();
        return;
    }
    const GameSettings* settings = scene().Find<GameSettings>();
    if (settings == nullptr || !settings->gameStartedOnce) {
        PlaySurround(kMenuCheerful);
        return;
    }
    const bool night = settings->dayNight == kNight;
    switch (Read(*services().prefs, keys::WorldNumber)) {
        case 0:
            // Clears the earlier loops first, since the new ones are drawn at random and would
            // otherwise sound over them.
            StopAllSurroundingSounds();
            PlaySurround(kZeleneraMusic);
            PlaySurround(night ? Draw(kZeleneraNight, kZeleneraNightEnd) : Draw(kZeleneraDay, kZeleneraDayEnd));
            break;
        case 1:
            StopAllSurroundingSounds();
            PlaySurround(kChernozemMusic[Draw(0, 3)]);
            // Night has a single loop here, so nothing is drawn; by day it is one of positions 11
            // to 13.
            PlaySurround(night ? kChernozemNight : Draw(kChernozemDay, kChernozemDayEnd));
            break;
        default:
            break;
    }
}

}  // namespace krugl
