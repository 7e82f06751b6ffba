/*
 * Moves the player's figure through a battle and keeps his hit points and hearts. PlayerMaxHPCount
 * settles the hit points at the start, then FixedUpdate runs the fade-in and the walk. SetMoving
 * asks for a walk by raising two flags, Walk turns them into a target and a speed, and Arrive ends
 * it by opening the monster's panel or, at the portal, by saving and closing the session. Hits
 * enter through ProcessHit and pass to Hearts, which picks LoseHeart or Death. While dead is set
 * Walk does not run, and CanHitAfterChance clears it.
 */
#include "battle/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/Monster.h"
#include "battle/WindowsForBattle.h"
#include "economy/HeartsTimer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "services/NotificationsManager.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/Btn.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/BattlePanels.h"
#include "ui/screens/BattleScreen.h"
#include "ui/story/GameEvents.h"
#include "ui/widgets/FloatingNumber.h"
#include "ui/widgets/NumberText.h"

namespace krugl {
namespace {

constexpr float kStandOff = 5.5f;    // the player stops this far before a monster
// Braking slows at the same rate of 3 as the speeding up, so from full speed 6 a stop would take 6
// units and he has 3. He reaches the target at about 4.2, the root of 36 - 18, and Arrive cuts the
// rest.
constexpr float kBrakeFrom = 3;      // starts braking this far before the target
constexpr float kPortalFrom = 4.5f;  // the camera turns towards the portal from here
// Arrive parks newPos.x here so that the distance tests in Walk and Walks stay false until the
// next target is set. The value has to lie well beyond any place the figure can stand.
constexpr float kArrivedAtRest = 1000;
constexpr float kFirstStepsDelay = 0.46f;
constexpr float kPanelDelay = 0.3f;
constexpr float kDeathWait = 2.2f;
constexpr float kWinWait = 0.4f;
constexpr float kHpUpSeconds = 1.4f;
constexpr const char* kFootSteps = "Шаги трава";
constexpr Color kMonsterHitColour = Color::Rgb(255, 120, 120);

}  // namespace

// Found at creation: the battle start, which comes first, may already
// refill the hearts and ask for their icons.
void Player::Awake() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    damage = scene().Find<Damage>();
    hit = scene().Find<Hit>();
    monster = scene().Find<Monster>();
    heartsTimer = scene().Find<HeartsTimer>();
    gameEvents = scene().Find<GameEvents>();
    windows = scene().Find<WindowsForBattle>();
    audio = scene().Find<AudioManager>();
    saveManager = scene().Find<SaveManager>();
    figure = scene().FindObject(kPlayerFigure);
    hpBar = scene().FindObject(kHpFill);
    hpText = scene().FindObject(kHpText);
    hpUpEffect = scene().FindObject(kHpUpEffect);
    comboGlow = scene().FindObject(kComboGlow);
    comboHint = scene().FindObject(kComboHint);
}

void Player::Start() {
    if (figure->animator) figure->animator->SetInt("Who", gameManager->data.sex);
    if (figure->sprite) figure->sprite->image = gameManager->data.sex != 0 ? "player_he.svg" : "player_she.svg";
    figure->material["_Fade"] = 0;
    const Camera& camera = scene().camera();
    cameraHalfWidth = camera.orthographicSize * float(kScreenWidth) / float(kScreenHeight);
    // The inverse of the offset formula in PortalStep, so the portal turn begins from the camera's
    // present place without a jump: half width 10 and offset 2 give 0.4, and (0.5 - 0.4) * 20 is 2
    // again.
    portalScreenX_ = 0.5f - camera.followOffset.x / (2 * cameraHalfWidth);
    StartGame();
}

void Player::StartGame() {
    PlayerMaxHPCount();
    newPos.x = 10000;
    RefreshHearts();
}

