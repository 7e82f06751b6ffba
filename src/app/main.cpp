/*
 * Parses the command line and hands the options to the first run they ask for: usage text, report,
 * desktop game, replay, or a headless run fed by a frame count, standard input or a script. The
 * order of the checks in main is the precedence: a report wins over all but help, and PlayReplay
 * is reached only with the headless option. In the code here, exit code 2 stands for unusable
 * input and 1 for a report that could not be written.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/DesktopRunner.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/Report.h"
#include "app/Replay.h"
#include "platform/Clock.h"

namespace {

// A file that is no replay is refused with one line and exit code 2.
int PlayReplay(const krugl::Options& options) {
    const std::string& path = options.replay;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path);
    // This test must come before the size check: a failed file_size returns the largest possible
    // value, which would then be reported as a file that is too large.
    if (error || !file) {
        std::fprintf(stderr, "krugl: cannot read the replay %s\n", path.c_str());
        return 2;
    }
    // Far more than the recorder ever writes.
    if (size > 8 * krugl::ReplayRecorder::kMaxBytes) {
        std::fprintf(stderr, "krugl: %s is too large for a replay\n", path.c_str());
        return 2;
    }
    std::string why;
    const std::optional<krugl::Replay> replay = krugl::ParseReplay(file, &why);
    if (!replay) {
        std::fprintf(stderr, "krugl: %s is not a replay this game can play: %s\n", path.c_str(), why.c_str());
        return 2;
    }
    krugl::HeadlessDriver driver(options, std::cout);
    return driver.Play(*replay);
}

// The parents' report of the data folder, then exit: no window, no game.
int ReportAndExit(const krugl::Options& options) {
    std::string error;
    if (!krugl::WriteReport(options.dataDir, options.report, krugl::SystemClock().UtcTicks(), &error)) {
        std::fprintf(stderr, "krugl: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", options.report.c_str(), krugl::CsvPathBeside(options.report).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<krugl::Options> options = krugl::ParseOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "krugl: %s\n%s", error.c_str(), krugl::UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(krugl::UsageText(), stdout);
        return 0;
    }
    if (!options->report.empty()) return ReportAndExit(*options);
    if (!options->headless) return krugl::RunDesktop(*options);
    if (!options->replay.empty()) return PlayReplay(*options);

    krugl::HeadlessDriver driver(*options, std::cout);
    // Zero counts as a given frame count; only a negative value falls through to the script or
    // standard input.
    if (options->quitAfterFrames >= 0) return driver.RunFrames(options->quitAfterFrames);
    if (options->script.empty()) return driver.Run(std::cin);
    std::ifstream script(options->script);
    if (!script) {
        std::fprintf(stderr, "krugl: cannot read script %s\n", options->script.c_str());
        return 2;
    }
    return driver.Run(script);
}
