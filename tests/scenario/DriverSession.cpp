/*
 * Starts the game as a child process with one pipe to its input and one from its output, then
 * talks to it in lockstep: Send writes a command, flushes, and blocks until a whole answer line is
 * back. Answers to SendOnly stay unread in the pipe, so a later Send would receive the oldest of
 * them instead of its own.
 */
#include "DriverSession.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "DriverRun.h"

DriverSession::DriverSession(const std::string& root, const std::vector<std::string>& extraFlags) {
    int toChild[2], fromChild[2];
    // Close-on-exec, so that a game started meanwhile from another thread
    // holds no end of these and each game sees the end of its own input.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
    const std::string dataDir = root + "/data";
    std::vector<const char*> argv = {KRUGL_BINARY, "--headless", "--check-quiet", "--seed", "7",
                                     "--data-dir", dataDir.c_str()};
    for (const std::string& flag : extraFlags) argv.push_back(flag.c_str());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        // The copies dup2 makes do not inherit close-on-exec, so these two ends outlive execv.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        execv(KRUGL_BINARY, const_cast<char* const*>(argv.data()));
        // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    close(toChild[0]);
    // While the parent held this write end, reading from_ would never meet end of file after the
    // child is gone.
    close(fromChild[1]);
    to_ = fdopen(toChild[1], "w");
    from_ = fdopen(fromChild[0], "r");
}

DriverSession::~DriverSession() {
    if (to_) std::fclose(to_);  // the driver ends at the end of its input
    if (from_) std::fclose(from_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void DriverSession::SendOnly(const std::string& commands) {
    if (!to_) return;
    std::fputs(commands.c_str(), to_);
    std::fflush(to_);
}

void DriverSession::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Keeps the destructor from waiting a second time for a process already collected.
    pid_ = -1;
}

std::string DriverSession::Send(const std::string& command) {
    if (!to_ || !from_) return {};
    std::fputs((command + "\n").c_str(), to_);
    std::fflush(to_);
    std::string line;
    for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += char(c);
    ExpectNoQuietFault(line);
    return line;
}
