#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;

// The luck roll: a table of chances per 1000 for a normal, a lucky and a
// critical hit, rewritten from the character's luck.
class RandomManager final : public Component {
public:
    enum HitType { kNormal = 0, kLucky = 1, kCritical = 2 };

    void Start() override;
    void LuckChangesTable();
    void CritChanceCount();
    // Walks `draw` (0 to total - 1) down the table and sets the flag of
    // the entry it ends in; the roll with a given draw.
    void WalkTable(int draw);

    int table[3] = {925, 50, 25};
    int total = 0;
    int randomNumber = 0;
    int luckyHitChance = 0;
    int critHitChance = 0;
    bool hitType[3] = {false, false, false};

private:
    GameManager* gameManager = nullptr;
};

}  // namespace krugl
