/*
 * Carries the one monster from a landed hit to the next opponent. TakeHit leads to ProcessHit,
 * which takes off the damage, shows it and redraws the bar, and stops there while hit points
 * remain. A kill runs DeathEffect, Die, ExpLoot and NewMob in that order, because the first three
 * read the position, class and name of the fallen monster, which NewMob replaces. NewMob sets up
 * the successor through mobParameters, then Move shifts the carrier by the distance drawn at the
 * kill.
 */
#include "battle/Monster.h"

#include <algorithm>
#include <string>

#include "battle/Croogls.h"
#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/MobStats.h"
#include "battle/Player.h"
#include "battle/WindowsForBattle.h"
#include "engine/Scene.h"
#include "services/AdsManager.h"
#include "state/Counters.h"
#include "tasks/MathManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/BattlePanels.h"
#include "ui/story/GameEvents.h"
#include "ui/widgets/FloatingNumber.h"
#include "ui/widgets/NumberText.h"
#include "ui/widgets/Style.h"

// A monster's hits, its death, its loot and the move to the next one.
namespace krugl {
namespace {

constexpr float kLucky = 1.25f, kCritical = 2.0f;
constexpr const char* kDeathSounds[] = {"Моб пал 1", "Моб пал 2", "Моб пал 3", "Моб пал 4"};
constexpr float kDeathEffectSeconds = 1;
constexpr Vec2 kBallOffset{0.5f, 0.5f};
// The floating number's offset is in screen pixels, y up.
constexpr float kPixelsPerOffsetUnit = 1;

// The view's jolt, in world units.
constexpr float kShakeAmplitude = 0.12f;

}  // namespace

void Monster::Start() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    damage = scene().Find<Damage>();
    hit = scene().Find<Hit>();
    mathManager = scene().Find<MathManager>();
    mobStats = scene().Find<MobStats>();
    croogls = scene().Find<Croogls>();
    player = scene().Find<Player>();
    gameEvents = scene().Find<GameEvents>();
    windows = scene().Find<WindowsForBattle>();
    audio = scene().Find<AudioManager>();
    mobContainer = scene().FindObject(kMobContainer);
    figure = scene().FindObject(kMobFigure);
    // Taken before mobParameters, whose SizeFigure works out the figure's height from it.
    figureRestY = figure->transform.position.y;
    portal = scene().FindObject(kPortalObject);
    mobCanvas = scene().FindObject(kMobPanel);
    deathEffect = scene().FindObject(kDeathEffect);
    hpBar = scene().FindObject(kMobHpFill);
    hpText = scene().FindObject(kMobHpText);
    nameText = scene().FindObject(kMobNameText);
    typeLabel = scene().FindObject(kMobTypeText);
    newPos = mobContainer->transform.position;
    // Copied first because mobParameters multiplies the rolled hit points by it.
    campainLvlMobBuff = gameSettings->campainLvlMobBuff;
    mobParameters();
    ShowPanel(false);
}

void Monster::TakeHit() {
    if (figure->animator) figure->animator->Play("Mob_takes_damage");
    // Reopens answers for a monster that survives; a kill in ProcessHit closes them again.
    hit->AllowAnswers();
    ProcessHit();
}

void Monster::ProcessHit() {
    mobCurrentHP -= damage->playerDamage;
    DamageUI(damage->playerDamage);
    MobHpBarUpdate();
    mathManager->MathTaskRightWorld();
    if (mobCurrentHP > 0) {
        // A boss that survives the hit asks for the ad loot once latestStage is 2 or more, as long
        // as adLootShow is off.
        if (mobClass == kBoss && gameManager->data.latestStage >= 2 && !adLootShow)
            if (AdsManager* ads = scene().Find<AdsManager>()) ads->AdLoot();
        ShakeCamera(0.2f);
        return;
    }
    damage->lightningInfluence = 1;
    // Handed over before NewMob puts the next monster's maximum in its place.
    gameManager->mobMaxHP = mobMaxHP;
    croogls->CrooglsInBall(mobTypeTerrible, mobTypeExperienced);
    hit->canHit = false;
    // While this is off, AllowAnswers cannot open answers.
    engaged = false;
    // The upper end is left out, so 12 and 17 give 12 to 16. Drawn ahead of DeathEffect, which
    // needs it to place the burst.
    moveDistance = float(services().random->Range(minNewPosDistance, maxNewPosDistance));
    DeathEffect();
    // Fires 0.8 s later by default, long after NewMob, so it passes the class stored in
    // mobClassThatWasSlayed; mobClass belongs to the next monster by then.
    scene().sequences().Start(this).Wait(playerMoveDelay).Then(
        [this] { gameEvents->StartPlayerMonologueAfterMonsterSlayed(mobClassThatWasSlayed); });
    Die();
    ExpLoot();
    NewMob();
}

