/*
 * Steps two numbers on the screen up to their targets. For loot the order is LootStarts with the
 * old balance, LootBall for each ball, then LootPickedUp, which raises the flag that makes Update
 * run CountInGame. The end window's count runs while crooglsReceivedChanged is set and takes its
 * targets from the GameManager. Both clear their flag and step number when done, so the next count
 * begins at step one.
 */
#include "ui/SmoothNumbersUpdate.h"

#include <string>

#include "battle/GameManager.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/Counters.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BattleWindows.h"

namespace krugl {
namespace {

// Every count takes half a second, whatever its number of steps.
constexpr float kCountSeconds = 0.5f;

// Step k of `steps` from `from` to `from + amount`, in single precision;
// the last step lands on the target exactly, where the rounded sum of the
// increments might fall just short of it.
int StepValue(int from, int amount, float steps, int k) {
    // From 100 with an amount of 12 in 5 steps, step 2 is 100 + 2.4 * 2 = 104.8 before rounding,
    // and step 5 is exactly 112.
    if (float(k) >= steps) return SaturatingAdd(from, amount);
    return SaturatingRound(float(from) + float(amount) / steps * float(k));
}

}  // namespace

SmoothNumbersUpdate* SmoothNumbersUpdate::instance = nullptr;

SmoothNumbersUpdate::~SmoothNumbersUpdate() {
    // Cleared only if it still points here, so a newer counter that has taken over stays
    // registered.
    if (instance == this) instance = nullptr;
}

void SmoothNumbersUpdate::Awake() { instance = this; }

void SmoothNumbersUpdate::Start() { Bind(); }

void SmoothNumbersUpdate::OnSceneLoaded() {
    StopCounts();
    smoothCrooglseTextUpdate = stopCrooglsTextUpdate = lootStarted_ = false;
    // The text pointers belong to the scene that was left, so they must be found again before
    // anything is written.
    Bind();
}

void SmoothNumbersUpdate::Bind() {
    gameManager = scene().Find<GameManager>();
    _crooglsIngameText = scene().FindObject(kCrooglText);
    _crooglsReceivedFromStageText = scene().FindObject(kEndCrooglsText);
    _crooglsReceivedFromStarsText = scene().FindObject(kEndBonusText);
}

void SmoothNumbersUpdate::StopCounts() {
    crooglsChanged = crooglsReceivedChanged = false;
    crooglsAfterLooting = smoothTextChangesCount = smoothTextReceivedCrChangesCount = 0;
    _ingameSmoothCrooglsUpdateTime = _crooglsCheck = 0;
    _endwinSmoothCrooglsUpdateTime = _crooglsReceivedCheck = 0;
}

void SmoothNumbersUpdate::Update(float dt) {
    if (crooglsChanged) CountInGame(dt);
    if (crooglsReceivedChanged && gameManager) CountEndWindow(dt);
}

double SmoothNumbersUpdate::QuietFor() const {
    // Must test the same conditions as Update. If they drift apart, a running count could be
    // reported as quiet.
    return crooglsChanged || (crooglsReceivedChanged && gameManager) ? 0 : kQuietForever;
}

void SmoothNumbersUpdate::LootStarts(int balanceBefore) {
    crooglsBeforeLooting = balanceBefore;
    crooglsAfterLooting = 0;
    smoothCrooglseTextUpdate = stopCrooglsTextUpdate = false;
    lootStarted_ = true;
}

// Only a loot whose starting balance is known is counted.
void SmoothNumbersUpdate::LootBall(int croogls) {
    if (!lootStarted_) return;
    crooglsAfterLooting = SaturatingAdd(crooglsAfterLooting, croogls);
    // Counted when there is at least one croogl per step: with 5 steps, a loot of 4 gives 0.8 and
    // is not counted, a loot of 5 is.
    smoothCrooglseTextUpdate = float(crooglsAfterLooting) / ingameSmoothCrooglsTiksToUpdate >= 1;
}

bool SmoothNumbersUpdate::LootPickedUp() {
    if (!smoothCrooglseTextUpdate) return false;
    // Lets one loot start its count once. A ball picked up after the count has ended would
    // otherwise start it again with crooglsAfterLooting at 0 and show the old balance.
    if (!stopCrooglsTextUpdate) {
        crooglsChanged = true;
        stopCrooglsTextUpdate = true;
    }
    return true;
}

void SmoothNumbersUpdate::ShowBalance(int balance) { SetText(_crooglsIngameText, std::to_string(balance)); }

void SmoothNumbersUpdate::CountInGame(float dt) {
    const float steps = ingameSmoothCrooglsTiksToUpdate;
    _ingameSmoothCrooglsUpdateTime += dt;
    if (_ingameSmoothCrooglsUpdateTime < kCountSeconds / steps) return;
    // The excess time is dropped and a frame makes one step at most, so slow frames lengthen the
    // count instead of skipping numbers.
    _ingameSmoothCrooglsUpdateTime = 0;
    const int k = ++smoothTextChangesCount;
    ShowBalance(StepValue(crooglsBeforeLooting, crooglsAfterLooting, steps, k));
    _crooglsCheck += float(crooglsAfterLooting) / steps;
    // The step number ends the count however the sum of the increments rounds; an amount of 0 ends
    // at the first step through the second test.
    if (float(k) >= steps || _crooglsCheck >= float(crooglsAfterLooting)) {
        _crooglsCheck = 0;
        crooglsAfterLooting = 0;
        smoothTextChangesCount = 0;
        crooglsChanged = false;
    }
}

void SmoothNumbersUpdate::CountEndWindow(float dt) {
    const float steps = endwinSmoothCrooglsTiksToUpdate;
    _endwinSmoothCrooglsUpdateTime += dt;
    if (_endwinSmoothCrooglsUpdateTime < kCountSeconds / steps) return;
    _endwinSmoothCrooglsUpdateTime = 0;
    const int k = ++smoothTextReceivedCrChangesCount;
    const int stage = gameManager->sessionCrooglsRecieved, stars = gameManager->starBonus;
    SetText(_crooglsReceivedFromStageText, std::to_string(StepValue(0, stage, steps, k)));
    // With 10 steps, a bonus under 10 is not counted here.
    if (steps <= float(stars)) ShowStarsLater(StepValue(0, stars, steps, k));
    _crooglsReceivedCheck += float(stage) / steps;
    if (float(k) >= steps || _crooglsReceivedCheck >= float(stage)) {
        crooglsReceivedChanged = false;
        _crooglsReceivedCheck = 0;
        smoothTextReceivedCrChangesCount = 0;
    }
}

// The star bonus is written as "+N", as the end window writes it when it
// is not counted.
void SmoothNumbersUpdate::ShowStarsLater(int value) {
    // Each step waits in a sequence of its own, so the stars trail the stage number by the same
    // delay. The value is captured by copy, because the step counter moves on meanwhile.
    scene().sequences().Start(this).Wait(kStarStepDelay).Then(
        [this, value] { SetText(_crooglsReceivedFromStarsText, "+" + std::to_string(value)); });
}

}  // namespace krugl
