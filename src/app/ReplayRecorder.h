#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Replay.h"

namespace krugl {

class Log;

// Writes a replay while the game plays: the events given since the last
// frame, then each frame's step and wall-clock reading. Frames without
// events whose clock moved on by the same step go into one run line.
// It stops, with a note at the end of the file and a log line, when the
// file would pass kMaxBytes or the frames kMaxReplayFrames, or when a
// write fails; the game plays on unrecorded, and what was written is a
// whole replay of the play up to there.
class ReplayRecorder {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;

    // Writes the header to a new file at `path`; on failure returns
    // nothing and sets `error`.
    static std::unique_ptr<ReplayRecorder> Open(const std::string& path, const ReplayHeader& header, Log& log,
                                                std::string* error);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void Add(ReplayEvent event);
    // A frame stepped by `dt` with the wall clock at `ticks`.
    void Frame(float dt, std::int64_t ticks);
    bool Stopped() const { return file_ == nullptr; }

private:
    ReplayRecorder(std::FILE* file, std::int64_t startTicks, Log& log);
    void EndRun();
    void Write(const std::string& line);
    void Stop(const std::string& why);

    std::FILE* file_;
    Log& log_;
    std::size_t bytes_ = 0;
    long long frame_ = 0;
    std::int64_t ticks_;
    std::vector<ReplayEvent> pending_;
    long long runFirst_ = -1;
    float runDt_ = 0;
    std::int64_t runStep_ = 0;
};

}  // namespace krugl
