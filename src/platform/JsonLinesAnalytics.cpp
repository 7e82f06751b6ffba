/*
 * Adds an event by reading the whole file, appending one line and writing everything back
 * atomically, trimming old lines once the limit is passed.
 */
#include "platform/JsonLinesAnalytics.h"

#include "platform/Log.h"

namespace krugl {
namespace {

// The newest whole lines of `lines` that fit in `bytes`.
std::string NewestLines(const std::string& lines, std::size_t bytes) {
    if (lines.size() <= bytes) return lines;
    // The search starts one byte early, so a line that begins exactly at the cut is kept: for
    // "ab\ncd\n" and 3 bytes it starts at index 2, finds the newline there and returns "cd\n".
    const std::size_t cut = lines.find('\n', lines.size() - bytes - 1);
    return cut == std::string::npos ? std::string() : lines.substr(cut + 1);
}

}  // namespace

void JsonLinesAnalytics::LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) {
    const Files::ReadResult kept = folder_.ReadUpTo(kFileName, maxBytes_);
    if (kept.status == Files::ReadStatus::Unreadable || kept.status == Files::ReadStatus::TooLarge)
        return Lost(kept.reason);
    std::string lines = kept.status == Files::ReadStatus::Ok ? kept.bytes : std::string();
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    lines += AnalyticsEventJson(name, parameters) + '\n';
    // Cutting to half the limit leaves room, so the next small event does not trim again.
    if (lines.size() > maxBytes_) lines = NewestLines(lines, maxBytes_ / 2);
    if (!folder_.WriteAtomic(kFileName, lines)) Lost("запись не удалась");
}

void JsonLinesAnalytics::Lost(const std::string& why) {
    if (told_) return;
    told_ = true;
    log_.Error(std::string("События не записаны в ") + kFileName + ": " + why);
}

}  // namespace krugl
