/*
 * Opens the game's store address through the URL service once a delay has passed. Review and the
 * test action share one path: both end in OpenStore by way of the delayed sequence. The address is
 * looked up only when the delay is over, so the settings count as they stand then.
 */
#include "services/rManager.h"

#include <functional>

#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/LinkSettings.h"
#include "ui/Links.h"

namespace krugl {

void rManager::Start() {
    scene().actions().Add("rManager.TestReview", std::function<void()>([this] { TestReview(); }));
}

void rManager::Review() {
    scene().sequences().Start(this).Wait(kStoreDelay).Then([this] { OpenStore(); });
}

void rManager::TestReview() {
    if (!press_.First(scene().time().frameCount)) return;
    // testValue climbs from 0 to 5 over the first five presses; the sixth finds it at 5 and goes
    // on to Review.
    if (testValue < kTestPressesBeforeOpening) {
        ++testValue;
        return;
    }
    Review();
}

void rManager::OpenStore() {
    const Links* links = scene().Find<Links>();
    const std::string address = links != nullptr ? links->settings().Address(LinkKey::Store) : std::string();
    if (address.empty() || services().url == nullptr) {
        if (!toldNoAddress_) services().log->Debug("Адрес страницы игры в магазине не задан");
        // The flag keeps later calls without an address from repeating the log line.
        toldNoAddress_ = true;
        return;
    }
    services().url->Open(address);
}

}  // namespace krugl
