#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The game binary run headless on root/data, talked to one command at a
// time, so that a test can play as a player would: look, then act.
class DriverSession {
public:
    // extraFlags go after the usual ones, e.g. {"--test-mode"}.
    explicit DriverSession(const std::string& root, const std::vector<std::string>& extraFlags = {});
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // The driver's one-line answer to `command`; "" once it has gone.
    std::string Send(const std::string& command);
    // Sends commands without waiting for their answers.
    void SendOnly(const std::string& commands);
    // Ends the driver as a power cut or the system would: SIGKILL.
    void Kill();

private:
    int pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};
