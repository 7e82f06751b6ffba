/*
 * Draws the weather for the current world at scene start and keeps the particle effect told of it.
 * Start runs the draw, one Update and then Prewarm; the draw turns on the rain or snow object and
 * fills its Controls. From then on WhatToTell turns the active object's Controls into the effect's
 * values, Update writes them and QuietFor compares them. The draws use the visual random stream,
 * so adding or reordering one changes all later results from it.
 */
#include "ui/scenery/Weather.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/PrefKeys.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {

constexpr int kRainSounds = 8;   // and 9
constexpr int kSnowSounds = 15;  // and 16
constexpr int kCalmPhase = 2;    // the evening: steady rain without fog
constexpr Weather::Controls kTutorialRain{0.6f, 0.5f, 0.3f, 0};
// The snow is seen falling from the first frame.
constexpr float kPrewarmSeconds = 14;
// Fourteen seconds at this step make about 280 steps, all run within Start.
constexpr float kPrewarmStep = 0.05f;
// Past the view's sides and above its top, so that slanted rain and
// drifting snow come in from outside.
constexpr float kAreaMargin = 2;

}  // namespace

// The master is drawn first for every k, even where it is then set to 0. Fields a branch doesn't
// set stay 0: k = 4 has no wind or fog, and k = 5 in phases 0 and 2 has wind and fog but nothing
// falling and no sound.
Weather::Drawn Weather::DrawIntensities(int k, int dayNight, Random& random) {
    Drawn drawn;
    Controls& c = drawn.controls;
    c.master = random.Range(0.4f, 0.8f);
    if (k <= 3) {
        c.fall = random.Range(0.4f, 0.8f);
        c.wind = random.Range(0.3f, 0.7f);
        drawn.sound = true;
        // In the calm phase no fog number is drawn at all, so the stream moves on one draw less.
        c.fog = dayNight == kCalmPhase ? 0 : random.Range(0.4f, 0.8f);
    } else if (k == 4) {
        c.fall = random.Range(0.6f, 1.0f);
        drawn.sound = true;
    } else if (dayNight == 0 || dayNight == 2) {
        c.wind = random.Range(0.4f, 0.8f);
        c.fog = random.Range(0.4f, 0.8f);
    } else {
        c.master = 0;
    }
    return drawn;
}

void Weather::Awake() {
    settings = scene().Find<GameSettings>();
    gameManager = scene().Find<GameManager>();
    audio = scene().Find<AudioManager>();
    weather = scene().FindObject(kWeather);
    rain = scene().FindObject(kRain);
    snow = scene().FindObject(kSnow);
}

// Once the music has started: the ambience of the weather comes on top.
void Weather::Start() {
    if (weather == nullptr) return;
    weather->active = gameManager->data.weather == 1;
    // A hidden weather object leaves before any draw, so no ambience plays either.
    if (!weather->active) return;
    RandomWeather();
    // Prewarm reads the snow intensity from the effect and steps it with the settings there, so
    // these must be handed over first.
    Update(0);
    Prewarm();
}

void Weather::RandomWeather() {
    Random& random = *services().visualRandom;
    // An even chance, drawn before the world is looked at, so it uses up one number whatever the
    // world.
    const bool brings = random.Range(0, 2) == 0;
    switch (Read(*services().prefs, keys::WorldNumber)) {
        case 0:
            // Rain is also held back at stage 0, a condition snow does not have.
            if (!brings || !settings->gameSessionStarted || settings->stageNumber == 0) return;
            rain->active = true;
            rainControls = RandomIntensities(kRainSounds, randomForceRain);
            break;
        case 1:
            if (!brings || !settings->gameSessionStarted) return;
            snow->active = true;
            snowControls = RandomIntensities(kSnowSounds, randomForceSnow);
            break;
        default:
            services().log->Debug("Нет такого Мира");
            break;
    }
}

// `fall` refers to the caller's own field, randomForceRain or randomForceSnow; the master, wind
// and fog fields are shared by both effects. The sound is chosen before the intensities and uses
// up a draw even when it isn't played.
Weather::Controls Weather::RandomIntensities(int firstSound, float& fall) {
    Random& random = *services().visualRandom;
    const int k = random.Range(0, 6);
    const int sound = firstSound + random.Range(0, 2);
    const Drawn drawn = DrawIntensities(k, settings->dayNight, random);
    if (drawn.sound) audio->Play(audio->surroundSounds[std::size_t(sound)]);
    randomForceMaster = drawn.controls.master;
    fall = drawn.controls.fall;
    randomForceWind = drawn.controls.wind;
    randomForceFog = drawn.controls.fog;
    return drawn.controls;
}

// Skips the draw and leaves the randomForce fields alone. The next Update passes on a rain
// intensity of 0.6 * 0.5 = 0.3.
void Weather::RainForTutorial() {
    if (rain == nullptr) return;
    rain->active = true;
    rainControls = kTutorialRain;
}

// What the particles are told: the shown effect's settings over the band.
Weather::Told Weather::WhatToTell() const {
    // Asks about the whole hierarchy, so an effect under a hidden parent counts as not shown.
    const bool raining = rain->ActiveInHierarchy(), snowing = snow->ActiveInHierarchy();
    const Controls none;
    // If both are shown, wind and fog come from the rain, while each keeps its own intensity.
    const Controls& shown = raining ? rainControls : (snowing ? snowControls : none);
    Told told;
    told.rain = raining ? rainControls.master * rainControls.fall : 0;
    told.snow = snowing ? snowControls.master * snowControls.fall : 0;
    // The master scales all that shows: at 0 not even a haze is left.
    told.wind = shown.wind;
    told.fog = shown.master * shown.fog;
    const Camera& camera = scene().camera();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * float(kScreenWidth) / float(kScreenHeight);
    told.areaCentre = weather->WorldPosition();
    // For size 7 on a 540x960 screen the half width is 3.9375, so the area is 11.875 wide and 18
    // high.
    told.areaSize = {2 * (halfWidth + kAreaMargin), 2 * (halfHeight + kAreaMargin)};
    return told;
}

void Weather::Update(float) {
    if (weather == nullptr) return;
    const Told told = WhatToTell();
    WeatherEffect& effect = scene().weather();
    effect.rainIntensity = told.rain;
    effect.snowIntensity = told.snow;
    effect.wind = told.wind;
    effect.fog = told.fog;
    effect.snowLevel = randomForceSnowLvl;
    effect.areaCentre = told.areaCentre;
    effect.areaSize = told.areaSize;
}

double Weather::QuietFor() const {
    if (weather == nullptr) return kQuietForever;
    const Told told = WhatToTell();
    const WeatherEffect& effect = scene().weather();
    // Must cover each field Update writes; one left out could change without waking the component.
    // Exact comparison works because both sides come from the same calculation.
    const bool same = effect.rainIntensity == told.rain && effect.snowIntensity == told.snow &&
                      effect.wind == told.wind && effect.fog == told.fog && effect.snowLevel == randomForceSnowLvl &&
                      effect.areaCentre == told.areaCentre && effect.areaSize == told.areaSize;
    return same ? kQuietForever : 0;
}

void Weather::Prewarm() {
    WeatherEffect& effect = scene().weather();
    // Rain gets no run-up; only falling snow is stepped ahead.
    if (effect.snowIntensity <= 0) return;
    for (float t = 0; t < kPrewarmSeconds; t += kPrewarmStep) effect.Step(kPrewarmStep, *services().visualRandom);
}

}  // namespace krugl
