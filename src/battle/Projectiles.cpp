#include "battle/Projectiles.h"

#include <string>

#include "battle/Hit.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "tasks/MathManager.h"
#include "ui/AudioManager.h"

namespace krugl {
namespace {

struct Launcher {
    const char* object;
    const char* explosion;
};
constexpr Launcher kPlayerProjectiles[] = {
    {"water_0", "WaterExplode"}, {"water_1", "IceExplode"},       {"fire_0", "FireExplode"},
    {"fire_1", "FireExplode"},   {"lightning_0", "AirExplode"}, {"lightning_1", "AirExplode"},
};
constexpr const char* kMobProjectiles[] = {"MobProjectile0", "MobProjectile1"};
constexpr Vec2 kWaterExplodeOffset{0.75f, 0.2f};
constexpr float kShieldShardsSeconds = 3;
constexpr int kShieldVibrationMs = 250;

}  // namespace

const char* Projectiles::ImpactSound(const std::string& name) {
    if (name == "fire_0" || name == "fire_1") return "fire_spell_impact";
    if (name == "water_0") return "water_spell_impact";
    if (name == "water_1") return "ice_spell_impact";
    if (name == "lightning_0" || name == "lightning_1") return "lightning_spell_impact";
    return nullptr;
}

void Projectiles::Start() {
    hit = scene().Find<Hit>();
    monster = scene().Find<Monster>();
    player = scene().Find<Player>();
    mathManager = scene().Find<MathManager>();
    audio = scene().Find<AudioManager>();
    for (const Launcher& l : kPlayerProjectiles)
        if (SceneObject* o = scene().FindObject(l.object)) flights_.push_back({o, true, false, {}, l.explosion});
    for (const char* name : kMobProjectiles)
        if (SceneObject* o = scene().FindObject(name)) flights_.push_back({o, false, false, {}, "MobExplode"});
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

void Projectiles::Launch(Flight& flight) {
    SceneObject& object = *flight.object;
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
    SceneObject& object = *flight.object;
    object.transform.position = flight.start;
    object.body->velocity = {0, 0};
    flight.moving = false;
    object.active = false;
}

void Projectiles::PlayerProjectileLands(Flight& flight, SceneObject& target) {
    SceneObject& object = *flight.object;
    Vec2 at = object.WorldPosition();
    if (flight.explosion == "WaterExplode") at = at + kWaterExplodeOffset;
    Effect(flight.explosion, at);
    if (const char* sound = ImpactSound(object.name))
        audio->Play(sound);
    else
        services().log->Debug("Нет такого звука взрыва");
    // The shield stands in front of the monster: when a step brings the
    // projectile into both, the shield takes it.
    SceneObject* shield = hit->shield;
    if (shield && (&target == shield || Physics::Overlap(object, *shield)))
        BreakShield(*shield);
    else
        monster->TakeHit();
}

void Projectiles::MobProjectileLands(Flight& flight) {
    Effect(flight.explosion, flight.object->WorldPosition());
    audio->Play("mob_spell_impact");
    if (!player->dead) player->ProcessHit();
}

void Projectiles::BreakShield(SceneObject& shield) {
    Effect("ShieldShards", shield.WorldPosition());
    audio->Play("Разбить щит");
    if (services().vibration) services().vibration->Vibrate(kShieldVibrationMs);
    hit->mobJustHitted = 0;
    hit->shield = nullptr;
    hit->AllowAnswers();
    mathManager->MathTaskRightWorld();
    scene().Destroy(&shield);
}

void Projectiles::Effect(const std::string& templateName, Vec2 at) {
    SceneObject* effect = scene().Instantiate(templateName, at);
    if (!effect) return;
    const float seconds = templateName == "ShieldShards" ? kShieldShardsSeconds : 0.6f;
    scene().sequences().Start(this).Wait(seconds).Then([this, effect] { scene().Destroy(effect); });
}

}  // namespace krugl
