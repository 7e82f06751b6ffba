#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace krugl {

class GameManager;
class GameSettings;
class Damage;
class Hit;
class MathManager;
class MobStats;
class Croogls;
class Player;
class GameEvents;
class WindowsForBattle;
class AudioManager;
class SceneObject;

// The one monster of the battle path, re-dressed for every opponent: its
// strength, class (ordinary, boss, or the portal that ends the stage),
// picture, types and name; then its hits, its death with the croogl balls
// it throws, and the move to the next one.
class Monster final : public Component {
public:
    static constexpr int kOrdinary = 0, kBoss = 1, kPortal = 10;

    void Start() override;

    // Set-up of a new monster.
    void mobParameters();
    void MobClass();
    void SetType();
    void SetBossType();
    void TypeChangings();
    void MobNameCreation();
    void MobHpBarUpdate();

    // A player projectile reached the monster.
    void TakeHit();
    void ProcessHit();

    void ShowPanel(bool shown);
    void ShakeCamera(float seconds);

    int mobClass = 0;
    int setMobClass = 0;
    int mobClassThatWasSlayed = 0;
    bool mobTypeBasic = false, mobTypeQuick = false, mobTypeStrong = false, mobTypeFat = false,
         mobTypeTerrible = false, mobTypeInvulnerable = false, mobTypeExperienced = false;
    float mobMaxHP = 0, mobCurrentHP = 0;
    float campainLvlMobBuff = 1;
    std::string secondNameOne, secondNameTwo, mobSecondName;
    std::string fullName;
    std::string typeText;
    std::string picture;
    bool stopCycle = false;

    SceneObject* mobContainer = nullptr;
    SceneObject* figure = nullptr;
    SceneObject* portal = nullptr;
    SceneObject* mobCanvas = nullptr;
    SceneObject* deathEffect = nullptr;
    Vec2 newPos;
    float moveDistance = 0;
    int minNewPosDistance = 12, maxNewPosDistance = 17;
    float playerMoveDelay = 0.8f;
    float damageUIPosX = 10, damageUIPosY = 70;
    int expBallNumber = 0;
    bool adLootShow = false;
    bool engaged = false;
    float figureRestY = 0;  // where an ordinary monster's figure stands in its carrier  // the player stands at it and may answer

private:
    void DamageUI(float damage);
    void SendMessageToBattleLogAndGame(float damage, SceneObject* number);
    void Die();
    void ExpLoot();
    void NewMob();
    void Move();
    void DeathEffect();
    void SetTypeFlag(int key);
    void ShowPicture(const std::string& image);
    void SizeFigure(float scale);
    void RefreshPanel();

    SceneObject* hpBar = nullptr;
    SceneObject* hpText = nullptr;
    SceneObject* nameText = nullptr;
    SceneObject* typeLabel = nullptr;
    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    Damage* damage = nullptr;
    Hit* hit = nullptr;
    MathManager* mathManager = nullptr;
    MobStats* mobStats = nullptr;
    Croogls* croogls = nullptr;
    Player* player = nullptr;
    GameEvents* gameEvents = nullptr;
    WindowsForBattle* windows = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace krugl
