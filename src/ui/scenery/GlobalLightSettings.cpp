/*
 * Moves the day/night phase on when a scene starts and writes that phase's light into the scene's
 * Lighting. Awake finds the settings and the lit objects; Start then calls NextPhase before
 * SetLights, because SetLights is handed the number NextPhase has just stored. Point lights are
 * reached through the object they sit at, so the component keeps object pointers and searches for
 * the light each time.
 */
#include "ui/scenery/GlobalLightSettings.h"

#include "battle/GameSettings.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {

constexpr int kNight = 3;

// Indexed directly by phase number, so the order of rows matters and kNight must stay the last
// index.
constexpr GlobalLightSettings::Phase kPhases[] = {
    {0.7f, Color{0.78f, 0.27f, 1.0f, 1}, GlobalLightSettings::PointLook{0.75f, {0.86f, 1.0f, 0.0f, 1}}, false},
    {1.0f, std::nullopt, std::nullopt, false},
    {0.8f, Color{1.0f, 0.68f, 0.27f, 1}, GlobalLightSettings::PointLook{0.5f, {1.0f, 0.75f, 0.57f, 1}}, false},
    {0.55f, Color{0.3f, 0.3f, 0.8f, 1}, GlobalLightSettings::PointLook{2.2f, {0.25f, 0.45f, 0.64f, 1}}, true},
};

}  // namespace

const GlobalLightSettings::Phase* GlobalLightSettings::PhaseFor(int dayNight) {
    if (dayNight < 0 || dayNight > kNight) return nullptr;
    return &kPhases[dayNight];
}

void GlobalLightSettings::Awake() {
    settings = scene().Find<GameSettings>();
    lightBall = scene().FindObject(kLightBall);
    // The ball's own object is the key by which LightAt finds its light.
    lightPointLB = lightBall;
    mobPointLight = scene().FindObject(kMobPointLight);
    middleBgLight = scene().FindObject(kMiddleBgLight);
}

void GlobalLightSettings::Start() {
    NextPhase();
    SetLights(settings->dayNight);
}

// The run's first scene keeps the phase the run started with.
void GlobalLightSettings::NextPhase() {
    // The flag is used up by the first call, even with the day/night option off, so the next scene
    // start can advance.
    if (settings->dayNightFresh) {
        settings->dayNightFresh = false;
        return;
    }
    // Wraps round after night: 2 becomes 3, then 3 becomes 0.
    if (settings->dayNightEnabled) settings->dayNight = settings->dayNight < kNight ? settings->dayNight + 1 : 0;
}

void GlobalLightSettings::SetLights(int dayNight) {
    const Phase* phase = PhaseFor(dayNight);
    if (phase == nullptr) {
        services().log->Debug("Похоже случилось затмение");
        return;
    }
    Lighting& lighting = scene().lighting();
    lighting.globalIntensity = phase->intensity;
    if (phase->color) lighting.globalColor = *phase->color;
    if (phase->points) {
        Show(mobPointLight, true);
        SetPoint(lightPointLB, *phase->points);
        SetPoint(mobPointLight, *phase->points);
        Show(lightBall, true);
    }
    if (phase->showMiddleLight) Show(middleBgLight, true);
}

PointLight* GlobalLightSettings::LightAt(const SceneObject* object) const {
    // Without this test a null object would match a light that has no object set.
    if (object == nullptr) return nullptr;
    // Iterates by reference, so the pointer returned leads into the scene's own list and
    // SetPoint's edits take effect there.
    for (PointLight& light : scene().lighting().points)
        if (light.at == object) return &light;
    return nullptr;
}

void GlobalLightSettings::SetPoint(const SceneObject* object, const PointLook& look) {
    if (PointLight* light = LightAt(object)) {
        light->intensity = look.intensity;
        light->color = look.color;
    }
}

}  // namespace krugl
