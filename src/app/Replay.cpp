/*
 * Writes and reads the line-based text form of a played game. The Format functions build one line
 * each; ParseReplay reads the lines back, handing them to ParseHeader, ParseFrames and
 * ParseEvents, which fill an output and return an empty string or the reason for refusing. Both
 * sides share kEventNames, the word escapes and the order of the header fields, so a change to one
 * needs the same change to the other. The order is fixed: header, frames without a gap from 0,
 * then at most one end line.
 */
#include "app/Replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <sstream>

#include "app/Json.h"
#include "platform/Clock.h"

namespace krugl {
namespace {

constexpr const char* kMagic = "krugl-replay";

// One row ties a kind to its word for both writing and reading. A kind without a row would be
// written as "?", which ParseEvents refuses.
struct EventName {
    ReplayEvent::Kind kind;
    const char* word;
};
constexpr EventName kEventNames[] = {
    {ReplayEvent::Kind::Down, "down"},       {ReplayEvent::Kind::Key, "key"},
    {ReplayEvent::Kind::Text, "text"},       {ReplayEvent::Kind::Background, "background"},
    {ReplayEvent::Kind::Hide, "hide"},       {ReplayEvent::Kind::Show, "show"},
    {ReplayEvent::Kind::Press, "press"},     {ReplayEvent::Kind::Pref, "pref"},
    {ReplayEvent::Kind::Clock, "clock"},     {ReplayEvent::Kind::Ads, "ads"},
    {ReplayEvent::Kind::Restart, "restart"}, {ReplayEvent::Kind::Crash, "crash"},
};

// The header's "practice" is not among these: it can be chosen for the start of a replay but not
// by an event.
bool AdsEventWord(const std::string& word) {
    for (const char* known : {"none", "complete", "fail", "interstitial-on", "interstitial-off", "interstitial-broken"})
        if (word == known) return true;
    return false;
}

const char* NameOf(ReplayEvent::Kind kind) {
    for (const EventName& e : kEventNames)
        if (e.kind == kind) return e.word;
    return "?";
}

// Each event brings its own leading space, so the result can be put straight after a frame line or
// "end", and no events add nothing. A down at 270, 480 gives " down 270 480".
std::string FormatEvents(const std::vector<ReplayEvent>& events) {
    std::string out;
    for (const ReplayEvent& e : events) {
        out += ' ';
        out += NameOf(e.kind);
        switch (e.kind) {
            case ReplayEvent::Kind::Down: out += ' ' + JsonFloat(e.point.x) + ' ' + JsonFloat(e.point.y); break;
            case ReplayEvent::Kind::Key:
            case ReplayEvent::Kind::Text:
            case ReplayEvent::Kind::Press:
            case ReplayEvent::Kind::Ads: out += ' ' + EscapeWord(e.word); break;
            case ReplayEvent::Kind::Pref:
                // The type is written without escapes, so it must be one of the plain words that
                // PrefValueFits knows.
                out += ' ' + EscapeWord(e.word) + ' ' + e.type + ' ' + EscapeWord(e.value);
                break;
            case ReplayEvent::Kind::Clock: out += ' ' + std::to_string(e.ticks); break;
            // The other kinds are a bare word with nothing after it.
            default: break;
        }
    }
    return out;
}

// Splits at any white space and takes a run of it as one gap. An empty word can't survive this,
// which is why EscapeWord has to write something for empty text.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <typename T>
bool WholeNumber(const std::string& text, T min, T max, T* out) {
    T v{};
    // from_chars takes no leading space or plus sign, and it must reach the end of the text, so
    // "+5", "12x" and "" all fail. `out` is left alone on failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    *out = v;
    return true;
}

bool RealNumber(const std::string& text, float min, float max, float* out) {
    // On empty text strtof stops at the terminator at once, which would pass below as the number
    // 0.
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan" and turns an overflow into infinity; isfinite refuses all
    // of these.
    if (*end != '\0' || !std::isfinite(v) || v < min || v > max) return false;
    *out = v;
    return true;
}

bool PrefValueFits(const std::string& type, const std::string& value) {
    if (type == "int") {
        int n = 0;
        return WholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &n);
    }
    float f = 0;
    // The limits lie just inside the largest finite float, about 3.4028e38.
    if (type == "float") return RealNumber(value, -3.4e38f, 3.4e38f, &f);
    return type == "string";
}

// Reads the events from words[at] on; an empty string, or what is wrong.
std::string ParseEvents(const std::vector<std::string>& words, std::size_t at, std::vector<ReplayEvent>* events) {
    while (at < words.size()) {
        const std::string& name = words[at++];
        ReplayEvent e;
        const EventName* known = nullptr;
        for (const EventName& n : kEventNames)
            if (name == n.word) known = &n;
        if (!known) return "unknown event \"" + name + "\"";
        e.kind = known->kind;
        // Takes the next word, or nothing at the end of the line, without moving `at`. Both
        // lambdas move the function's own `at`, so after an event it stands on the next event's
        // name.
        auto next = [&]() -> std::optional<std::string> {
            if (at >= words.size()) return std::nullopt;
            return words[at++];
        };
        // For words that must say something: a broken escape and "\e" both count as missing. Only
        // a pref's value, which is read with next, may be empty.
        auto word = [&]() -> std::optional<std::string> {
            auto w = next();
            if (!w) return std::nullopt;
            auto text = UnescapeWord(*w);
            if (!text || text->empty()) return std::nullopt;
            return text;
        };
        const std::string bad = "bad " + name + " event";
        switch (e.kind) {
            case ReplayEvent::Kind::Down: {
                // Declarators are evaluated from left to right, so x takes the first word and y
                // the second. In "down 270 key" the word "key" is taken as y and then refused as a
                // number.
                auto x = next(), y = next();
                // Both edges are allowed: 540 and 960 themselves pass.
                if (!x || !y || !RealNumber(*x, 0, 540, &e.point.x) || !RealNumber(*y, 0, 960, &e.point.y))
                    return bad + ": expected X Y on the 540 x 960 screen";
                break;
            }
            case ReplayEvent::Kind::Key:
            case ReplayEvent::Kind::Text:
            case ReplayEvent::Kind::Press: {
                auto w = word();
                if (!w) return bad + ": expected one word";
                e.word = *w;
                break;
            }
            case ReplayEvent::Kind::Ads: {
                auto w = next();
                if (!w || !AdsEventWord(*w))
                    return bad + ": expected none, complete, fail or interstitial-on, -off, -broken";
                e.word = *w;
                break;
            }
            case ReplayEvent::Kind::Pref: {
                // The order of these three calls is the order of the words in the line, as
                // FormatEvents writes them.
                auto key = word(), type = next(), value = next();
                auto text = value ? UnescapeWord(*value) : std::nullopt;
                if (!key || !type || !text || !PrefValueFits(*type, *text))
                    return bad + ": expected KEY int|float|string VALUE";
                e.word = *key;
                e.type = *type;
                e.value = *text;
                break;
            }
            case ReplayEvent::Kind::Clock: {
                auto t = next();
                if (!t || !WholeNumber<std::int64_t>(*t, 0, Clock::kMaxTicks, &e.ticks))
                    return bad + ": expected wall-clock ticks";
                break;
            }
            default: break;
        }
        // Events read before a bad one stay in the list; ParseReplay then gives up the whole
        // replay, so they go no further.
        events->push_back(std::move(e));
    }
    return {};
}

// Fields are found by position, not looked up by name, as in "krugl-replay 1 seed=7 test=0 ticks=0
// utc-offset=180 ads=none". On failure the header may be partly filled.
std::string ParseHeader(const std::string& line, ReplayHeader* header) {
    const std::vector<std::string> w = Words(line);
    if (w.empty() || w[0] != kMagic) return "not a replay: it must begin with \"krugl-replay\"";
    int version = 0;
    if (w.size() < 2 || !WholeNumber(w[1], 0, 1'000'000, &version)) return "no format version after krugl-replay";
    // Tested before the fields are counted, so a replay of another version is refused for its
    // version and not for a header of another shape.
    if (version != kReplayVersion)
        return "this replay has format version " + w[1] + ", this game reads version " + std::to_string(kReplayVersion);
    const char* names[] = {"seed=", "test=", "ticks=", "utc-offset=", "ads="};
    // The message shows a header with default values, made by the writer itself, so it can't drift
    // from the real form.
    if (w.size() != 2 + std::size(names)) return "the header must be: " + FormatHeader({});
    std::string v[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (!w[2 + i].starts_with(names[i])) return std::string("expected ") + names[i] + " in the header";
        v[i] = w[2 + i].substr(std::string(names[i]).size());
    }
    int test = 0;
    if (!WholeNumber<std::uint64_t>(v[0], 0, UINT64_MAX, &header->seed)) return "bad seed";
    if (!WholeNumber(v[1], 0, 1, &test)) return "test= must be 0 or 1";
    header->testMode = test == 1;
    if (!WholeNumber<std::int64_t>(v[2], 0, Clock::kMaxTicks, &header->startTicks)) return "bad start ticks";
    // From -840 to 840 minutes, both ends included.
    if (!WholeNumber(v[3], -14 * 60, 14 * 60, &header->utcOffsetMinutes)) return "bad utc-offset (minutes)";
    if (v[4] != "none" && v[4] != "complete" && v[4] != "fail" && v[4] != "practice")
        return "ads= must be none, complete, fail or practice";
    header->ads = v[4];
    return {};
}

// A frame line or a run line, which must go on from frame `next`.
std::string ParseFrames(const std::vector<std::string>& w, long long next, ReplayFrames* f) {
    if (w.size() < 3) return "expected FRAME DT TICKS [EVENTS] or FIRST-LAST DT +STEP";
    const std::string& frames = w[0];
    const auto dash = frames.find('-');
    const std::string first = frames.substr(0, dash);
    // Without a dash, `first` is the whole word; with "5-9" it is "5". A leading dash leaves it
    // empty, which is refused, so a negative number can't get in.
    if (!WholeNumber(first, 0LL, kMaxReplayFrames, &f->first)) return "bad frame number \"" + frames + "\"";
    f->last = f->first;
    f->run = dash != std::string::npos;
    // The lower limit is the run's own first frame, so "9-5" fails while "5-5" is a run of one
    // frame.
    if (f->run && !WholeNumber(frames.substr(dash + 1), f->first, kMaxReplayFrames, &f->last))
        return "bad run of frames \"" + frames + "\"";
    // Frames must follow on without a gap or overlap; ParseReplay passes 0 at first and then the
    // last frame read plus one.
    if (f->first != next) return "expected frame " + std::to_string(next) + " next, not " + first;
    // Frames count from 0, so 5999999 is the highest number allowed. 6000000 still passes
    // WholeNumber above and is stopped here.
    if (f->last >= kMaxReplayFrames) return "more than " + std::to_string(kMaxReplayFrames) + " frames";
    if (!RealNumber(w[1], 0, kMaxReplayStep, &f->dt)) return "bad time step \"" + w[1] + "\" (seconds, 0 to 1)";
    if (f->run) {
        if (w.size() != 3) return "a run has no events, only +STEP: the ticks each frame moves the clock on";
        // The plus sign marks the number as a step and not a clock reading. It is cut off because
        // WholeNumber would refuse it.
        if (!w[2].starts_with('+') || !WholeNumber<std::int64_t>(w[2].substr(1), 0, kMaxReplayRunStep, &f->ticks))
            return "bad run step \"" + w[2] + "\" (+TICKS, at most ten seconds)";
        return {};
    }
    if (!WholeNumber<std::int64_t>(w[2], 0, Clock::kMaxTicks, &f->ticks)) return "bad wall-clock ticks \"" + w[2] + "\"";
    // Words 0 to 2 are the frame, the time step and the ticks, so events start at 3.
    return ParseEvents(w, 3, &f->events);
}

}  // namespace

