#pragma once
#include <array>
#include <string>
#include <string_view>

namespace krugl {

class Files;
class Log;

// The game's web addresses: its store page and its four communities.
enum class LinkKey { Store, Telegram, Discord, Vkontakte, Youtube };
inline constexpr int kLinkKeys = 5;

// "links.txt", key=value lines, e.g. "telegram=https://t.me/krugl"; '#'
// starts a comment. An address counts only when it is https:// with no
// spaces or quotes; anything else leaves its link unset.
class LinkSettings {
public:
    static constexpr const char* kFileName = "links.txt";

    // The data folder's file when there is one, else the shipped one.
    // A data folder's file that is there but cannot be read sets nothing.
    static LinkSettings Load(const Files* data, const Files* assets, Log& log);
    static LinkSettings Parse(std::string_view text, Log& log);
    static bool Acceptable(std::string_view address);
    static const char* KeyName(LinkKey key);

    // "" when not configured.
    const std::string& Address(LinkKey key) const { return addresses_[int(key)]; }
    bool Configured(LinkKey key) const { return !Address(key).empty(); }

private:
    std::array<std::string, kLinkKeys> addresses_;
};

}  // namespace krugl
