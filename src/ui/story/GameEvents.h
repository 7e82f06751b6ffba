#pragma once
#include "engine/Component.h"

namespace krugl {

class Animator;
class AudioManager;
class CrooglAndLgoork;
class GameManager;
class GameSettings;
class Player;
class SceneObject;
class UIManager;
class Weather;
struct IntKey;

// The story: the player character's monologues at stage starts and after
// kills, the tutorial monologues that point at the menus, and the gods'
// remarks. Each is shown once per player, as the store remembers. A
// monologue pauses the battle until its button is pressed.
class GameEvents final : public Component {
public:
    static constexpr int kFirst = 3, kSecond = 5, kLate = 2, kTutorial = 5;

    void Awake() override;
    void StartPlayerMonologueAfterHeAppears(int stage);
    void StartPlayerMonologueAfterMonsterSlayed(int mobClass);
    void PlayerMonologueBtn();

    SceneObject* playerMonologue = nullptr;
    Animator* playerMonologueAnimator = nullptr;
    // Stage 0, stage 1, stage 0 after the second kill.
    SceneObject* firstMonologueText[kFirst] = {};
    SceneObject* firstMonologueBtnText[kFirst] = {};
    // Stages 3, 6, 9, 12, 15.
    SceneObject* secondMonologueText[kSecond] = {};
    SceneObject* secondMonologueBtnText[kSecond] = {};
    // By the class of the monster slain: 0 ordinary, 1 boss.
    SceneObject* lateSessionMonologueText[kLate] = {};
    SceneObject* lateSessionMonologueBtnText[kLate] = {};
    SceneObject* tutorialMonologueText[kTutorial] = {};
    SceneObject* tutorialMonologueBtnText[kTutorial] = {};
    SceneObject* weather = nullptr;
    // What follows the closing: 0 nothing, 1 the name-and-sex window, 2 to
    // 4 the marker of the character sheet, the scrolls, the shop.
    int btnEvent = 0;

private:
    void FindWords();
    void FirstMonologue(int stage);
    void StageMonologue(int stage);
    void ChooseTutorialEvent();
    void TutorialRain();
    void ShowMonologue(const IntKey& key, SceneObject* text, SceneObject* caption);
    void PutWordsAway();
    void FollowUp(int event);

    Player* player = nullptr;
    GameSettings* gameSettings = nullptr;
    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    Weather* weatherControl = nullptr;
    CrooglAndLgoork* gods = nullptr;
    AudioManager* audio = nullptr;
    SceneObject* portrait = nullptr;
    SceneObject* shownText_ = nullptr;
    SceneObject* shownCaption_ = nullptr;
    // A monologue is up and its button not yet pressed: a press while the
    // panel is closing does nothing.
    bool monologueUp_ = false;
};

}  // namespace krugl