void Player::PlayerMaxHPCount() {
    Data& data = gameManager->data;
    const float baff = Read(*services().prefs, keys::Baff(Potion::Hp));
    // The bonus scales the vitality part alone, the potion scales the base as well. With vitality
    // worth 20, four bonus upgrades and a potion of 0.25: 1.25 * (14 + 1.7 * 20) = 60, and a debaf
    // of 0.9 makes it 54.
    const float bonus = data.bonus_hp == 1 ? 1.5f + float(data.bonusUpCount) * 0.05f : 1.0f;
    const float potion = baff > 0 ? 1 + baff : 1.0f;
    const float withoutDebaf = potion * (baseHP + bonus * (float(data.vitality) * gameManager->vitalityCoef));
    playerMaxHPNoDebaf = std::nearbyint(withoutDebaf);
    playerMaxHP = std::nearbyint(withoutDebaf * data.debaf);
    Prefs& prefs = *services().prefs;
    const bool justDied = Read(prefs, keys::DebafApplied) == 1;
    // Without a debaf, or on the first count after a death, the player starts full; otherwise he
    // keeps what the last battle left him. Death sets the flag and it is cleared below, so one
    // death gives one refill.
    if (data.debaf == 1 || justDied) {
        playerCurrentHP = playerMaxHP;
        data.remainingHP = playerMaxHP;
        // The refill is saved before the flag goes: a record left with the
        // hit points of before the death would bring them to the next stage.
        if (justDied) saveManager->Save();
        Write(prefs, keys::DebafApplied, 0);
    } else {
        // A potion that ended since the last battle lowered the maximum.
        playerCurrentHP = std::min(data.remainingHP, playerMaxHP);
        data.remainingHP = playerCurrentHP;
    }
    RefreshHpView();
}

void Player::RefreshHpView() {
    // A hit can take playerCurrentHP below zero before Hearts deals with it, so text and bar are
    // held at 0.
    if (hpText && hpText->text) hpText->text->text = WholeText(std::max(0.0f, playerCurrentHP)) + " / " + WholeText(playerMaxHP);
    if (hpBar && hpBar->fill) hpBar->fill->amount = playerMaxHP > 0 ? std::max(0.0f, playerCurrentHP) / playerMaxHP : 0;
}

void Player::RefreshHearts() {
    windows->ShowHearts(gameManager->data.hearts);
}

void Player::FixedUpdate(float dt) {
    if (gameSettings->gameSessionStarted && !dissolved) FadeIn(dt);
    if (!dead) Walk(dt);
}

// Repeats the two conditions of FixedUpdate. Work added there for a step needs its condition here
// too, or the player reports quiet while he still has something to do.
double Player::QuietFor() const {
    const bool fading = gameSettings->gameSessionStarted && !dissolved;
    return fading || (!dead && Walks()) ? scene().time().RealSeconds(0) : kQuietForever;
}

// Whether a step of Walk would change anything: a walk asked for or under
// way, or the player near his target.
bool Player::Walks() const {
    if (newPosCount || move || velocityX != 0) return true;
    const float x = figure->transform.position.x;
    return x >= newPos.x - (IsPortal() ? kPortalFrom : kBrakeFrom) || x >= newPos.x;
}

void Player::FadeIn(float dt) {
    fade += dt;
    figure->material["_Fade"] = std::min(fade, 1.0f);
    if (fade < 1) return;
    dissolved = true;
    fade = 1;
    const Prefs& prefs = *services().prefs;
    // The review prompt needs stage 15 reached and no review passed yet. In that case and in the
    // monologue's the walk is not started here; without a Btn in the scene it begins at once.
    if (Read(prefs, keys::ReviewPassed) != 0 || gameManager->data.latestStage < 15) {
        gameEvents->StartPlayerMonologueAfterHeAppears(gameSettings->stageNumber);
        return;
    }
    if (Btn* btn = scene().Find<Btn>()) btn->ShowReviewPrompt();
    else PlayerFirstSteps();
}

void Player::PlayerFirstSteps() {
    scene().sequences().Start(this).Wait(kFirstStepsDelay).Then([this] { SetMoving(); });
}

// A dead player stays where he fell until a continue.
void Player::SetMoving() {
    if (dead) return;
    // newPosCount is used up by the next Walk step, which reads the target once; move stays up
    // until full speed or arrival.
    move = true;
    newPosCount = true;
}

bool Player::IsPortal() const { return monster->mobClass == Monster::kPortal; }

void Player::Walk(float dt) {
    Animator* animator = figure->animator.get();
    if (newPosCount) {
        // The target is read when the walk begins, so the monster's newPos must already be set by
        // then. A monster at 20 gives 14.5, while a portal is walked right into.
        newPos.x = IsPortal() ? monster->newPos.x : monster->newPos.x - kStandOff;
        if (IsPortal()) gameSettings->maxTimeLeft = 100;
        audio->Play(kFootSteps);
        footStepsPlaying = true;
        if (animator) animator->SetInt("Speed", 1);
        newPosCount = false;
    }
    if (move) {
        velocityX += dt * acceleration;
        if (velocityX >= maxVelocityX) {
            if (animator) animator->SetInt("Speed", 2);
            audio->Pitch(kFootSteps, 1.07f);
            move = false;
        }
    }
    const float x = figure->transform.position.x;
    if (IsPortal() && x >= newPos.x - kPortalFrom) PortalStep();
    // A walk that enters this zone below full speed still has move set, so the speeding up above
    // cancels the braking and he keeps his pace instead of stalling short of the target.
    if (x >= newPos.x - kBrakeFrom && !IsPortal()) {
        velocityX -= dt * acceleration;
        if (animator) animator->SetInt("Speed", 1);
        audio->Pitch(kFootSteps, 1);
    }
    // Comes before the body's velocity is written, so the zero speed set by Arrive takes effect in
    // this same step.
    if (x >= newPos.x) Arrive();
    if (figure->body) figure->body->velocity = {velocityX, 0};
}

