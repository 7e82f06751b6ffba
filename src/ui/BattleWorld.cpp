/*
 * Fills the battle band with world-space objects: tiled scenery, the player with his projectiles
 * and the camera that follows him, the monster on a carrier, and templates for things spawned
 * during the fight. Figures, projectiles and one-off effects are made once and most wait inactive,
 * while shields, balls and hit effects are only registered as recipes. Positions of children are
 * relative to their parent, so whatever moves the player or the carrier moves the whole group. The
 * z values share one scale, with scenery at 0 to 3, figures at 10, and glows just below or effects
 * and projectiles above them.
 */
#include "ui/BattleWorld.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "ui/Animations.h"

namespace krugl {
namespace {

// The camera shows 13 units of height; the band above the pad shows the
// player and the monster 5.5 units apart.
constexpr float kOrthographicSize = 6.5f;
// The level the figures are placed from: the player's centre is 1.05 above it, the monster's
// carrier stands on it and the ground layer is set relative to it, so changing it moves all three
// together.
constexpr float kGroundY = 0.4f;
constexpr float kCameraY = 0.1f;
// The player stands left of the view's centre, facing the monster.
constexpr float kPlayerLeftOfCentre = 2.75f;
constexpr float kPlayerStartX = 0;
// Far enough that the first walk gathers speed before it brakes.
constexpr float kFirstMonsterX = 12;
// Both the step between tiles and the width of each tile's picture, so neighbouring tiles meet
// without a gap or an overlap.
constexpr float kTileWidth = 11.25f;
constexpr int kTiles = 12;  // the whole path of the longest stage

// One strip of scenery, with y as the picture's position and z as its drawing order, the farthest
// layer having the lowest.
struct Layer {
    const char* image;
    float y, height;
    int z;
};
constexpr Layer kZeleneraLayers[] = {
    {"bg_zel_sky.svg", 2.6f, 7.5f, 0},
    {"bg_zel_far.svg", 2.2f, 7.5f, 1},
    {"bg_zel_mid.svg", 2.0f, 7.5f, 2},
    {"bg_zel_ground.svg", kGroundY - 0.55f, 2.08f, 3},
};

// A named object or template and the square picture it shows.
struct Pictured {
    const char* name;
    const char* image;
    float size;
};
// The first name is the scene object's, the second the picture's, and they need not agree:
// lightning_0 shows proj_air_0.svg. Look the objects up by the first.
constexpr Pictured kPlayerProjectiles[] = {
    {"water_0", "proj_water_0.svg", 0.8f}, {"water_1", "proj_water_1.svg", 1.0f},
    {"fire_0", "proj_fire_0.svg", 0.8f},   {"fire_1", "proj_fire_1.svg", 1.0f},
    {"lightning_0", "proj_air_0.svg", 0.8f}, {"lightning_1", "proj_air_1.svg", 1.0f},
};

// Here the name is that of the template. The objects made from it are all called "Effect", so they
// can't be told apart by object name.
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

// The tag goes on the object and the circle on its body. Anything else the body has keeps its
// default.
Body& AddTrigger(SceneObject& o, const std::string& tag, float radius) {
    o.tag = tag;
    Body& body = o.AddBody();
    body.kind = Body::Circle;
    body.radius = radius;
    return body;
}

// Tiling starts one tile left of the origin, so there is scenery behind the player at x 0. The
// loop runs from -1 to 11, which makes 13 tiles of four layers, or 52 objects. All tiles of a
// layer share one name, so a lookup by name can't pick out a particular tile.
void BuildScenery(Scene& scene) {
    for (int tile = -1; tile < kTiles; ++tile)
        for (const Layer& layer : kZeleneraLayers)
            MakeSprite(scene, std::string("Scenery_") + layer.image, layer.image,
                       {tile * kTileWidth, layer.y}, {kTileWidth, layer.height}, layer.z);
}

void BuildPlayer(Scene& scene) {
    SceneObject& player = MakeSprite(scene, "PlayerFigure", "player_he.svg", {kPlayerStartX, kGroundY + 1.05f},
                                     {2.2f, 2.2f}, 10);
    player.AddAnimator().SetController(PlayerAnimations());
    AddTrigger(player, "Player", 0.7f);
    for (const Pictured& p : kPlayerProjectiles) {
        // Each projectile starts 0.9 to the player's right, on the monster's side, and hangs on
        // the player, so it sets out from wherever he has walked to.
        SceneObject& bolt = MakeSprite(scene, p.name, p.image, {0.9f, 0.15f}, {p.size, p.size}, 12, &player);
        bolt.AddAnimator().SetController(ProjectileAnimations());
        AddTrigger(bolt, "PlayerProjectile", 0.3f);
        bolt.active = false;
    }
    // At z 9 the glow is drawn behind the player's 10, while the healing effect below, at 11,
    // covers him.
    SceneObject& glow = MakeSprite(scene, "ComboGlow", "fx_combo_glow.svg", {0, 0}, {2.6f, 2.6f}, 9, &player);
    glow.active = false;
    SceneObject& hpUp = MakeSprite(scene, "HpUpEffect", "fx_hp_up.svg", {0, 0}, {2.4f, 2.4f}, 11, &player);
    hpUp.AddAnimator().SetController(EffectAnimations());
    hpUp.active = false;

    Camera& camera = scene.camera();
    camera.orthographicSize = kOrthographicSize;
    camera.followTarget = &player;
    // The vertical offset cancels the player's own height: he stands at 1.45, so it is 0.1 - 1.45
    // = -1.35 and the camera ends up at y 0.1. If he ever moved up or down, the view would move
    // with him.
    camera.followOffset = {kPlayerLeftOfCentre, kCameraY - player.transform.position.y};
    // Placing the camera at its follow point right away, x 2.75 here, means the first frame is
    // already framed and doesn't have to catch up.
    camera.position = player.transform.position + camera.followOffset;
}

void BuildMonster(Scene& scene) {
    // The carrier has no picture of its own. The monster, portal and death effect are siblings
    // under it, so hiding the monster leaves the other two able to show in its place.
    SceneObject& carrier = scene.CreateObject("MobContainer");
    carrier.transform.position = {kFirstMonsterX, kGroundY};
    SceneObject& mob = MakeSprite(scene, "MobFigure", "mob_zel_01.svg", {0, 0.95f}, {2.0f, 2.0f}, 10, &carrier);
    mob.AddAnimator().SetController(MobAnimations());
    AddTrigger(mob, "Mob", 0.7f);
    for (int i = 0; i < 2; ++i) {
        // The projectiles mirror the player's, starting 0.9 to the left, and grow with the index:
        // 0.7 for the first and 0.9 for the second.
        SceneObject& goo = MakeSprite(scene, "MobProjectile" + std::to_string(i),
                                      "mob_proj_" + std::to_string(i) + ".svg", {-0.9f, 0.1f},
                                      {0.7f + 0.2f * i, 0.7f + 0.2f * i}, 12, &mob);
        goo.AddAnimator().SetController(ProjectileAnimations());
        AddTrigger(goo, "MobProjectile", 0.3f);
        goo.active = false;
    }
    SceneObject& portal = MakeSprite(scene, "Portal", "portal.svg", {0, 1.3f}, {2.6f, 2.6f}, 9, &carrier);
    portal.AddAnimator().SetController(PortalAnimations());
    portal.active = false;
    SceneObject& death = MakeSprite(scene, "DeathEffect", "fx_death.svg", {0, 0}, {2.2f, 2.2f}, 11, &carrier);
    death.AddAnimator().SetController(EffectAnimations());
    death.active = false;
}

void BuildTemplates(Scene& scene) {
    scene.AddTemplate("MobShield", [](Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& shield = MakeSprite(s, "MobShield", "shield.svg", {0, 0}, {2.2f, 2.2f}, 13, parent);
        // The shield carries the monster's own tag with a wider circle, 1.0 against 0.7, so a
        // check by tag alone can't tell a hit on the shield from one on the monster.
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
        // The picture and size are copied into the lambda by value, so the template doesn't depend
        // on this loop's variables when it is run later.
        const std::string image = e.image;
        const float size = e.size;
        scene.AddTemplate(e.name, [image, size](Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& effect = MakeSprite(s, "Effect", image, {0, 0}, {size, size}, 13, parent);
            effect.AddAnimator().SetController(EffectAnimations());
            return effect;
        });
    }
    // Unlike the templates above, the collector is a real object made at once. It has a box body
    // and no picture.
    SceneObject& collector = scene.CreateObject("CrooglCollector");
    Body& body = collector.AddBody();
    body.kind = Body::Box;
    body.size = {0.8f, 0.8f};
}

}  // namespace

void BuildBattleWorld(Scene& scene) {
    BuildScenery(scene);
    BuildPlayer(scene);
    BuildMonster(scene);
    BuildTemplates(scene);
}

}  // namespace krugl
