/*
 * Reads the game's web addresses from a small key=value text. Load picks the folder whose file
 * counts and hands its bytes to Parse, which walks the lines and stores the addresses that
 * Acceptable lets through. A line without '=', with an unknown key or with a refused address is
 * logged with its number and skipped, so the other lines still count.
 */
#include "services/LinkSettings.h"

#include "platform/Files.h"
#include "platform/Log.h"

namespace krugl {
namespace {

// Kept in the order of LinkKey: an index here is also the enum's value and the slot in addresses_.
constexpr const char* kKeyNames[kLinkKeys] = {"store", "telegram", "discord", "vkontakte", "youtube"};
constexpr std::size_t kMaxFileBytes = 16 * 1024;
constexpr std::string_view kScheme = "https://";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

int KeyIndex(std::string_view name) {
    for (int i = 0; i < kLinkKeys; ++i)
        if (name == kKeyNames[i]) return i;
    return -1;
}

}  // namespace

const char* LinkSettings::KeyName(LinkKey key) { return kKeyNames[int(key)]; }

bool LinkSettings::Acceptable(std::string_view address) {
    // The scheme alone is refused, since something must follow its eight characters.
    return address.size() > kScheme.size() && address.substr(0, kScheme.size()) == kScheme &&
           address.find_first_of(" \t\r\n\"'") == std::string_view::npos;
}

LinkSettings LinkSettings::Parse(std::string_view text, Log& log) {
    LinkSettings settings;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Without a newline this was the last line; end + 1 would wrap round to 0 and the loop
        // would read the same line for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::string where = std::string(kFileName) + ", строка " + std::to_string(number) + ": ";
        // The first '=' splits the line, so an address may contain more of them.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            log.Debug(where + "нет знака =");
            continue;
        }
        const int key = KeyIndex(Trim(line.substr(0, equals)));
        if (key < 0) {
            log.Debug(where + "неизвестный ключ " + std::string(Trim(line.substr(0, equals))));
            continue;
        }
        const std::string_view address = Trim(line.substr(equals + 1));
        // An empty value leaves an earlier address of the same key standing, while a refused one
        // clears it.
        if (address.empty()) continue;
        if (!Acceptable(address)) {
            log.Debug(where + "адрес не принят, нужен https:// без пробелов и кавычек");
            settings.addresses_[key].clear();
            continue;
        }
        settings.addresses_[key] = std::string(address);
    }
    return settings;
}

LinkSettings LinkSettings::Load(const Files* data, const Files* assets, Log& log) {
    for (const Files* folder : {data, assets}) {
        if (folder == nullptr) continue;
        const Files::ReadResult read = folder->ReadUpTo(kFileName, kMaxFileBytes);
        // Only a missing file lets the next folder be tried.
        if (read.status == Files::ReadStatus::Missing) continue;
        if (read.status == Files::ReadStatus::Ok) return Parse(read.bytes, log);
        log.Error("Не удалось прочитать " + folder->PathOf(kFileName) + ": " + read.reason);
        return {};
    }
    return {};
}

}  // namespace krugl