// The changes are per step, not per second, so their pace follows the fixed step rate. The screen
// place climbs from 0.5 to 0.753 in 23 steps, if the walk lasts that long, while the smoothing
// time shrinks from 0.3 towards 0.
void Player::PortalStep() {
    Camera& camera = scene().camera();
    if (portalScreenX_ <= 0.75f) portalScreenX_ += 0.011f;
    if (portalDamping_ > 0) portalDamping_ -= 0.007f;
    camera.followOffset.x = (0.5f - portalScreenX_) * 2 * cameraHalfWidth;
    camera.smoothTime = 0.3f * std::max(portalDamping_, 0.0f);
    const float x = figure->transform.position.x;
    if (x >= newPos.x - 0.3f) {
        if (comboGlow) comboGlow->active = false;
        // Four steps bring the width from 1 to 0, and the clamp keeps it from turning negative and
        // mirroring the figure.
        scaleX -= 0.25f;
        figure->transform.scale = {std::max(scaleX, 0.0f), 1};
    }
    // At speed 6 with steps of 0.02 s the last 0.3 units pass in two or three steps, too few for
    // the shrinking to finish, so the figure is hidden outright here.
    if (x >= newPos.x - 0.1f) figure->transform.scale = {0, 1};
}

// Arriving also ends the speeding up: a walk too short to reach full speed
// must not carry the player on past the monster.
void Player::Arrive() {
    velocityX = 0;
    move = false;
    newPos.x = kArrivedAtRest;
    audio->Stop(kFootSteps);
    footStepsPlaying = false;
    if (figure->animator) figure->animator->SetInt("Speed", 0);
    // One above the maximum until the panel opens; MonsterPanelSequence then sets the real
    // starting time.
    gameManager->timeLeft = gameSettings->maxTimeLeft + 1;
    MonsterPanelSequence();
    if (IsPortal()) {
        saveManager->Save();
        ShowEndWindow();
    }
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::FirstAnswerScreamer) == 0) {
        windows->ShowFirstAnswerHint();
        Write(prefs, keys::FirstAnswerScreamer, 1);
    }
}

void Player::MonsterPanelSequence() {
    scene().sequences().Start(this).Wait(kPanelDelay).Then([this] {
        if (!IsPortal()) {
            gameManager->timeLeft = gameSettings->maxTimeLeft;
            gameManager->TimerBarUpdate();
            monster->ShowPanel(true);
            // CanHitAfterChance reads this to tell a fight to resume from a walk to resume.
            monster->engaged = true;
            hit->AllowAnswers();
        }
        Prefs& prefs = *services().prefs;
        if (Read(prefs, keys::ShowCombo) == 0 && Read(prefs, keys::Block(0, 0, 2)) == 1) {
            Write(prefs, keys::ShowCombo, 1);
            if (comboHint) comboHint->active = true;
        }
    });
}

void Player::ProcessHit() {
    Data& data = gameManager->data;
    const float hitDamage = damage->mobDamage;
    playerCurrentHP -= hitDamage;
    // A hit that takes the last point stores the maximum, matching the refill in LoseHeart: 5
    // points and a hit of 8 leave -3 in playerCurrentHP but a full record.
    data.remainingHP = playerCurrentHP > 0 ? playerCurrentHP : playerMaxHP;
    RefreshHpView();
    FloatingDamage(hitDamage);
    gameManager->chatTextType = 1;
    gameManager->SendMessageToChat(monster->mobSecondName + " наносит " + WholeText(hitDamage) + " ед урона");
    // Must precede Hearts: Death sets canHit to false, and allowing answers after it could undo
    // that.
    hit->AllowAnswers();
    Hearts();
    // Drawn again because Hearts may have refilled the points or set them to 0.
    RefreshHpView();
    if (figure->animator && !dead)
        figure->animator->Play(data.sex != 0 ? "Player_takes_damage_he" : "Player_takes_damage_she");
}

void Player::FloatingDamage(float hitDamage) {
    const Vec2 at = scene().WorldToScreen(figure->WorldPosition()) + Vec2{-damageUIPosX, -damageUIPosY};
    ShowFloatingNumber(scene(), *this, WholeText(hitDamage), at, kMonsterHitColour);
}

