#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace krugl {

class AudioManager;
class GameManager;
class GameSettings;
class Random;
class SceneObject;

// The random rain of Zelenera and snow of Chernozem, drawn once per scene
// load, with its ambience. The weather object hangs over the band; its
// rain and snow objects pass their settings to the particle effect while
// they are shown. The weather option of the record hides it all.
class Weather final : public Component {
public:
    // What one effect is given: its master strength, its rain or snow,
    // its wind and its fog, all 0..1.
    struct Controls {
        float master = 0, fall = 0, wind = 0, fog = 0;
    };
    // The draws that follow the choice of k (0..3 steady, 4 heavy without
    // wind, 5 none) in a light phase; `sound` tells whether the ambience
    // plays.
    struct Drawn {
        Controls controls;
        bool sound = false;
    };
    static Drawn DrawIntensities(int k, int dayNight, Random& random);

    void Awake() override;
    void Start() override;
    // Hands the shown effect's settings to the particles, over the band.
    void Update(float dt) override;
    double QuietFor() const override;

    void RandomWeather();
    void RainForTutorial();

    SceneObject* weather = nullptr;
    SceneObject* rain = nullptr;
    SceneObject* snow = nullptr;
    float randomForceMaster = 0;
    float randomForceRain = 0;
    float randomForceSnow = 0;
    float randomForceWind = 0;
    float randomForceFog = 0;
    float randomForceSnowLvl = 0.8f;
    Controls rainControls, snowControls;

private:
    struct Told {
        float rain = 0, snow = 0, wind = 0, fog = 0;
        Vec2 areaCentre, areaSize;
    };
    Told WhatToTell() const;
    // Draws the intensities of one effect and plays one of its two sounds.
    Controls RandomIntensities(int firstSound, float& fall);
    void Prewarm();

    GameSettings* settings = nullptr;
    GameManager* gameManager = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace krugl
