#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace krugl {

class GameManager;
class GameSettings;
class Damage;
class Hit;
class Monster;
class HeartsTimer;
class GameEvents;
class WindowsForBattle;
class AudioManager;
class SaveManager;
class SceneObject;

// The character on the battle path: fades in, walks to each monster and
// into the portal, takes the monster's hits, loses hearts and dies.
class Player final : public Component {
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate(float dt) override;
    double QuietFor() const override;

    void PlayerMaxHPCount();
    void StartGame();
    void PlayerFirstSteps();
    // Sets the player walking to the next target.
    void SetMoving();
    void ProcessHit();
    void Hearts();
    void CanHitAfterChance();
    void UpdateHP();
    void HPUpVFX();
    void ShowEndWindow();
    void PlayerSlayedAnim();
    void FootStepsPlay();
    void RefreshHearts();

    float playerCurrentHP = 0;
    float playerMaxHP = 0;
    float playerMaxHPNoDebaf = 0;
    float baseHP = 14;
    float damageUIPosX = -6, damageUIPosY = 72;
    float acceleration = 3;
    float velocityX = 0;
    float maxVelocityX = 6;
    bool move = false;
    bool newPosCount = false;
    Vec2 newPos{10000, 0};
    bool footStepsPlaying = false;
    float scaleX = 1;
    bool dissolved = false;
    float fade = 0;
    int mobsSlayedToHaveContinueChance = 2;
    int currentGameDeathsCount = 0;
    bool dead = false;  // the last heart is lost and no continue came yet

    SceneObject* figure = nullptr;
    float cameraHalfWidth = 0;  // world units

    // The one writer of the HUD's hit points and their bar.
    void RefreshHpView();

private:
    void FadeIn(float dt);
    void Walk(float dt);
    void PortalStep();
    void Arrive();
    void MonsterPanelSequence();
    void FloatingDamage(float damage);
    void Death();
    void StopWalking();
    void AfterDeath();
    void LoseHeart();
    bool IsPortal() const;
    bool Walks() const;

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    Damage* damage = nullptr;
    Hit* hit = nullptr;
    Monster* monster = nullptr;
    HeartsTimer* heartsTimer = nullptr;
    GameEvents* gameEvents = nullptr;
    WindowsForBattle* windows = nullptr;
    AudioManager* audio = nullptr;
    SaveManager* saveManager = nullptr;
    SceneObject* hpBar = nullptr;
    SceneObject* hpText = nullptr;
    SceneObject* hpUpEffect = nullptr;
    SceneObject* comboGlow = nullptr;
    SceneObject* comboHint = nullptr;
    float portalScreenX_ = 0.5f;
    float portalDamping_ = 1.0f;
};

}  // namespace krugl