void Player::Hearts() {
    Data& data = gameManager->data;
    if (playerCurrentHP > 0) {
        monster->ShakeCamera(0.2f);
        return;
    }
    // With no hearts left there is nothing to lose, so the count cannot go negative and Death does
    // not run twice.
    if (data.hearts == 0) return;
    data.hearts -= 1;
    RefreshHearts();
    if (data.hearts == 0)
        Death();
    else
        LoseHeart();
    saveManager->Save();
}

void Player::Death() {
    dead = true;
    StopWalking();
    hit->canHit = false;
    gameManager->chatTextType = 3;
    gameManager->SendMessageToChat("Вы погибли :(");
    monster->ShakeCamera(0.3f);
    // Tells the next PlayerMaxHPCount to refill the hit points, whatever the debaf.
    Write(*services().prefs, keys::DebafApplied, 1);
    PlayerSlayedAnim();
    heartsTimer->StartHeartsTimer();
    ShowEndWindow();
    playerCurrentHP = 0;
    RefreshHpView();
}

void Player::LoseHeart() {
    UpdateHP();
    HPUpVFX();
    gameManager->chatTextType = 3;
    gameManager->SendMessageToChat("Эссенция жизни потеряна!");
    monster->ShakeCamera(0.3f);
    audio->Play("Потеря эссенции");
}

void Player::PlayerSlayedAnim() {
    if (figure->animator) {
        figure->animator->SetBool("Slayed", true);
        figure->animator->Play(gameManager->data.sex != 0 ? "Player_slayed_he" : "Player_slayed_she");
    }
    windows->SessionEndComing();
    move = false;
}

void Player::UpdateHP() {
    playerCurrentHP = playerMaxHP;
    RefreshHpView();
}

void Player::HPUpVFX() {
    if (!hpUpEffect) return;
    hpUpEffect->active = true;
    if (hpUpEffect->animator) hpUpEffect->animator->Play("Burst");
    scene().sequences().Start(this).Wait(kHpUpSeconds).Then([this] { hpUpEffect->active = false; });
}

// After a continue the player fights on, or walks on when the monster he
// fell beside had died with him.
void Player::CanHitAfterChance() {
    // Restores no hit points: Death left them at 0, and UpdateHP is the method that fills them.
    dead = false;
    hit->AllowAnswers();
    if (!monster->engaged) SetMoving();
}

// Reached from the portal with the player alive and from Death. The longer wait after a death
// leaves time for the slain animation before AfterDeath chooses the window.
void Player::ShowEndWindow() {
    if (playerCurrentHP > 0 && !dead) {
        scene().sequences().Start(this).Wait(kWinWait).Then([this] {
            windows->ShowSessionEnd();
            if (auto* reminders = scene().Find<NotificationsManager>()) reminders->CheckDebafNotTimeLeft();
        });
        return;
    }
    scene().sequences().Start(this).Wait(kDeathWait).Then([this] { AfterDeath(); });
}

void Player::AfterDeath() {
    Prefs& prefs = *services().prefs;
    const int deaths = Read(prefs, keys::PlayerDeathsCount);
    if (deaths == 0) {
        gameSettings->Pause(GameSettings::kPauseDeath);
        monster->ShowPanel(false);
        windows->ShowFirstDeath();
    } else if (gameSettings->testActive && gameSettings->stageNumber == 7) {
        gameSettings->Pause(GameSettings::kPauseDeath);
        monster->ShowPanel(false);
    } else if (gameSettings->mobsSlayed < mobsSlayedToHaveContinueChance) {
        gameManager->HeartsActivating();
        Write(prefs, keys::PlayerDeathsCount, SaturatingAdd(deaths, 1));
        windows->ShowSessionEnd();
        if (auto* reminders = scene().Find<NotificationsManager>()) reminders->DebafNotification();
    } else {
        Write(prefs, keys::PlayerDeathsCount, SaturatingAdd(deaths, 1));
        currentGameDeathsCount += 1;
        monster->ShowPanel(false);
        windows->OfferToContinue();
    }
}

void Player::StopWalking() {
    move = false;
    newPosCount = false;
    velocityX = 0;
    // Once dead is set Walk no longer runs, so a speed left on the body would carry the figure on.
    if (figure->body) figure->body->velocity = {0, 0};
    if (footStepsPlaying) audio->Stop(kFootSteps);
    footStepsPlaying = false;
    if (figure->animator) figure->animator->SetInt("Speed", 0);
}

void Player::FootStepsPlay() { audio->Play(kFootSteps); }

}  // namespace krugl
