/*
 * Passes game events on to the analytics service and drops them when there is none. Awake
 * publishes the component in `instance` and starts the service, whose callbacks come back through
 * that pointer. The level calls go through FBParamEvent, which sends a number as text.
 */
#include "services/FBManager.h"

#include "engine/Scene.h"
#include "platform/Analytics.h"
#include "platform/Log.h"

namespace krugl {

FBManager* FBManager::instance = nullptr;

FBManager::~FBManager() {
    // A later component may have taken `instance` over in its Awake, and that pointer must stay.
    if (instance == this) instance = nullptr;
}

// The service outlives the game (a restart keeps it), so its callbacks
// reach the live component through `instance`, never a captured one.
void FBManager::Awake() {
    instance = this;
    Analytics* analytics = services().analytics;
    if (analytics == nullptr) return;
    // A service that is already running is only activated, not initialised again.
    if (analytics->IsInitialized()) {
        analytics->ActivateApp();
        return;
    }
    analytics->Init([] { if (instance) instance->InitCallback(); },
                    [](bool shown) { if (instance) instance->OnHideUnity(shown); });
}

void FBManager::InitCallback() {
    Analytics* analytics = services().analytics;
    if (analytics->IsInitialized()) analytics->ActivateApp();
    else services().log->Error("Не удалось запустить аналитику");
}

// Hiding stops scene time; showing sets the scale to 1, whatever it was before.
void FBManager::OnHideUnity(bool shown) { scene().time().timeScale = shown ? 1.0f : 0.0f; }

void FBManager::FBEvent(const std::string& eventName) {
    if (Analytics* analytics = services().analytics) analytics->LogAppEvent(eventName, {});
}

void FBManager::FBParamEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    if (Analytics* analytics = services().analytics)
        analytics->LogAppEvent(eventName, {{paramName, std::to_string(paramValue)}});
}

void FBManager::FBLvlPassed(int lvl) { FBParamEvent("Level Passed", "Level Number", lvl); }

void FBManager::PlayerLvlAnalytics(int playerLvl) {
    // 5, 10 and 50 are sent; 0, 7 and 55 are not.
    if (playerLvl >= 5 && playerLvl <= 50 && playerLvl % 5 == 0) FBParamEvent("player_lvl", "lvl", playerLvl);
}

}  // namespace krugl
