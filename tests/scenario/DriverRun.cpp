/*
 * Runs the game binary through popen and turns its standard output into text the tests can search.
 * RunDriver writes the script, lets it run to its end, and checks each line for a quiet-time fault
 * as it stores it. States, Looks, Number and Shows then pick answers out by plain text matching,
 * with no JSON parser. RunKrugl passes only the caller's arguments and keeps output and error text
 * apart.
 */
#include "DriverRun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>


bool DriverRun::Has(const std::string& fragment) const { return !LineWith(fragment).empty(); }

std::string DriverRun::LineWith(const std::string& fragment) const {
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return line;
    return {};
}

bool Shows(const std::string& line, const std::string& fragment) { return line.find(fragment) != std::string::npos; }

std::string Repeat(const std::string& commands, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += commands;
    return out;
}

long Number(const std::string& line, const std::string& name) {
    const std::size_t at = line.find("\"" + name + "\":");
    if (at == std::string::npos) return -1;
    // The 3 covers two quotes and a colon: for mana in "mana":7 the value starts 4 + 3 characters
    // after the match. stol stops at the first character that is no digit, so 1.4 reads as 1, and
    // it throws if no number follows.
    return std::stol(line.substr(at + name.size() + 3));
}

std::vector<std::string> States(const DriverRun& run) {
    std::vector<std::string> states;
    for (const std::string& line : run.lines)
        if (Shows(line, "\"scene\":")) states.push_back(line);
    return states;
}

// Every scenario runs with --check-quiet: a frame that changes the picture
// within a quiet time the game claimed fails the test that played it.
void ExpectNoQuietFault(const std::string& line) {
    // EXPECT rather than ASSERT: the fault is recorded against the running test, and the caller
    // goes on collecting lines.
    EXPECT_EQ(line.find("quiet time broken"), std::string::npos) << line;
}

DriverRun RunDriver(const std::string& root, const std::string& script, const std::string& extraArgs) {
    const std::string scriptPath = root + "/script.txt";
    const std::string dataDir = root + "/data";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it.
    std::ofstream(scriptPath) << script;
    // The paths are quoted against spaces, while extraArgs is left bare so that the shell splits
    // it into separate arguments.
    const std::string command = std::string(KRUGL_BINARY) + " --headless --check-quiet --seed 7 --data-dir '" + dataDir +
                                "' --script '" + scriptPath + "' " + extraArgs + " 2>/dev/null";
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string all;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) all.append(buf, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) {
        ExpectNoQuietFault(line);
        run.lines.push_back(line);
    }
    return run;
}

std::vector<std::string> Looks(const DriverRun& run) {
    std::vector<std::string> looks;
    for (const std::string& line : run.lines)
        if (line.rfind("{\"name\":", 0) == 0) looks.push_back(line);
    return looks;
}

std::vector<std::string> Looks(const DriverRun& run, const std::string& object) {
    std::vector<std::string> looks;
    // The closing quote is part of the prefix, so asking for HiddenCat1 does not also bring
    // HiddenCat10.
    for (const std::string& line : run.lines)
        if (line.rfind("{\"name\":\"" + object + "\"", 0) == 0) looks.push_back(line);
    return looks;
}

ProcessOutput RunKrugl(const std::string& root, const std::string& args) {
    const std::string errPath = root + "/stderr.txt";
    const std::string command = std::string(KRUGL_BINARY) + " " + args + " 2>'" + errPath + "'";
    ProcessOutput output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) output.out.append(buf, n);
    const int status = pclose(pipe);
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after pclose has waited for the process, when its error text is fully written.
    output.err = Slurp(errPath);
    return output;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}
