#include "ui/scenery/BattleWorld.h"

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "ui/scenery/Animations.h"

namespace krugl {
namespace {

// The camera shows 14 units of height (the screen framing sets it, the
// same on every screen of ours); the band above the pad shows the player
// and the monster 5.5 units apart.
constexpr float kOrthographicSize = 7.0f;
constexpr float kGroundY = 0.4f;
// The player stands left of the view's centre, facing the monster.
constexpr float kPlayerLeftOfCentre = 2.9f;
constexpr float kPlayerStartX = 0;
// Far enough that the first walk gathers speed before it brakes.
constexpr float kFirstMonsterX = 12;

// A parallax layer: three copies of a seamless tile side by side, so that
// the layer can jump by a tile unseen. `y` is in the layer's world.
struct Layer {
    const char* name;
    const char* image;
    float y;
    Vec2 tile;
    int z;
    float parallax;  // how much it moves with the camera
};
struct WorldArt {
    Layer sky, far, mid, ground;
    // Where the world placement puts this world's background on our
    // screen; the layers sit relative to it.
    float backgroundY;
};
constexpr WorldArt kWorldArt[] = {
    {{"Sky0", "bg_zel_sky.svg", 3.2f, {13.5f, 9}, 0, 0.9f},
     {"Far0", "bg_zel_far.svg", 2.3f, {11.25f, 7.5f}, 1, 0.7f},
     {"Mid0", "bg_zel_mid.svg", 2.0f, {11.25f, 7.5f}, 2, 0.4f},
     {"Ground0", "bg_zel_ground.svg", kGroundY - 0.55f, {11.25f, 2.08f}, 3, 0},
     0.1f},
    {{"Sky1", "bg_cher_sky.svg", 3.2f, {13.5f, 9}, 0, 0.9f},
     {"Far1", "bg_cher_far.svg", 2.3f, {11.25f, 7.5f}, 1, 0.7f},
     {"Mid1", "bg_cher_mid.svg", 2.0f, {11.25f, 7.5f}, 2, 0.4f},
     {"Ground1", "bg_cher_ground.svg", kGroundY - 0.55f, {11.25f, 2.08f}, 3, 0},
     -1.0f},
};

// The lights the light phases set: a glowing ball by the player, the
// monster's own light and a soft moonlight over the middle layer.
constexpr Vec2 kLightBallAt{0.6f, 0.95f};  // from the player's middle, by his wand
constexpr float kLightBallSize = 0.5f;
constexpr float kLightBallRadius = 1.5f;
constexpr Vec2 kMobLightAt{0, 1.2f};  // from the monster's feet
constexpr float kMobLightRadius = 1.5f;
constexpr Vec2 kMiddleLightAt{1.2f, 2.6f};  // from the view's centre
constexpr PointLight kMiddleLight{nullptr, Color::Rgb(120, 150, 235), 0.45f, 5.5f, true};
// From the view's centre: the sky over the trees, the moon at its right.
constexpr Vec2 kNightSkyAt{0, 4.75f};
constexpr Vec2 kNightSkySize{8.0f, 4.5f};
constexpr Vec2 kMoonAt{2.7f, 4.67f};
constexpr float kMoonSize = 1.3f;
constexpr PointLight kMoonGlow{nullptr, Color::Rgb(255, 250, 225), 1.6f, 0.75f, true};

// A named object or template and the square picture it shows.
struct Pictured {
    const char* name;
    const char* image;
    float size;
};
// The player's bolts by element, then tier.
constexpr const char* kBoltImages[3][2] = {
    {"proj_water_0.svg", "proj_water_1.svg"}, {"proj_fire_0.svg", "proj_fire_1.svg"}, {"proj_air_0.svg", "proj_air_1.svg"}};
constexpr float kBoltSizes[2] = {0.8f, 1.0f};

constexpr Pictured kEffects[] = {
    {"WaterExplode", "fx_hit_water.svg", 1.3f}, {"IceExplode", "fx_hit_ice.svg", 1.5f},
    {"FireExplode", "fx_hit_fire.svg", 1.4f},   {"AirExplode", "fx_hit_air.svg", 1.4f},
    {"MobExplode", "fx_hit_mob.svg", 1.3f},     {"SpawnSparkle", "fx_spawn.svg", 0.7f},
    {"ShieldShards", "fx_shield_break.svg", 2.0f},
};

SceneObject& MakeSprite(Scene& scene, const std::string& name, const std::string& image, Vec2 position,
                        Vec2 size, int z, SceneObject* parent = nullptr) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.space = Space::World;
    o.transform.position = position;
    o.sprite = Sprite{image, size};
    o.z = z;
    return o;
}

Body& AddTrigger(SceneObject& o, const std::string& tag, float radius) {
    o.tag = tag;
    Body& body = o.AddBody();
    body.kind = Body::Circle;
    body.radius = radius;
    return body;
}

void BuildLayer(Scene& scene, const Layer& layer, float lift, SceneObject& parent) {
    SceneObject& o = scene.CreateObject(layer.name, &parent);
    o.transform.position = {0, layer.y - lift};
    for (int copy = -1; copy <= 1; ++copy)
        MakeSprite(scene, layer.name + std::string("Tile"), layer.image, {copy * layer.tile.x, 0}, layer.tile,
                   layer.z, &o);
}

// Per world a background (sky, far and middle layers) and a platform (the
// ground along the path); the world choice shows one world's pair.
void BuildScenery(Scene& scene) {
    for (int world = 0; world < 2; ++world) {
        const WorldArt& art = kWorldArt[world];
        SceneObject& background = scene.CreateObject(WorldBackgroundName(world));
        background.transform.position = {0, art.backgroundY};
        for (const Layer* layer : {&art.sky, &art.far, &art.mid}) BuildLayer(scene, *layer, art.backgroundY, background);
        SceneObject& platform = scene.CreateObject(WorldPlatformName(world));
        BuildLayer(scene, art.ground, 0, platform);
    }
}

SceneObject& AddLight(Scene& scene, SceneObject& at, PointLight light) {
    light.at = &at;
    scene.lighting().points.push_back(light);
    return at;
}

// Zelenera's stars and moon, behind the hills, out with the night's
// light. The moon carries a light of its own so that it shines through
// the dark.
void BuildNightSky(Scene& scene, SceneObject& moonlight) {
    SceneObject& stars = MakeSprite(scene, kNightSky, "night_stars.svg", kNightSkyAt - kMiddleLightAt,
                                    kNightSkySize, 0, &moonlight);
    SceneObject& moon = MakeSprite(scene, "Moon", "moon.svg", kMoonAt - kNightSkyAt, {kMoonSize, kMoonSize}, 0, &stars);
    AddLight(scene, moon, kMoonGlow);
}

// What moves with the view: the weather over the band and the moonlight.
void BuildCameraRig(Scene& scene) {
    SceneObject& rig = scene.CreateObject(kCameraRig);
    SceneObject& weather = scene.CreateObject(kWeather, &rig);
    scene.CreateObject(kRain, &weather).active = false;
    scene.CreateObject(kSnow, &weather).active = false;
    SceneObject& moon = scene.CreateObject(kMiddleBgLight, &rig);
    moon.transform.position = kMiddleLightAt;
    moon.active = false;
    AddLight(scene, moon, kMiddleLight);
    BuildNightSky(scene, moon);
}

void BuildPlayer(Scene& scene) {
    SceneObject& player = MakeSprite(scene, kPlayerFigure, "player_he.svg", {kPlayerStartX, kGroundY + 1.05f},
                                     {2.2f, 2.2f}, 10);
    player.AddAnimator().SetController(PlayerAnimations());
    AddTrigger(player, "Player", 0.7f);
    for (int element = 0; element < 3; ++element)
        for (int tier = 0; tier < 2; ++tier) {
            const float size = kBoltSizes[tier];
            SceneObject& bolt = MakeSprite(scene, PlayerBoltName(element, tier), kBoltImages[element][tier],
                                           {0.9f, 0.15f}, {size, size}, 12, &player);
            bolt.AddAnimator().SetController(ProjectileAnimations());
            AddTrigger(bolt, "PlayerProjectile", 0.3f);
            bolt.active = false;
        }
    SceneObject& glow = MakeSprite(scene, kComboGlow, "fx_combo_glow.svg", {0, 0}, {2.6f, 2.6f}, 9, &player);
    glow.active = false;
    SceneObject& hpUp = MakeSprite(scene, kHpUpEffect, "fx_hp_up.svg", {0, 0}, {2.4f, 2.4f}, 11, &player);
    hpUp.AddAnimator().SetController(EffectAnimations());
    hpUp.active = false;
    SceneObject& ball = MakeSprite(scene, kLightBall, "light_ball.svg", kLightBallAt,
                                   {kLightBallSize, kLightBallSize}, 11, &player);
    ball.active = false;
    AddLight(scene, ball, {nullptr, {1, 1, 1, 1}, 1, kLightBallRadius, true});

    // The framing's height is the screen's: CameraFollow keeps the camera
    // on the player.
    Camera& camera = scene.camera();
    camera.orthographicSize = kOrthographicSize;
    camera.followOffset = {kPlayerLeftOfCentre, 0};
    camera.position = player.transform.position + camera.followOffset;
}

void BuildMonster(Scene& scene) {
    SceneObject& carrier = scene.CreateObject(kMobContainer);
    carrier.transform.position = {kFirstMonsterX, kGroundY};
    SceneObject& mob = MakeSprite(scene, kMobFigure, "mob_zel_01.svg", {0, 0.95f}, {2.0f, 2.0f}, 10, &carrier);
    mob.AddAnimator().SetController(MobAnimations());
    AddTrigger(mob, "Mob", 0.7f);
    for (int i = 0; i < 2; ++i) {
        SceneObject& goo = MakeSprite(scene, MobProjectileName(i),
                                      "mob_proj_" + std::to_string(i) + ".svg", {-0.9f, 0.1f},
                                      {0.7f + 0.2f * i, 0.7f + 0.2f * i}, 12, &mob);
        goo.AddAnimator().SetController(ProjectileAnimations());
        AddTrigger(goo, "MobProjectile", 0.3f);
        goo.active = false;
    }
    SceneObject& portal = MakeSprite(scene, kPortalObject, "portal.svg", {0, 1.3f}, {2.6f, 2.6f}, 9, &carrier);
    portal.AddAnimator().SetController(PortalAnimations());
    portal.active = false;
    SceneObject& death = MakeSprite(scene, kDeathEffect, "fx_death.svg", {0, 0}, {2.2f, 2.2f}, 11, &carrier);
    death.AddAnimator().SetController(EffectAnimations());
    death.active = false;
    SceneObject& light = scene.CreateObject(kMobPointLight, &carrier);
    light.transform.position = kMobLightAt;
    light.active = false;
    AddLight(scene, light, {nullptr, {1, 1, 1, 1}, 1, kMobLightRadius, true});
}

void BuildTemplates(Scene& scene) {
    scene.AddTemplate("MobShield", [](Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& shield = MakeSprite(s, "MobShield", "shield.svg", {0, 0}, {2.2f, 2.2f}, 13, parent);
        AddTrigger(shield, "Mob", 1.0f);
        return shield;
    });
    scene.AddTemplate("CrooglBall", [](Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& ball = MakeSprite(s, "CrooglBall", "croogl_ball.svg", {0, 0}, {0.5f, 0.5f}, 14, parent);
        ball.AddAnimator().SetController(CrooglBallAnimations());
        AddTrigger(ball, "crooglBall", 0.15f);
        return ball;
    });
    for (const Pictured& e : kEffects) {
        const std::string image = e.image;
        const float size = e.size;
        scene.AddTemplate(e.name, [image, size](Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& effect = MakeSprite(s, "Effect", image, {0, 0}, {size, size}, 13, parent);
            effect.AddAnimator().SetController(EffectAnimations());
            return effect;
        });
    }
    SceneObject& collector = scene.CreateObject(kCrooglCollector);
    Body& body = collector.AddBody();
    body.kind = Body::Box;
    body.size = {0.8f, 0.8f};
}

}  // namespace

std::span<const ParallaxLayerSetting> ParallaxLayers() {
    static const std::vector<ParallaxLayerSetting> settings = [] {
        std::vector<ParallaxLayerSetting> all;
        for (const WorldArt& art : kWorldArt)
            for (const Layer* layer : {&art.sky, &art.far, &art.mid, &art.ground})
                all.push_back({layer->name, layer->parallax});
        return all;
    }();
    return settings;
}

void BuildBattleWorld(Scene& scene) {
    BuildScenery(scene);
    BuildCameraRig(scene);
    BuildPlayer(scene);
    BuildMonster(scene);
    BuildTemplates(scene);
}

}  // namespace krugl