void Monster::DamageUI(float hitDamage) {
    gameManager->chatTextType = 0;
    // With y up, the minus puts the number 70 pixels below the figure's point and 10 to its right.
    const Vec2 at = scene().WorldToScreen(figure->WorldPosition()) +
                    Vec2{damageUIPosX, -damageUIPosY} * kPixelsPerOffsetUnit;
    SceneObject& number = ShowFloatingNumber(scene(), *this, WholeText(hitDamage), at, style::kGold);
    SendMessageToBattleLogAndGame(hitDamage, &number);
}

void Monster::SendMessageToBattleLogAndGame(float hitDamage, SceneObject* number) {
    const std::string text = WholeText(hitDamage);
    gameManager->SendMessageToChat(gameManager->playerName + " наносит " + text + " ед урона");
    if (damage->luckCritCoef == kLucky) {
        number->text->text = text + " !";
        gameManager->chatTextType = 3;
        gameManager->SendMessageToChat("Удача!");
    } else if (damage->luckCritCoef == kCritical) {
        number->text->text = text + " !!";
        gameManager->chatTextType = 3;
        gameManager->SendMessageToChat("Крит!!");
    }
}

// The effect is placed where the carrier is about to move to, and moves
// with it.
void Monster::DeathEffect() {
    if (!deathEffect) return;
    // With a move of 14 the x offset is -13.4; the carrier's shift of +14 then leaves the burst
    // 0.6 from where the monster fell.
    deathEffect->transform.position = figure->transform.position + Vec2{0.6f - moveDistance, 0.7f};
    deathEffect->active = true;
    if (deathEffect->animator) deathEffect->animator->Play("Burst");
    audio->Play(kDeathSounds[services().random->Range(0, 4)]);
    scene().sequences().Start(this).Wait(kDeathEffectSeconds).Then([this] { deathEffect->active = false; });
}

void Monster::Die() {
    // Raised before NewMob, whose MobClass compares it with mobsOnStage to decide whether the
    // portal comes.
    gameSettings->mobsSlayed += 1;
    Data& data = gameManager->data;
    data.mobsSlayed = SaturatingAdd(data.mobsSlayed, 1);
    if (mobClass == kBoss) {
        data.bossesSlayed = SaturatingAdd(data.bossesSlayed, 1);
        ShakeCamera(0.4f);
    } else {
        ShakeCamera(0.3f);
    }
    gameManager->chatTextType = 4;
    gameManager->SendMessageToChat(fullName + " пал");
}

void Monster::ExpLoot() {
    Random& random = *services().random;
    // A boss throws 8 to 11 balls, the others 3 or 4.
    expBallNumber = mobClass == kBoss ? random.Range(8, 12) : random.Range(3, 5);
    const Vec2 from = figure->WorldPosition() + kBallOffset;
    for (int i = 0; i < expBallNumber; ++i) {
        SceneObject* ball = scene().Instantiate("CrooglBall", from);
        const float size = random.Range(0.4f, 1.01f);
        ball->transform.scale = {size, size};
        // Thrown up and to the left, opposite to the way the carrier moves on.
        ball->body->velocity = {-random.Range(0.7f, 2.5f), random.Range(7.0f, 10.1f)};
        croogls->Thrown(*ball);
    }
}

void Monster::NewMob() {
    // An ordinary monster leaves the stored class as it was.
    if (mobClass != kOrdinary) mobClassThatWasSlayed = mobClass;
    // MobClass assigns boss or portal but not ordinary, so the class here and its copy in Damage
    // are reset first.
    mobClass = kOrdinary;
    damage->mobClass = kOrdinary;
    // Books the next boss when this place had one: first 3 and next 5 give places 3 and 8. The
    // test must come before setMobClass moves on.
    if (setMobClass == gameSettings->bossFirstMeet) gameSettings->bossFirstMeet += gameSettings->bossNextMeet;
    setMobClass += 1;
    gameManager->timeLeft = 100;
    mobParameters();
    Move();
}

void Monster::Move() {
    mobContainer->transform.position = {mobContainer->transform.position.x + moveDistance,
                                        mobContainer->transform.position.y};
    newPos = mobContainer->transform.position;
    ShowPanel(false);
}

void Monster::ShowPanel(bool shown) {
    if (mobCanvas) mobCanvas->active = shown;
}

void Monster::ShakeCamera(float seconds) { scene().camera().Shake(kShakeAmplitude, seconds); }

void Monster::MobHpBarUpdate() {
    // A blow past zero shows as 0, and a zero maximum gives an empty bar instead of a division by
    // zero.
    if (hpBar && hpBar->fill)
        hpBar->fill->amount = mobMaxHP > 0 ? std::max(0.0f, mobCurrentHP) / mobMaxHP : 0;
    if (hpText && hpText->text)
        hpText->text->text = WholeText(std::max(0.0f, mobCurrentHP)) + " / " + WholeText(mobMaxHP);
}

void Monster::RefreshPanel() {
    if (nameText && nameText->text) nameText->text->text = fullName;
    if (typeLabel && typeLabel->text) typeLabel->text->text = typeText;
    MobHpBarUpdate();
}

// The name is kept in picture even when there is no sprite to show it.
void Monster::ShowPicture(const std::string& image) {
    picture = image;
    if (figure && figure->sprite) figure->sprite->image = image;
}

}  // namespace krugl
