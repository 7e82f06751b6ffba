#pragma once
#include "engine/Component.h"

namespace krugl {

class GameManager;
class SceneObject;

// Counts croogl numbers up step by step instead of letting them jump: the
// HUD's balance while a monster's loot is picked up, and the session end
// window's stage croogls and star bonus. One for the whole run; after each
// scene load it writes into that scene's texts.
class SmoothNumbersUpdate final : public Component {
public:
    static SmoothNumbersUpdate* instance;

    ~SmoothNumbersUpdate() override;
    bool SurvivesLoads() const override { return true; }
    void Awake() override;
    void Start() override;
    // A count of the old scene's texts ends with it.
    void OnSceneLoaded() override;
    void Update(float dt) override;
    double QuietFor() const override;

    // A monster died; its loot is counted on from the balance before it.
    void LootStarts(int balanceBefore);
    // A ball of that loot was thrown, worth `croogls`.
    void LootBall(int croogls);
    // A ball of the loot was picked up. True when the HUD's balance is this
    // counter's to show (the first ball starts the count); false when the
    // loot is too small to count and the picker writes the balance itself.
    bool LootPickedUp();

    int crooglsBeforeLooting = 0;
    int crooglsAfterLooting = 0;  // the loot's croogls
    bool crooglsChanged = false;  // the HUD count runs
    float ingameSmoothCrooglsTiksToUpdate = 5;
    int smoothTextChangesCount = 0;
    bool smoothCrooglseTextUpdate = false;  // the current loot is counted
    bool stopCrooglsTextUpdate = false;     // and its count has been started

    bool crooglsReceivedChanged = false;  // the end window count runs
    float endwinSmoothCrooglsTiksToUpdate = 10;
    int smoothTextReceivedCrChangesCount = 0;

    static constexpr float kStarStepDelay = 0.3f;

    // The one writer of the HUD's croogl count: shows `balance` at once
    // (the count-up writes its own steps through here too).
    void ShowBalance(int balance);

private:
    void Bind();
    void StopCounts();
    void CountInGame(float dt);
    void CountEndWindow(float dt);
    void ShowStarsLater(int value);

    float _ingameSmoothCrooglsUpdateTime = 0;
    float _crooglsCheck = 0;
    float _endwinSmoothCrooglsUpdateTime = 0;
    float _crooglsReceivedCheck = 0;
    SceneObject* _crooglsIngameText = nullptr;
    SceneObject* _crooglsReceivedFromStageText = nullptr;
    SceneObject* _crooglsReceivedFromStarsText = nullptr;
    GameManager* gameManager = nullptr;
    bool lootStarted_ = false;  // a death has told the balance before its loot
};

}  // namespace krugl
