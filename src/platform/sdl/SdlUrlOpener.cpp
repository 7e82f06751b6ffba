/*
 * Checks a link's text before handing it to the system, and logs both refused links and failed
 * openings.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace krugl {

bool SdlUrlOpener::IsWebAddress(const std::string& url) {
    const auto hostAfter = [&](const std::string& scheme) {
        return url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0;
    };
    const bool web = hostAfter("http://") || hostAfter("https://");
    return web && url.find_first_of(" \t\r\n\"'") == std::string::npos;
}

void SdlUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        log_.Error("Ссылка отклонена: " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) log_.Error("Не удалось открыть ссылку " + url + ": " + SDL_GetError());
}

}  // namespace krugl
