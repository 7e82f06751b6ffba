#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/ReportFiles.h"
#include "game/Game.h"
#include "platform/DesktopNotifications.h"
#include "platform/Files.h"
#include "platform/JsonLinesAnalytics.h"

namespace krugl {

// The desktop game as booted: its data folder, the services kept there, the
// first scene, or what stopped it.
struct BootedGame {
    std::optional<Files> folder;
    std::optional<JsonLinesAnalytics> analytics;
    std::optional<DesktopNotifications> notifications;
    std::optional<Files> assets;
    ReportFiles reports;
    Devices devices{};
    std::string error;          // for the player: the folder or the game failed
    std::string missingAsset;   // a file the first scene needs and the game lacks
    std::unique_ptr<Game> game;  // last: it uses all of the above
};

// Boots the game on a thread of its own while the main thread opens the
// window: on X11, SDL's window set-up spends tens of milliseconds reading
// the keyboard's compose table, and the boot no longer waits behind it.
// The devices given must be ready (the sound device open) and are not used
// by the caller until Wait() returns.
//
// SDL sets the process's locale to the desktop's for a moment during that
// set-up. The boot's thread reads and writes numbers in the C locale of its
// own, so a desktop that writes "0,5" cannot change what a save reads.
class DesktopBoot {
public:
    struct Request {
        std::string dataDir, assetDir;
        std::uint64_t seed = 0;
        bool testMode = false;
        Devices devices{};  // log, clock, sound, vibration, links, adverts
    };

    explicit DesktopBoot(Request request);
    ~DesktopBoot();
    DesktopBoot(const DesktopBoot&) = delete;
    DesktopBoot& operator=(const DesktopBoot&) = delete;

    // Waits for the boot to end; an exception thrown there comes out here.
    BootedGame& Wait();

private:
    std::unique_ptr<BootedGame> booted_;
    std::future<void> done_;
};

}  // namespace krugl
