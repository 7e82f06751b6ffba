#pragma once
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

DriverRun RunDriver(const std::string& root, const std::string& script,
                    const std::string& extraArgs = "");
