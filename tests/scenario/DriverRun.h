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

// Reading the driver's answers.
bool Shows(const std::string& line, const std::string& fragment);
std::string Repeat(const std::string& commands, int times);
// The whole number after "name": in a JSON line; -1 when it is not there.
long Number(const std::string& line, const std::string& name);
// The `state` answers, in order.
std::vector<std::string> States(const DriverRun& run);
