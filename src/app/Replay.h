#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace krugl {

// One thing that happened before a frame, in the order it happened. The
// window gives pointer downs, keys, texts and going to the background; the
// headless driver also presses actions, writes preferences, sets the
// clock, chooses what adverts do and restarts the game.
struct ReplayEvent {
    enum class Kind { Down, Key, Text, Background, Hide, Show, Press, Pref, Clock, Ads, Restart, Crash };
    Kind kind = Kind::Background;
    Vec2 point;          // Down: logical 540x960 pixels
    std::string word;    // Key, Text, Press, Ads; Pref: the key
    std::string type;    // Pref: int, float or string
    std::string value;   // Pref
    std::int64_t ticks = 0;  // Clock: the new wall-clock reading

    static ReplayEvent Of(Kind kind, std::string word = {});
    static ReplayEvent DownAt(Vec2 point);
    static ReplayEvent ClockAt(std::int64_t ticks);
    static ReplayEvent SetPref(std::string key, std::string type, std::string value);
};

// One frame, or a run of frames without events. A single frame runs its
// events, sets the wall clock to `ticks` and steps the game by `dt`; each
// frame of a run moves the clock on by `ticks` and steps by `dt`.
struct ReplayFrames {
    long long first = 0, last = 0;
    float dt = 0;
    bool run = false;
    std::int64_t ticks = 0;
    std::vector<ReplayEvent> events;
};

struct ReplayHeader {
    std::uint64_t seed = 0;
    bool testMode = false;
    std::int64_t startTicks = 0;  // the wall clock when the game boots
    int utcOffsetMinutes = 0;     // local time = UTC + this
    // What adverts do at the start: none, complete, fail; practice: the
    // desktop's practice round and tip card.
    std::string ads = "none";
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrames> frames;
    std::vector<ReplayEvent> after;  // events after the last frame
};

inline constexpr int kReplayVersion = 1;
inline constexpr long long kMaxReplayFrames = 6'000'000;  // a day at 60 frames a second, and more
inline constexpr float kMaxReplayStep = 1.0f;
inline constexpr std::int64_t kMaxReplayRunStep = 100'000'000;  // ticks: ten seconds

// Each returns one line without its end.
std::string FormatHeader(const ReplayHeader& header);
std::string FormatFrame(long long frame, float dt, std::int64_t ticks, const std::vector<ReplayEvent>& events);
std::string FormatRun(long long first, long long last, float dt, std::int64_t step);
std::string FormatAfter(const std::vector<ReplayEvent>& events);

// Reads a whole replay. On a malformed one returns nothing and sets
// `error` to one line that names the line at fault.
std::optional<Replay> ParseReplay(std::istream& in, std::string* error);

// Text in one word: a space, a backslash and control bytes as escapes,
// nothing at all as "\e".
std::string EscapeWord(const std::string& text);
std::optional<std::string> UnescapeWord(const std::string& word);

}  // namespace krugl
