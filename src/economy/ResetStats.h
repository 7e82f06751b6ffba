#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;
class SaveManager;
class Player;

// Gives a new record its first-start values and wipes all progress at the
// start-up after the player asked for it; also the one-time day/night
// correction and, in test mode, the developers' shortcuts.
class ResetStats final : public Component {
public:
    void Awake() override;
    void Start() override;

    void Reset();
    void startReset();
    void AddCroogls();
    // Crystals are earned from adverts only; testers get them here.
    void AddCrystals();
    void ResetBonusPurchase();
    void PassSomeLvls();

private:
    void SetStartValues();
    void ClearProgress();

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    SaveManager* saveManager = nullptr;
    Player* player = nullptr;
};

}  // namespace krugl
