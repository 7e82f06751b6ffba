#pragma once
#include <memory>
#include <optional>
#include <string>

#include "battle/GameManager.h"
#include "battle/Hit.h"
#include "battle/Monster.h"
#include "engine/SceneManager.h"
#include "game/GameScene.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePrefs.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAnalytics.h"
#include "platform/headless/HeadlessAudio.h"
#include "state/SaveManager.h"
#include "support/TempDir.h"

// The part of the scene that saves, for a scene built by hand.
inline krugl::SaveManager& AddSaveFor(krugl::Scene& scene, krugl::GameManager& game) {
    krugl::SaveManager& save = scene.Add<krugl::SaveManager>();
    save.UseRecord(&game.data);
    return save;
}

// A data folder, an in-memory store and every other service a battle
// component reaches, with the real game scene one Load away.
struct BattleKit {
    TempDir dir;
    krugl::Log log;
    std::optional<krugl::Files> files;
    krugl::SqlitePrefs prefs{":memory:", log};
    krugl::Random random{7};
    krugl::Random visualRandom{8};
    krugl::ManualClock clock;
    krugl::HeadlessAudio audio;
    krugl::HeadlessAds ads;
    krugl::HeadlessAnalytics analytics;
    krugl::Services services;
    krugl::Time time;
    std::unique_ptr<krugl::SceneManager> scenes;
    bool testMode = false;

    BattleKit() {
        std::string error;
        files = krugl::Files::Open(dir.Path(), &error);
        services.log = &log;
        services.prefs = &prefs;
        services.files = &*files;
        services.clock = &clock;
        services.random = &random;
        services.visualRandom = &visualRandom;
        services.audio = &audio;
        services.ads = &ads;
        services.analytics = &analytics;
        scenes = std::make_unique<krugl::SceneManager>(services, time);
        scenes->Register(krugl::kGameSceneName, [this](krugl::Scene& s) { krugl::BuildGameScene(s, testMode); });
    }

    // Loads the game scene and runs one frame so that it starts.
    krugl::Scene& LoadGame() {
        scenes->Load(krugl::kGameSceneName);
        scenes->Frame(0);
        return *scenes->Current();
    }
    // Every story event as seen, so that stage starts and kills lead
    // straight into the walk. After the first LoadGame: a new record's
    // first start empties the store.
    void StorySeen() {
        for (const char* key : {"AllMonologuesDone", "PlayerLateMonologue_0", "PlayerLateMonologue_1",
                                "CrooglsAndLgoorkSpeach"})
            prefs.SetInt(key, 1);
        prefs.SetInt("PlayerMonologue_2", 2);
    }
    // The player stands at the monster, so answers count.
    void Engage() {
        Get<krugl::Monster>().engaged = true;
        Get<krugl::Hit>().AllowAnswers();
    }
    template <class T>
    T& Get() {
        return *scenes->Current()->Find<T>();
    }
};
