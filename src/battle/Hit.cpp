/*
 * Turns the verdict on an answer into timer time, counters and a strike. Resolve adds the time
 * first; a wrong answer then goes through MonsterHit to MobSpell, while a right one either charges
 * the combo or goes through SomeStatsEtc2 to CastSpell. Casting closes canHit, Monster::TakeHit
 * calls AllowAnswers to open it again, and a kill closes it once more. Both strikes leave after a
 * short delay on the scene's sequences.
 */
#include "battle/Hit.h"

#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "battle/Spells.h"
#include "engine/Scene.h"
#include "state/Counters.h"
#include "tasks/MathManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"

namespace krugl {
namespace {

constexpr float kCastDelay = 0.15f;
constexpr float kMobCastDelay = 0.1f;
constexpr Vec2 kShieldOffset{-0.5f, 0.6f};

}  // namespace

void Hit::Start() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    damage = scene().Find<Damage>();
    mathManager = scene().Find<MathManager>();
    monster = scene().Find<Monster>();
    player = scene().Find<Player>();
    spells = scene().Find<Spells>();
    mobProjectile[0] = scene().FindObject(MobProjectileName(0));
    mobProjectile[1] = scene().FindObject(MobProjectileName(1));
}

void Hit::AllowAnswers() { canHit = monster->engaged && !player->dead; }

void Hit::Resolve(int expected) {
    if (!canHit) return;
    TimePlus();
    if (matchBtn != expected) {
        MonsterHit();
        return;
    }
    gameManager->rightAnswers += 1;
    // The charging answer leaves canHit on, so the next task can be answered at once; the second
    // right answer casts.
    if (damage->combo && damage->comboStep == 0) {
        gameManager->chatTextType = 2;
        SomeStatsEtc();
    } else if (!damage->combo || damage->comboStep == 1) {
        // Closed before the cast, so further answers are ignored while the spell is on its way.
        canHit = false;
        SomeStatsEtc2();
    }
}

void Hit::TimePlus() {
    const float maxTimeLeft = gameSettings->maxTimeLeft;
    gameManager->timeLeft += damage->timeTillMobHit;
    // The cap is one above the maximum: with a maximum of 8, 7.5 plus 2 becomes 9.
    if (gameManager->timeLeft >= maxTimeLeft) gameManager->timeLeft = maxTimeLeft + 1;
}

void Hit::MonsterHit() {
    Data& data = gameManager->data;
    data.damageReceived = SaturatingAdd(data.damageReceived, damage->mobDamage);
    gameManager->wrongAnswers += 1;
    if (damage->comboStep == 1) damage->Combo();
    MobSpell();
    // MobSpell has just raised mobJustHitted, so 1 means the first strike since mobParameters
    // reset it. Moving on to 2 keeps later strikes from adding another shield.
    if (monster->mobTypeInvulnerable && mobJustHitted == 1) {
        MakeShield();
        mobJustHitted = 2;
    }
}

void Hit::MakeShield() {
    const Vec2 at = monster->figure->WorldPosition() + kShieldOffset;
    shield = scene().Instantiate("MobShield", at);
}

void Hit::SomeStatsEtc() {
    CountRightAnswer();
    SetComboStepOne();
}

void Hit::CountRightAnswer() {
    Data& data = gameManager->data;
    data.rightAnswers = SaturatingAdd(data.rightAnswers, 1);
    data.damageDealt = SaturatingAdd(data.damageDealt, damage->playerDamage);
}

void Hit::SetComboStepOne() {
    // The upper end is left out, so the charge is 5, 6 or 7.
    damage->comboDamage = float(services().random->Range(5, 8));
    mathManager->MathTaskRightWorld();
    damage->comboStep = 1;
    gameManager->chatTextType = 3;
    gameManager->SendMessageToChat("Заряжено!");
}

void Hit::SomeStatsEtc2() {
    Data& data = gameManager->data;
    if (damage->combo) data.comboDealt = SaturatingAdd(data.comboDealt, 1);
    if (damage->comboStep == 1) {
        gameManager->chatTextType = 3;
        gameManager->SendMessageToChat("Бах!");
    }
    CountRightAnswer();
    CastSpell();
    // CastSpell only queues the spell: PlayerCastSpell runs 0.15 s later and finds comboStep
    // already 0.
    damage->comboStep = 0;
    gameManager->chatTextType = 2;
}

void Hit::CastSpell() {
    if (player->figure && player->figure->animator)
        player->figure->animator->Play(gameManager->data.sex != 0 ? "Player_hits_he" : "Player_hits_she");
    scene().sequences().Start(this).Wait(kCastDelay).Then([this] { spells->PlayerCastSpell(); });
}

// A dead player is not struck again: a late timer or answer sends nothing.
void Hit::MobSpell() {
    if (player->dead) return;
    mobJustHitted += 1;
    if (monster->figure && monster->figure->animator) monster->figure->animator->Play("Mob_hits");
    scene().sequences().Start(this).Wait(kMobCastDelay).Then([this] {
        // The class is read when the delay ends, not when the strike is ordered: ordinary monsters
        // use slot 0, the others slot 1.
        SceneObject* projectile = mobProjectile[monster->mobClass != 0 ? 1 : 0];
        if (projectile) projectile->active = true;
        if (auto* audio = scene().Find<AudioManager>()) audio->Play("mob_spell");
    });
}

}  // namespace krugl
