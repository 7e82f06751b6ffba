#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace krugl {

class GameManager;
class Damage;
class SceneObject;

// The player's spells: the four spell buttons (random, water, fire, air),
// which open with the character's level, and the projectiles an attack
// launches, a plain one for a normal hit and a stronger-looking one for a
// lucky or critical hit.
class Spells final : public Component {
public:
    static constexpr int kTypes = 4;
    static constexpr int kRandom = 0, kWater = 1, kFire = 2, kAir = 3;
    // Projectile indexes.
    static constexpr int kWaterBolt = 0, kFireBolt = 1, kAirBolt = 2;

    void Start() override;
    void ChooseSpellBtn(int spellType);
    void PlayerCastSpell();
    void SetBtns(int btn);
    void SpellElement(int element);
    void SpellSound(int spell);
    void CheckWhatSpellBtnWasActive();
    void CheckSpellsAccess();

    // The chosen type: the first whose "Spell_type_" key is 1, water when
    // none is (a store that lost its choice still fights).
    int ChosenType() const;
    int FirstTierCount() const { return int(playerSpellTierOne.size()); }

    std::vector<SceneObject*> playerSpellTierOne;
    std::vector<SceneObject*> _playerSpellTierTwo;
    SceneObject* _spellBtnObject[kTypes] = {};
    SceneObject* _textBlock[kTypes] = {};
    int critOrNot = 0;
    int whatRandomSpell = 0;

private:
    void Launch(int index);
    void Shade(int type, bool chosen);

    GameManager* gameManager = nullptr;
    Damage* damage = nullptr;
};

}  // namespace krugl
