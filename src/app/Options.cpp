#include "app/Options.h"

#include <cstdlib>

namespace krugl {
namespace {

bool ParseWhole(const std::string& text, long long min, long long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || v < min) return false;
    *out = v;
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: krugl [--data-dir DIR] [--quit-after-frames N] [--test-mode]\n"
           "       krugl --headless [--data-dir DIR] [--seed N] [--script FILE] [--quit-after-frames N]\n"
           "                        [--test-mode]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        auto value = [&]() { return std::string(argv[++i]); };
        long long n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--test-mode") {
            o.testMode = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--data-dir" && hasValue) {
            o.dataDir = value();
        } else if (arg == "--script" && hasValue) {
            o.script = value();
        } else if (arg == "--assets" && hasValue) {
            o.assetDir = value();
        } else if (arg == "--seed" && hasValue && ParseWhole(argv[i + 1], 0, &n)) {
            ++i;
            o.seed = std::uint64_t(n);
        } else if (arg == "--quit-after-frames" && hasValue && ParseWhole(argv[i + 1], 0, &n)) {
            ++i;
            o.quitAfterFrames = n;
        } else {
            *error = "bad argument: " + arg;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace krugl
