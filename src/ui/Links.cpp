/*
 * Loads the link settings at start, arranges the community buttons by them and binds one action to
 * each of four links. Every action ends in Open, which decides whether an address is really
 * opened.
 */
#include "ui/Links.h"

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/CommunityLinks.h"

namespace krugl {

void Links::Start() {
    // Loaded before the buttons are arranged, because ArrangeCommunityLinks reads these settings.
    settings_ = LinkSettings::Load(services().files, services().assets, *services().log);
    ArrangeCommunityLinks(scene(), settings_);
    BtnSound* click = scene().Find<BtnSound>();
    using Act = std::function<void()>;
    Actions& actions = scene().actions();
    actions.Add(CommunityLinkAction(LinkKey::Telegram), BtnSound::Clicking(click, Act([this] { LinkTelegram(); })));
    actions.Add(CommunityLinkAction(LinkKey::Discord), BtnSound::Clicking(click, Act([this] { LinkDiscord(); })));
    actions.Add(CommunityLinkAction(LinkKey::Vkontakte), BtnSound::Clicking(click, Act([this] { LinkVkontakte(); })));
    actions.Add(CommunityLinkAction(LinkKey::Youtube), BtnSound::Clicking(click, Act([this] { LinkYoutubeTTS(); })));
}

void Links::LinkTelegram() { Open(LinkKey::Telegram); }
void Links::LinkDiscord() { Open(LinkKey::Discord); }
void Links::LinkVkontakte() { Open(LinkKey::Vkontakte); }
void Links::LinkYoutubeTTS() { Open(LinkKey::Youtube); }

void Links::Open(LinkKey key) {
    // One guard serves all four links, so two of them pressed in the same frame open just the
    // first.
    if (!press_.First(scene().time().frameCount)) return;
    // Without an address or a url service the press ends in a debug line.
    if (!settings_.Configured(key) || services().url == nullptr) {
        services().log->Debug(std::string("Ссылка не задана: ") + LinkSettings::KeyName(key));
        return;
    }
    services().url->Open(settings_.Address(key));
}

}  // namespace krugl
