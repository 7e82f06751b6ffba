#pragma once
#include <memory>

#include "battle/BattleKit.h"
#include "platform/Analytics.h"

// The real game scene one Load away, sending to the given analytics
// service (which the kit only points at, so it may be built after it).
struct AnalyticsKit : BattleKit {
    explicit AnalyticsKit(krugl::Analytics* service) {
        services.analytics = service;
        NewRun();
    }
    // The game ends and starts again; the service stays, as the runner's does.
    void NewRun() {
        scenes.reset();
        scenes = std::make_unique<krugl::SceneManager>(services, time);
        scenes->Register(krugl::kGameSceneName, [this](krugl::Scene& s) { krugl::BuildGameScene(s, testMode); });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scenes->Frame(1.0f / 60);
    }
};
