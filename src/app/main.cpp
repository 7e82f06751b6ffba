#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/DesktopRunner.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"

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
    if (!options->headless) return krugl::RunDesktop(*options);

    krugl::HeadlessDriver driver(*options, std::cout);
    if (options->quitAfterFrames >= 0) return driver.RunFrames(options->quitAfterFrames);
    if (options->script.empty()) return driver.Run(std::cin);
    std::ifstream script(options->script);
    if (!script) {
        std::fprintf(stderr, "krugl: cannot read script %s\n", options->script.c_str());
        return 2;
    }
    return driver.Run(script);
}
