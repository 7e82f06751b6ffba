/*
 * Keeps log lines in a bounded queue, searches them, and can echo each one to stderr as it
 * arrives.
 */
#include "platform/Log.h"

#include <cstdio>

namespace krugl {

bool Log::Contains(const std::string& text) const {
    for (const LogLine& line : lines_) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::Add(LogLevel level, const std::string& text) {
    if (echo_) {
        std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[debug]", text.c_str());
    }
    lines_.push_back({level, text});
    // One line comes in per call, so dropping one holds the limit.
    if (lines_.size() > kMaxKept) lines_.pop_front();
}

}  // namespace krugl
