/*
 * Keeps the four option switches and the campaign switch in step with the record. Awake finds the
 * partners, then Start applies the stored options and binds the taps. Taps and updates from the
 * record both pass through Set or SetCampain, which redraw the switch and run its handler if the
 * position changed. The handler writes the flag, applies it and saves.
 */
#include "ui/OptionsToggles.h"

#include <limits>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "state/SaveManager.h"
#include "tasks/LvlSelect.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/scenery/GlobalLightSettings.h"
#include "ui/screens/StageMapWindow.h"

namespace krugl {
namespace {

// The phase used while day and night is switched off, in place of a random one.
constexpr int kFixedPhase = 1;

}  // namespace

void OptionsToggles::Awake() {
    gameManager = scene().Find<GameManager>();
    settings = scene().Find<GameSettings>();
    audio = scene().Find<AudioManager>();
    light = scene().Find<GlobalLightSettings>();
    save = scene().Find<SaveManager>();
    lvlSelect = scene().Find<LvlSelect>();
    // A scene may lack the weather object, so each use checks it for null.
    weather = scene().FindOptional(kWeather);
}

void OptionsToggles::Start() {
    CheckGameOptions();
    for (int i = 0; i < kOptionSwitches; ++i) scene().actions().Add(kOptionSwitchActions[i], [this, i] { Tap(i); });
    scene().actions().Add(kCampainToggleAction, [this] {
        if (campainPress_.First(scene().time().frameCount)) SetCampain(!campainOn_);
    });
}

void OptionsToggles::CheckGameOptions() {
    const Data& data = gameManager->data;
    settings->dayNightEnabled = data.dayNight == 1;
    if (data.allSounds != 1) {
        // The test stops the count at its limit, since overflowing a signed int is undefined.
        if (settings->sounds < std::numeric_limits<int>::max()) ++settings->sounds;
        services().audio->PauseAll(true);
    } else if (settings->sounds == 1) {
        settings->sounds = 0;
        services().audio->PauseAll(false);
    }
    if (weather) weather->active = data.weather == 1;
}

void OptionsToggles::OptionsTogglesUpdate() {
    const Data& data = gameManager->data;
    // The order must follow enum Switch, whose values are the indices.
    const int flags[kOptionSwitches] = {data.dayNight, data.allSounds, data.music, data.weather};
    togglesUpdated = false;
    // Muted, but not without effect: on_ starts true, so a stored music flag of 0 makes the first
    // update run ToggleMusic, which stops the music and saves.
    for (int i = 0; i < kOptionSwitches; ++i) Set(i, flags[i] != 0);
    togglesUpdated = true;
}

void OptionsToggles::CampainToggleUpdate() {
    togglesUpdated = false;
    SetCampain(gameManager->data.campainLvlsUp != 0);
    togglesUpdated = true;
}

void OptionsToggles::SetCampain(bool on) {
    if (scene().FindOptional(kCampainToggle)) ShowSwitch(scene(), kCampainToggle, on);
    if (campainOn_ == on) return;
    // Set before the handler, which reads campainOn_ to learn the new position.
    campainOn_ = on;
    ToggleCampainLvlsUp();
}

void OptionsToggles::Tap(int i) {
    // The four switches share this guard, so one of them turns per frame; the campaign switch has
    // its own.
    if (!press_.First(scene().time().frameCount)) return;
    Set(i, !on_[i]);
}

void OptionsToggles::Set(int i, bool on) {
    ShowOptionSwitch(scene(), i, on);
    if (on_[i] == on) return;
    // Stored first, because the handlers take the new position from on_.
    on_[i] = on;
    switch (i) {
        case kDayNightToggle: ToggleDayNight(); break;
        case kAllSoundsToggle: ToggleAllSounds(); break;
        case kMusicToggle: ToggleMusic(); break;
        case kWeatherToggle: ToggleWeather(); break;
        default: break;
    }
}

void OptionsToggles::Click(bool on) {
    if (togglesUpdated) audio->Play(on ? "Тогл Вкл" : "Тогл Выкл");
}

void OptionsToggles::ToggleDayNight() {
    const bool on = on_[kDayNightToggle];
    gameManager->data.dayNight = on;
    settings->dayNightEnabled = on;
    // Turning the switch on draws a phase anew, so it need not be the one seen before.
    settings->dayNight = on ? services().random->Range(0, 4) : kFixedPhase;
    if (light) light->SetLights(settings->dayNight);
    Click(on);
    save->Save();
}

void OptionsToggles::ToggleAllSounds() {
    const bool on = on_[kAllSoundsToggle];
    gameManager->data.allSounds = on;
    services().audio->PauseAll(!on);
    // No click when turning off: the audio is already paused by then.
    if (on) Click(on);
    save->Save();
}

void OptionsToggles::ToggleMusic() {
    const bool on = on_[kMusicToggle];
    gameManager->data.music = on;
    if (on) audio->PlayMainMusic();
    else audio->StopAllSurroundingSounds();
    Click(on);
    save->Save();
}

void OptionsToggles::ToggleWeather() {
    const bool on = on_[kWeatherToggle];
    gameManager->data.weather = on;
    // Turned on during a session, weather is stored but stays hidden for now.
    if (weather) weather->active = on && !settings->gameSessionStarted;
    Click(on);
    save->Save();
}

void OptionsToggles::ToggleCampainLvlsUp() {
    gameManager->data.campainLvlsUp = campainOn_;
    if (lvlSelect) {
        lvlSelect->ResetLvlProgressBars();
        lvlSelect->SetCampainLvlsUpUI();
    }
    Click(campainOn_);
    save->Save();
}

}  // namespace krugl
