/*
 * Declares abstract interfaces for vibrating and for opening a URL, so callers need no platform
 * code.
 */
#pragma once
#include <string>

namespace krugl {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace krugl
