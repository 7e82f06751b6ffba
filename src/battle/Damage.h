#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;
class RandomManager;
class MobStats;
class Spells;

// The damage model: ahead of each hit it computes what the player's next
// attack takes from the monster and what the monster's next attack takes
// from the player, once per new task, on the frame after the task engine
// asks for it. It also owns the combo switch and the time every answer
// adds to the hit timer.
class Damage final : public Component {
public:
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void countPlayerDamage();
    void CritChance();
    void SpellElementInfluence();
    void CountMobDamage();
    // The combo button, and a wrong answer while charged.
    void Combo();
    // An air attack has been launched: the air factor grows for the hits
    // after it (once per attack, whatever recomputes happen meanwhile).
    void AirAttackLaunched();

    float GetPlayerDamage() const { return playerDamage; }
    float GetMobDamage() const { return mobDamage; }

    float baseDamage = 0;
    float comboDamage = 0;
    float playerBaseDamage = 0;
    float playerDamage = 0;
    float mobBaseDamage = 0;
    float mobDamage = 0;
    float comboCoef = 0;
    float luckCritCoef = 0;
    bool strong = false;
    bool terrible = false;
    bool combo = false;
    bool countDamage = false;
    int mobClass = 0;
    int comboStep = 0;
    float campainLvlMobBuff = 0;
    int _randomSpell = 0;
    float _spellInfluence = 0;
    float lightningInfluence = 0;
    float timeTillMobHit = 0;
    float _randomSpellBuff = 0;

private:
    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    RandomManager* randomManager = nullptr;
    MobStats* mobStats = nullptr;
    Spells* spells = nullptr;
};

}  // namespace krugl
