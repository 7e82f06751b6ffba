/*
 * Boots one run of the game and wires the devices and its own stores into the services that the
 * scenes receive. Boot opens the folder, locks it, constructs the game and only then loads the
 * scene.
 */
#include "game/Game.h"

#include "game/GameScene.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "state/SaveManager.h"

namespace krugl {

// Members initialise in their declared order: files_ and notices_ must precede the stores that use
// them. Destruction runs in reverse, so the scenes go first and the stores close before the lock
// is released.
Game::Game(Files files, FolderLock lock, std::uint64_t seed, bool testMode, const Devices& devices)
    : files_(std::move(files)),
      lock_(std::move(lock)),
      prefs_(files_.PathOf("prefs.sqlite"), *devices.log, &notices_),
      answers_(files_.PathOf("answers.sqlite"), *devices.log, &notices_),
      random_(seed),
      visualRandom_(seed ^ 0x9E3779B97F4A7C15ull) {
    // Filled in before the scene manager is built on it.
    services_.log = devices.log;
    services_.prefs = &prefs_;
    services_.files = &files_;
    services_.assets = devices.assets;
    services_.clock = devices.clock;
    services_.random = &random_;
    services_.visualRandom = &visualRandom_;
    services_.audio = devices.audio;
    services_.vibration = devices.vibration;
    services_.url = devices.url;
    services_.ads = devices.ads;
    services_.analytics = devices.analytics;
    services_.notifications = devices.notifications;
    services_.notices = &notices_;
    services_.answers = &answers_;
    services_.reports = devices.reports;
    scenes_ = std::make_unique<SceneManager>(services_, time_);
    scenes_->Register(kGameSceneName, [testMode](Scene& scene) { BuildGameScene(scene, testMode); });
}

std::unique_ptr<Game> Game::Boot(const std::string& dataDir, std::uint64_t seed, bool testMode,
                                 const Devices& devices, std::string* error) {
    std::optional<Files> files = Files::Open(dataDir.empty() ? Files::DefaultDir() : dataDir, error);
    if (!files) return nullptr;
    // Taken before the constructor opens the stores, so a folder held by another game is left
    // alone.
    std::optional<FolderLock> lock = FolderLock::Take(*files, error);
    if (!lock) return nullptr;
    // The constructor is private, so std::make_unique can't reach it.
    std::unique_ptr<Game> game(new Game(std::move(*files), std::move(*lock), seed, testMode, devices));
    game->scenes_->Load(kGameSceneName);
    return game;
}

// Without a scene or a SaveManager in it, the preferences still get their save point.
void Game::SaveProgress() {
    Scene* scene = scenes_->Current();
    if (SaveManager* save = scene != nullptr ? scene->Find<SaveManager>() : nullptr) save->Save();
    prefs_.SavePoint();
}

}  // namespace krugl
