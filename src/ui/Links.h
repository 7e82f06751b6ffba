#pragma once
#include "engine/Component.h"
#include "engine/OncePerFrame.h"
#include "services/LinkSettings.h"

namespace krugl {

// The community buttons. Reads the addresses at start and hides each
// button whose address is not set.
class Links final : public Component {
public:
    void Start() override;
    void LinkTelegram();
    void LinkDiscord();
    void LinkVkontakte();
    void LinkYoutubeTTS();

    const LinkSettings& settings() const { return settings_; }

private:
    void Open(LinkKey key);

    LinkSettings settings_;
    OncePerFrame press_;
};

}  // namespace krugl
