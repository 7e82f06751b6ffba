#pragma once
#include <string>
#include <span>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kCrooglCollector = "CrooglCollector";
inline constexpr const char* kDeathEffect = "DeathEffect";
inline constexpr const char* kMobContainer = "MobContainer";
inline constexpr const char* kMobFigure = "MobFigure";
inline constexpr const char* kPortalObject = "Portal";
inline constexpr const char* kComboGlow = "ComboGlow";
inline constexpr const char* kHpUpEffect = "HpUpEffect";
inline constexpr const char* kPlayerFigure = "PlayerFigure";
inline constexpr const char* kCameraRig = "CameraRig";
inline constexpr const char* kLightBall = "LightBall";
inline constexpr const char* kMiddleBgLight = "MiddleBgLight";
inline constexpr const char* kMobPointLight = "MobPointLight";
inline constexpr const char* kWeather = "Weather";
inline constexpr const char* kRain = "Rain";
inline constexpr const char* kSnow = "Snow";
inline constexpr const char* kNightSky = "NightSky";
inline std::string MobProjectileName(int i) { return "MobProjectile" + std::to_string(i); }
inline std::string WorldBackgroundName(int world) { return "WorldBackground" + std::to_string(world); }
inline std::string WorldPlatformName(int world) { return "WorldPlatform" + std::to_string(world); }
// The player's bolts by element (water, fire, lightning) and tier (0, 1).
inline std::string PlayerBoltName(int element, int tier) {
    constexpr const char* kElements[] = {"water", "fire", "lightning"};
    return kElements[element] + ("_" + std::to_string(tier));
}

// The battle band in world units: per world a parallax background and a
// platform, the player with his spells, the monster carrier with the
// portal, the lights of the light phases, the weather, and the templates
// of balls, shields and effects.
void BuildBattleWorld(Scene& scene);

// A scenery layer object and how much it moves with the camera (1 keeps
// to the camera, 0 stays in the world).
struct ParallaxLayerSetting {
    const char* object;
    float parallaxEffect;
};
std::span<const ParallaxLayerSetting> ParallaxLayers();

}  // namespace krugl
