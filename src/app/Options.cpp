/*
 * Turns the command line into an Options value in two passes. The loop takes the arguments one by
 * one and stops at the first it can't use; the checks after it refuse options that don't go
 * together. These wait until the loop is done, so the order of the arguments doesn't matter.
 * `error` is written only when nothing is returned.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace krugl {
namespace {

// Plain decimal digits that fit 64 bits unsigned.
bool ParseDigits(const std::string& text, std::uint64_t* out) {
    // strtoull would take leading spaces and a sign, and turn "-1" into 18446744073709551615, so
    // anything but digits is refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but doesn't clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    *out = v;
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: krugl [--data-dir DIR] [--seed N] [--record FILE] [--quit-after-frames N] [--test-mode]\n"
           "             [--always-draw]\n"
           "       krugl --headless [--data-dir DIR] [--seed N] [--script FILE] [--record FILE]\n"
           "                        [--quit-after-frames N] [--test-mode] [--practice-ads]\n"
           "                        [--check-quiet] [--sleep-quiet]\n"
           "       krugl --headless --replay FILE [--data-dir DIR]\n"
           "       krugl --report FILE.html [--data-dir DIR]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
    // An empty string, an unset seed and a negative frame count mean "not given"; the checks after
    // the loop rely on this.
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches no branch and ends as a bad argument.
        const bool hasValue = i + 1 < argc;
        // Moves i past the value, so a branch may call it only once and only after testing
        // hasValue.
        auto value = [&]() { return std::string(argv[++i]); };
        std::uint64_t n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--test-mode") {
            o.testMode = true;
        } else if (arg == "--practice-ads") {
            o.practiceAds = true;
        } else if (arg == "--check-quiet") {
            o.checkQuiet = true;
        } else if (arg == "--sleep-quiet") {
            o.sleepQuiet = true;
        } else if (arg == "--always-draw") {
            o.alwaysDraw = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--data-dir" && hasValue && argv[i + 1][0] != '\0') {
            o.dataDir = value();
        } else if (arg == "--script" && hasValue) {
            o.script = value();
        } else if (arg == "--record" && hasValue && argv[i + 1][0] != '\0') {
            o.record = value();
        } else if (arg == "--replay" && hasValue && argv[i + 1][0] != '\0') {
            o.replay = value();
        } else if (arg == "--report" && hasValue && argv[i + 1][0] != '\0') {
            o.report = value();
        } else if (arg == "--assets" && hasValue) {
            o.assetDir = value();
        } else if (arg == "--seed" && hasValue && ParseDigits(argv[i + 1], &n)) {
            // ParseDigits only looked at the next argument, so it is stepped over here.
            ++i;
            o.seed = n;
        } else if (arg == "--quit-after-frames" && hasValue && ParseDigits(argv[i + 1], &n) && n <= (1ULL << 62)) {
            ++i;
            // The limit of 2^62 keeps the cast from going negative, which would read as "not
            // given".
            o.quitAfterFrames = (long long)n;
        } else {
            *error = "bad argument: " + arg;
            return std::nullopt;
        }
    }
    if (o.practiceAds && !o.headless) {
        *error = "--practice-ads goes with --headless: the desktop always has them";
        return std::nullopt;
    }
    if ((o.checkQuiet || o.sleepQuiet) && !o.headless) {
        *error = "--check-quiet and --sleep-quiet go with --headless";
        return std::nullopt;
    }
    // A replay brings its own seed, test mode and inputs.
    if (!o.replay.empty() && (!o.headless || o.seed || o.testMode || o.practiceAds || !o.script.empty() || !o.record.empty() ||
                              o.quitAfterFrames >= 0)) {
        *error = "--replay goes with --headless and takes its seed, test mode, adverts and inputs from its file";
        return std::nullopt;
    }
    // The seed is tested for being set, not for its value, so --seed 0 is refused too. Options
    // that need --headless, --replay among them, aren't listed: the checks above let them through
    // only with it, and it is refused here.
    if (!o.report.empty() && (o.headless || o.seed || o.testMode || o.alwaysDraw || !o.script.empty() ||
                              !o.record.empty() || o.quitAfterFrames >= 0)) {
        *error = "--report goes only with --data-dir: it writes the report and exits";
        return std::nullopt;
    }
    return o;
}

}  // namespace krugl
