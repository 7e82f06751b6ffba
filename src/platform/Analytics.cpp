/*
 * Keeps the local service's started state and view callback, and writes events as JSON with
 * parameters in the given order, repeated names included.
 */
#include "platform/Analytics.h"

#include <cstdio>

namespace krugl {
namespace {

// Bytes from 0x80 up pass through unchanged; the unsigned cast keeps them from looking negative
// and being escaped as control characters.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

void LocalAnalytics::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) {
    // Set before the callback runs, so a callback that asks IsInitialized gets true.
    initialized_ = true;
    onHideUnity_ = std::move(onHideUnity);
    if (onInitComplete) onInitComplete();
}

void LocalAnalytics::ViewShown(bool shown) const {
    if (onHideUnity_) onHideUnity_(shown);
}

std::string AnalyticsEventJson(const std::string& name, const AnalyticsParameters& parameters) {
    std::string out = "{\"name\":" + Quoted(name) + ",\"parameters\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out += ',';
        out += Quoted(parameters[i].first) + ":" + Quoted(parameters[i].second);
    }
    return out + "}}";
}

}  // namespace krugl
