#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Runs the game binary headless on the data folder root/data with a
// script (written to root/script.txt) and collects its answers.
struct DriverRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout, one answer per line

    bool Has(const std::string& fragment) const;
    std::string LineWith(const std::string& fragment) const;
};

std::string Repeat(const std::string& commands, int times);

// Script lines that mark every story event as seen, so that stage starts
// and kills lead straight into the walk; a script starts with them. They
// come after the first frame: a new record's first start empties the
// store. Inline, so that the scripts built from them at start-up in other
// files find them made.
inline const std::string kStorySeen =
    "frames 1\n"
    "setpref AllMonologuesDone int 1\n"
    "setpref PlayerLateMonologue_0 int 1\n"
    "setpref PlayerLateMonologue_1 int 1\n"
    "setpref PlayerMonologue_2 int 2\n"
    "setpref CrooglsAndLgoorkSpeach int 1\n";
inline constexpr std::size_t kStorySeenAnswers = 6;  // its "ok" lines

// A second death's worth of play: the first monsters slain, then the
// timer left to run out until the continue offer opens.
inline const std::string kDieWithAChance = kStorySeen + "setpref PlayerDeathsCount int 1\nwait 3\n" +
                                           Repeat("answer right\nwait 1\n", 9) + "wait 400\n";

void ExpectNoQuietFault(const std::string& driverAnswer);

DriverRun RunDriver(const std::string& root, const std::string& script,
                    const std::string& extraArgs = "");

// The whole file; empty when it cannot be read.
std::string Slurp(const std::string& path);

struct ProcessOutput {
    int exitCode = -1;
    std::string out, err;
};

// The game binary with these arguments (quoted by the caller); its stderr
// passes through root/stderr.txt.
ProcessOutput RunKrugl(const std::string& root, const std::string& args);

// Reading the driver's answers.
bool Shows(const std::string& line, const std::string& fragment);
// The whole number after "name": in a JSON line; -1 when it is not there.
long Number(const std::string& line, const std::string& name);
// The `state` answers, in order.
std::vector<std::string> States(const DriverRun& run);
// The `look` answers, in order; with an object, only those of that object.
std::vector<std::string> Looks(const DriverRun& run);
std::vector<std::string> Looks(const DriverRun& run, const std::string& object);
