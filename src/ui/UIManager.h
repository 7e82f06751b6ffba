#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;
class Player;
class Monster;
class SceneObject;

// The window manager, as far as the battle reaches it: the session end
// window, the continue-chance window, the crystals notice and the HUD
// labels the battle refreshes.
class UIManager final : public Component {
public:
    static constexpr int kWindows = 13;
    static constexpr int kContinueChance = 11;

    void Awake() override;
    void Start() override;

    // Opens the session end window once per session, with the session's
    // result.
    void ShowOrCloseSessionEndWindow();
    void OpenContinueChance();
    void GameContinues();
    void CloseContinueChance();
    void NotificationNoManna();
    void updateParametersMenu();
    void SetPlayerUIImage();
    void ShowFirstAnswerHint();
    void ShowFirstDeath();
    void CloseFirstDeath();
    void Again();
    // The campaign map window.
    void ShowOrCloseCampain();
    void ShowMapWorld(int world);

    bool endWinComing = false;
    bool endWindow = false;  // the session end window is shown
    bool windowActive[kWindows] = {};
    SceneObject* again = nullptr;
    SceneObject* goNext = nullptr;
    SceneObject* manaInGameText = nullptr;
    SceneObject* crooglsInMenuText = nullptr;
    SceneObject* playerHPWinDefeatText = nullptr;
    SceneObject* heartIcons[3] = {};

private:
    void Open(const char* window);
    void CloseAll();
    void BindButtons();
    void ShowComboButton();
    void GateNextStage();
    void SetStageBanner();
    void DrawMap();

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    Player* player = nullptr;
    Monster* monster = nullptr;
    bool firstDeathClosing_ = false;
};

}  // namespace krugl
