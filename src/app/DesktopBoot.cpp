/*
 * Runs the boot as one task that fills a BootedGame on the heap. The constructor starts the task,
 * Wait() hands over what it filled in, and the destructor waits too, so that the task cannot write
 * into a freed BootedGame.
 */
#include "app/DesktopBoot.h"

#include <clocale>
#include <locale.h>
#include <system_error>

#include "app/Assets.h"

namespace krugl {
namespace {

// This thread's locale is C while it lives, whatever the process's is.
class CLocaleHere {
public:
    CLocaleHere() : c_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (c_) previous_ = uselocale(c_);
    }
    ~CLocaleHere() {
        if (!c_) return;
        // The thread must leave c_ before it is freed: a locale still in use may not be.
        uselocale(previous_);
        freelocale(c_);
    }
    CLocaleHere(const CLocaleHere&) = delete;
    CLocaleHere& operator=(const CLocaleHere&) = delete;

private:
    locale_t c_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

void Boot(const DesktopBoot::Request& request, BootedGame& booted) {
    const CLocaleHere locale;
    booted.folder = Files::Open(request.dataDir, &booted.error);
    if (!booted.folder) return;
    Log& log = *request.devices.log;
    booted.analytics.emplace(*booted.folder, log);
    booted.notifications.emplace(*booted.folder, log, *request.devices.clock);
    booted.assets = Files::OpenToRead(request.assetDir);
    booted.devices = request.devices;
    // These point into booted itself, so it must stay at its address for as long as the game
    // lives.
    booted.devices.analytics = &*booted.analytics;
    booted.devices.notifications = &*booted.notifications;
    booted.devices.assets = booted.assets ? &*booted.assets : nullptr;
    booted.devices.reports = &booted.reports;
    booted.game = Game::Boot(request.dataDir, request.seed, request.testMode, booted.devices, &booted.error);
    if (booted.game) booted.missingAsset = FindMissingAsset(*booted.game->CurrentScene(), request.assetDir);
}

}  // namespace

DesktopBoot::DesktopBoot(Request request) : booted_(std::make_unique<BootedGame>()) {
    const auto boot = [request = std::move(request), booted = booted_.get()] { Boot(request, *booted); };
    try {
        done_ = std::async(std::launch::async, boot);
    } catch (const std::system_error&) {
        // The first attempt copied boot, so it is still whole here. Deferred, it runs on the
        // thread that waits, and CLocaleHere gives that thread its own locale back afterwards.
        done_ = std::async(std::launch::deferred, boot);  // no thread to be had: it boots in Wait()
    }
}

DesktopBoot::~DesktopBoot() {
    if (done_.valid()) done_.wait();
}

BootedGame& DesktopBoot::Wait() {
    // get() empties the future, so a later call skips it.
    if (done_.valid()) done_.get();
    return *booted_;
}

}  // namespace krugl
