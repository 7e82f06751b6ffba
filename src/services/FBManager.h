#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

// Starts the analytics service once per run and sends the game's events
// to it. One for the whole run, reached through `instance`.
class FBManager final : public Component {
public:
    static FBManager* instance;

    ~FBManager() override;
    bool SurvivesLoads() const override { return true; }
    void Awake() override;

    void FBEvent(const std::string& eventName);
    void FBParamEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void FBLvlPassed(int lvl);
    // A stat level bought brought the character to `playerLvl`; every
    // fifth level up to 50 is told.
    void PlayerLvlAnalytics(int playerLvl);

private:
    void InitCallback();
    void OnHideUnity(bool shown);
};

}  // namespace krugl
