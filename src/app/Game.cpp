/*
 * Builds one running game from a seed, a data folder and a set of devices, and hands it out with
 * its scene already loaded. The constructor gathers the devices and the game's own parts into
 * services_, through which the scenes reach them.
 */
#include "app/Game.h"

#include "app/GameScene.h"
#include "platform/Audio.h"
#include "platform/Log.h"

namespace krugl {

// prefs_ takes its path from files_, so files_ has to be built first. The visual random source
// gets a different seed, so drawing from it leaves the sequence of random_ unchanged.
Game::Game(Files files, std::uint64_t seed, bool testMode, const Devices& devices)
    : files_(std::move(files)),
      prefs_(files_.PathOf("prefs.sqlite"), *devices.log),
      random_(seed),
      visualRandom_(seed ^ 0x9E3779B97F4A7C15ull) {
    services_.log = devices.log;
    services_.prefs = &prefs_;
    services_.files = &files_;
    services_.clock = devices.clock;
    services_.random = &random_;
    services_.visualRandom = &visualRandom_;
    services_.audio = devices.audio;
    services_.vibration = devices.vibration;
    services_.url = devices.url;
    services_.ads = devices.ads;
    // The scene manager receives services_, so it is made after the pointers are filled in.
    scenes_ = std::make_unique<SceneManager>(services_, time_);
    scenes_->Register(kGameSceneName, [testMode](Scene& scene) { BuildGameScene(scene, testMode); });
}

std::unique_ptr<Game> Game::Boot(const std::string& dataDir, std::uint64_t seed, bool testMode,
                                 const Devices& devices, std::string* error) {
    // An empty dataDir selects the default folder. On failure the caller gets null.
    std::optional<Files> files = Files::Open(dataDir.empty() ? Files::DefaultDir() : dataDir, error);
    if (!files) return nullptr;
    std::unique_ptr<Game> game(new Game(std::move(*files), seed, testMode, devices));
    game->scenes_->Load(kGameSceneName);
    return game;
}

}  // namespace krugl
