#pragma once
#include <cstdio>
#include <string>

// The game binary run headless on root/data, talked to one command at a
// time, so that a test can play as a player would: look, then act.
class DriverSession {
public:
    explicit DriverSession(const std::string& root);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // The driver's one-line answer to `command`; "" once it has gone.
    std::string Send(const std::string& command);

private:
    int pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};
