#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace krugl {

// The command line of the game.
struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the desktop's default folder, or a headless run's own
    std::optional<std::uint64_t> seed;
    std::string script;  // headless: commands from this file, else stdin
    std::string record;  // write what is played to this replay file
    std::string replay;  // headless: play this replay file instead of a script
    long long quitAfterFrames = -1;
    std::string assetDir;
    bool testMode = false;  // developer test mode: shortcuts for testers
    // Headless: the desktop's practice round and tip card stand in for adverts.
    bool practiceAds = false;
    // Desktop: steps, draws and presents every frame, also in a quiet time
    // and one that looks as the last (to measure what skipping them saves).
    bool alwaysDraw = false;
    // Headless: fails a frame that changes the picture within a quiet time
    // the game claimed (the desktop would have slept through it).
    bool checkQuiet = false;
    // Headless: steps through a quiet time in one frame, as the desktop
    // sleeps through it (to compare its pictures with frame by frame).
    bool sleepQuiet = false;
    // Writes the parents' report of the data folder to this file and exits.
    std::string report;
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string* error);
const char* UsageText();

}  // namespace krugl