// Fields that the kind doesn't use keep their defaults. The three builders below start from this
// and set their own.
ReplayEvent ReplayEvent::Of(Kind kind, std::string word) {
    ReplayEvent e;
    e.kind = kind;
    e.word = std::move(word);
    return e;
}

ReplayEvent ReplayEvent::DownAt(Vec2 point) {
    ReplayEvent e = Of(Kind::Down);
    e.point = point;
    return e;
}

ReplayEvent ReplayEvent::ClockAt(std::int64_t ticks) {
    ReplayEvent e = Of(Kind::Clock);
    e.ticks = ticks;
    return e;
}

ReplayEvent ReplayEvent::SetPref(std::string key, std::string type, std::string value) {
    ReplayEvent e = Of(Kind::Pref, std::move(key));
    e.type = std::move(type);
    e.value = std::move(value);
    return e;
}

// An empty text is "\e", so that it still takes its word.
std::string EscapeWord(const std::string& text) {
    if (text.empty()) return "\\e";
    std::string out;
    // The byte must be unsigned: as a negative char, a byte of a UTF-8 character would pass the
    // test for control bytes. As it is, such bytes are copied unchanged.
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == ' ') {
            out += "\\s";
        } else if (c < 0x20 || c == 0x7f) {
            // Just room for a backslash, x, two digits and the terminator. Two are enough because
            // the value is at most 0x7f; a tab becomes "\x09".
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

// Undoes EscapeWord. Nothing returned means a malformed escape, which differs from the empty text
// that "\e" stands for. That escape counts only as the whole word: "a\e" is refused.
std::optional<std::string> UnescapeWord(const std::string& word) {
    if (word == "\\e") return "";
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '\\') {
            out += word[i];
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i >= word.size()) return std::nullopt;
        if (word[i] == '\\') {
            out += '\\';
        } else if (word[i] == 's') {
            out += ' ';
        } else if (word[i] == 'x' && i + 2 < word.size()) {
            unsigned value = 0;
            // Both digits must be read: for "\x9g" from_chars stops after the 9, end falls short
            // and the word is refused.
            const auto [end, error] = std::from_chars(word.data() + i + 1, word.data() + i + 3, value, 16);
            if (error != std::errc() || end != word.data() + i + 3) return std::nullopt;
            out += char(value);
            // Leaves i on the second digit; the loop's own step then goes past it.
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The order and names must match the list in ParseHeader. `ads` goes in without escapes, so it has
// to be one of the four words read there.
std::string FormatHeader(const ReplayHeader& h) {
    return std::string(kMagic) + ' ' + std::to_string(kReplayVersion) + " seed=" + std::to_string(h.seed) +
           " test=" + (h.testMode ? "1" : "0") + " ticks=" + std::to_string(h.startTicks) +
           " utc-offset=" + std::to_string(h.utcOffsetMinutes) + " ads=" + h.ads;
}

// `ticks` is the clock's full reading here, whereas FormatRun takes the amount each frame adds.
std::string FormatFrame(long long frame, float dt, std::int64_t ticks, const std::vector<ReplayEvent>& events) {
    return std::to_string(frame) + ' ' + JsonFloat(dt) + ' ' + std::to_string(ticks) + FormatEvents(events);
}

// The dash and the plus sign are what ParseFrames tells a run by. Frames 5 to 9 with dt 0.5 and
// step 10 give "5-9 0.5 +10".
std::string FormatRun(long long first, long long last, float dt, std::int64_t step) {
    return std::to_string(first) + '-' + std::to_string(last) + ' ' + JsonFloat(dt) + " +" + std::to_string(step);
}

std::string FormatAfter(const std::vector<ReplayEvent>& events) { return "end" + FormatEvents(events); }

std::optional<Replay> ParseReplay(std::istream& in, std::string* error) {
    Replay replay;
    std::string line;
    long long number = 0;
    // Reads `number` when called, so the message names the line being read at that moment.
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    bool header = false, ended = false;
    long long next = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A # makes a comment only in the first column. Skipping lines without words also means
        // that w[0] below exists.
        if (line.empty() || line[0] == '#' || Words(line).empty()) continue;
        if (!header) {
            if (const std::string why = ParseHeader(line, &replay.header); !why.empty()) return fail(why);
            header = true;
            continue;
        }
        if (ended) return fail("nothing may follow the end line");
        const std::vector<std::string> w = Words(line);
        // The end line may be left out; `after` then stays empty.
        if (w[0] == "end") {
            if (const std::string why = ParseEvents(w, 1, &replay.after); !why.empty()) return fail(why);
            ended = true;
            continue;
        }
        ReplayFrames f;
        if (const std::string why = ParseFrames(w, next, &f); !why.empty()) return fail(why);
        // After a run of 5-9 the next line must start at 10.
        next = f.last + 1;
        replay.frames.push_back(std::move(f));
    }
    if (!header) return fail("empty: no krugl-replay header");
    // A header alone is a valid replay with no frames.
    return replay;
}

}  // namespace krugl
