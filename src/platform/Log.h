#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace krugl {

enum class LogLevel { Debug, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// Debug and error lines of the game. Every line is kept (the newest
// kMaxKept) so that tests and the headless driver can read them back;
// echoing to stderr is for the desktop build.
class Log {
public:
    static constexpr std::size_t kMaxKept = 2000;

    void Debug(const std::string& text) { Add(LogLevel::Debug, text); }
    void Error(const std::string& text) { Add(LogLevel::Error, text); }

    const std::deque<LogLine>& Lines() const { return lines_; }
    // Whether any kept line contains `text`.
    bool Contains(const std::string& text) const;
    void Clear() { lines_.clear(); }
    void SetEcho(bool toStderr) { echo_ = toStderr; }

private:
    void Add(LogLevel level, const std::string& text);

    std::deque<LogLine> lines_;
    bool echo_ = false;
};

}  // namespace krugl
