/*
 * Flies the projectiles of both sides and settles what they strike. Start gathers them from Spells
 * and Hit into flights_, Update launches those that have been set active, and the body's trigger
 * calls Land. Land hands the contact to the player's or the monster's handler and then resets the
 * projectile for reuse. A player's bolt ends in BreakShield or in the monster's TakeHit, a
 * monster's in the player's ProcessHit.
 */
#include "battle/Projectiles.h"

#include <string>

#include "battle/Hit.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "battle/Spells.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "tasks/MathManager.h"
#include "ui/audio/AudioManager.h"

namespace krugl {
namespace {

// What a player projectile's impact shows and sounds like, by the
// projectile object's name.
// The water splash shows a little ahead of where the bolt stopped.
struct Impact {
    const char* projectile;
    const char* sound;
    const char* explosion;
    // Added to the projectile's world position to place the explosion.
    Vec2 offset;
};
constexpr Impact kImpacts[] = {
    {"water_0", "water_spell_impact", "WaterExplode", {0.75f, 0.2f}},
    {"water_1", "ice_spell_impact", "IceExplode", {0, 0}},
    {"fire_0", "fire_spell_impact", "FireExplode", {0, 0}},
    {"fire_1", "fire_spell_impact", "FireExplode", {0, 0}},
    {"lightning_0", "lightning_spell_impact", "AirExplode", {0, 0}},
    {"lightning_1", "lightning_spell_impact", "AirExplode", {0, 0}},
};
constexpr const char* kMobExplosion = "MobExplode";

// Matches the whole name and returns null for an unlisted one; the hit then still counts, without
// explosion or sound.
const Impact* FindImpact(const std::string& projectileName) {
    for (const Impact& impact : kImpacts)
        if (projectileName == impact.projectile) return &impact;
    return nullptr;
}

constexpr float kShieldShardsSeconds = 3;
constexpr int kShieldVibrationMs = 250;

}  // namespace

void Projectiles::Start() {
    hit = scene().Find<Hit>();
    monster = scene().Find<Monster>();
    player = scene().Find<Player>();
    mathManager = scene().Find<MathManager>();
    audio = scene().Find<AudioManager>();
    // The projectiles are the ones the spells and the monster's attack
    // set flying.
    const Spells& spells = *scene().Find<Spells>();
    for (const auto* tier : {&spells.playerSpellTierOne, &spells._playerSpellTierTwo})
        for (SceneObject* bolt : *tier)
            if (bolt) flights_.push_back({bolt, true, false, {}});
    for (SceneObject* goo : hit->mobProjectile)
        if (goo) flights_.push_back({goo, false, false, {}});
    // The handlers hold an index into flights_, so entries must not be removed or reordered after
    // this loop.
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        SceneObject& object = *flights_[i].object;
        object.active = false;
        object.body->onTriggerEnter = [this, i](SceneObject& other) { Land(flights_[i], other); };
    }
}

void Projectiles::Update(float) {
    for (Flight& flight : flights_)
        if (flight.object->active && !flight.moving) Launch(flight);
}

double Projectiles::QuietFor() const {
    // A projectile already in flight is moved by its body and needs nothing from Update, so just a
    // pending launch asks for a frame.
    for (const Flight& flight : flights_)
        if (flight.object->active && !flight.moving) return 0;
    return kQuietForever;
}

void Projectiles::Launch(Flight& flight) {
    SceneObject& object = *flight.object;
    // Recorded at every launch, so Land returns the projectile to wherever this attack began.
    flight.start = object.transform.position;
    object.body->velocity = {flight.fromPlayer ? playerProjectileSpeed : -mobProjectileSpeed, 0};
    flight.moving = true;
    Effect("SpawnSparkle", object.WorldPosition());
}

void Projectiles::Land(Flight& flight, SceneObject& target) {
    if (flight.fromPlayer && target.tag == "Mob")
        PlayerProjectileLands(flight, target);
    else if (!flight.fromPlayer && target.tag == "Player")
        MobProjectileLands(flight);
    else
        return;
    // The reset follows the handlers because they place the explosion and test the shield overlap
    // at the point of impact.
    SceneObject& object = *flight.object;
    object.transform.position = flight.start;
    object.body->velocity = {0, 0};
    flight.moving = false;
    object.active = false;
}

void Projectiles::PlayerProjectileLands(Flight& flight, SceneObject& target) {
    SceneObject& object = *flight.object;
    if (const Impact* impact = FindImpact(object.name)) {
        Effect(impact->explosion, object.WorldPosition() + impact->offset);
        audio->Play(impact->sound);
    } else {
        services().log->Debug("Нет такого звука взрыва");
    }
    // The shield stands in front of the monster: when a step brings the
    // projectile into both, the shield takes it.
    SceneObject* shield = hit->shield;
    // The target may be the monster while the bolt also overlaps the shield; the shield breaks and
    // TakeHit is not called.
    if (shield && (&target == shield || Physics::Overlap(object, *shield)))
        BreakShield(*shield);
    else
        monster->TakeHit();
}

void Projectiles::MobProjectileLands(Flight& flight) {
    Effect(kMobExplosion, flight.object->WorldPosition());
    audio->Play("mob_spell_impact");
    // A projectile still flying when the player dies explodes as usual but takes no more hit
    // points.
    if (!player->dead) player->ProcessHit();
}

void Projectiles::BreakShield(SceneObject& shield) {
    Effect("ShieldShards", shield.WorldPosition());
    audio->Play("Разбить щит");
    if (services().vibration) services().vibration->Vibrate(kShieldVibrationMs);
    hit->mobJustHitted = 0;
    // Cleared before the object is destroyed, so the next bolt finds no shield and goes through to
    // the monster.
    hit->shield = nullptr;
    hit->AllowAnswers();
    mathManager->MathTaskRightWorld();
    scene().Destroy(&shield);
}

// Spawns a short-lived effect and destroys it after 3 seconds for shield shards or 0.6 for others;
// if no object comes back, nothing is scheduled.
void Projectiles::Effect(const std::string& templateName, Vec2 at) {
    SceneObject* effect = scene().Instantiate(templateName, at);
    if (!effect) return;
    const float seconds = templateName == "ShieldShards" ? kShieldShardsSeconds : 0.6f;
    scene().sequences().Start(this).Wait(seconds).Then([this, effect] { scene().Destroy(effect); });
}

}  // namespace krugl
