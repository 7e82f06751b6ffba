#pragma once
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"

namespace krugl {

// Opens web addresses in the system browser; anything that is not an
// http:// or https:// address is refused with a log line.
class SdlUrlOpener : public UrlOpener {
public:
    explicit SdlUrlOpener(Log& log) : log_(log) {}
    void Open(const std::string& url) override;

    static bool IsWebAddress(const std::string& url);

private:
    Log& log_;
};

}  // namespace krugl
