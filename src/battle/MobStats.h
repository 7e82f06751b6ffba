#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;

// Rolls the base hit points and damage of each new monster from the table
// of strength rows by difficulty.
class MobStats final : public Component {
public:
    void CountMobHpDmg();
    void HpDmgCount();
    void SetMobHpDmgInt(float hpCoef, float dmgCoef, float stageNmbUpBuff);

    int _streight = 0;
    int _lvlsOnTier = 3;
    float _coefHpDiffOne = 1.3f;
    float _coefHpDiffTwo = 1.25f;
    float _coefHpDiffThree = 1.2f;
    float _coefDmgDiffOne = 1.25f;
    float _coefDmgDiffTwo = 1.2f;
    float _coefDmgDiffThree = 1.15f;
    int _hp = 0;
    int _dmg = 0;
    int mobhp = 0;
    int mobdmg = 0;

private:
    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
};

}  // namespace krugl
