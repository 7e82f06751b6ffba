#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;
class Damage;
class MathManager;
class Monster;
class Player;
class Spells;
class SceneObject;

// Answer resolution: turns the verdict of the player's answer into battle
// events. A right answer launches the player's spell (in combo mode it
// first charges it), a wrong one lets the monster strike at once; both add
// time to the hit timer. The task engine writes the verdict to matchBtn
// just before it calls HitMatchButtonOne.
class Hit final : public Component {
public:
    static constexpr int kRight = 1;
    static constexpr int kWrong = 10;

    void Start() override;
    void HitMatchButtonOne() { Resolve(1); }
    void HitMatchButtonTwo() { Resolve(2); }
    void HitMatchButtonThree() { Resolve(3); }
    void MobSpell();
    void CastSpell();
    // Answers are taken again, as long as the player lives and stands at
    // a monster.
    void AllowAnswers();

    SceneObject* mobProjectile[2] = {};
    int matchBtn = 0;
    bool canHit = false;
    int mobJustHitted = 0;
    SceneObject* shield = nullptr;  // the monster's shield while it stands

private:
    void Resolve(int expected);
    void TimePlus();
    void MonsterHit();
    void SomeStatsEtc();
    void SetComboStepOne();
    void SomeStatsEtc2();
    void CountRightAnswer();
    void MakeShield();

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    Damage* damage = nullptr;
    MathManager* mathManager = nullptr;
    Monster* monster = nullptr;
    Player* player = nullptr;
    Spells* spells = nullptr;
};

}  // namespace krugl
