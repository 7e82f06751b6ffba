/*
 * Streams a replay to disk line by line as the game plays. Add queues events, and the next Frame
 * either writes them out with its own line or, when nothing but the clock moved, folds the frame
 * into an open run that EndRun later writes as one line. Replay lines go through Write, which
 * counts bytes and can end the recording by itself; from then on file_ is null and further calls
 * write nothing.
 */
#include "app/ReplayRecorder.h"

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace krugl {
namespace {

// Room kept for the note that the recording stopped.
constexpr std::size_t kNoteRoom = 200;

}  // namespace

std::unique_ptr<ReplayRecorder> ReplayRecorder::Open(const std::string& path, const ReplayHeader& header, Log& log,
                                                     std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        *error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<ReplayRecorder> recorder(new ReplayRecorder(file, header.startTicks, log));
    recorder->Write(FormatHeader(header));
    // Write reports a failure only by dropping file_, hence the check through Stopped.
    if (recorder->Stopped()) {
        *error = "cannot write the recording " + path;
        return nullptr;
    }
    return recorder;
}

ReplayRecorder::ReplayRecorder(std::FILE* file, std::int64_t startTicks, Log& log)
    : file_(file), log_(log), ticks_(startTicks) {}

ReplayRecorder::~ReplayRecorder() {
    if (!file_) return;
    // The run covers frames that came before the pending events, so it is written first.
    EndRun();
    if (!pending_.empty()) Write(FormatAfter(pending_));
    if (file_) std::fclose(file_);
}

void ReplayRecorder::Add(ReplayEvent event) {
    if (file_) pending_.push_back(std::move(event));
}

void ReplayRecorder::Frame(float dt, std::int64_t ticks) {
    if (!file_) return;
    if (frame_ >= kMaxReplayFrames) {
        EndRun();
        return Stop(std::to_string(kMaxReplayFrames) + " frames recorded");
    }
    const std::int64_t step = ticks - ticks_;
    // A clock that went back or jumped past kMaxReplayRunStep gets a frame line of its own, with
    // the absolute ticks.
    const bool idle = pending_.empty() && step >= 0 && step <= kMaxReplayRunStep;
    if (!idle || runFirst_ < 0 || dt != runDt_ || step != runStep_) {
        EndRun();
        if (idle) {
            runFirst_ = frame_;
            runDt_ = dt;
            runStep_ = step;
        } else {
            Write(FormatFrame(frame_, dt, ticks, pending_));
            pending_.clear();
        }
    }
    ticks_ = ticks;
    ++frame_;
}

void ReplayRecorder::EndRun() {
    if (runFirst_ < 0) return;
    // The current frame is not part of the run: one opened at frame 5 and broken at frame 8 is
    // written as 5 to 7.
    Write(FormatRun(runFirst_, frame_ - 1, runDt_, runStep_));
    runFirst_ = -1;
}

// Each line goes out at once, so that a game that dies leaves its events.
void ReplayRecorder::Write(const std::string& line) {
    if (!file_) return;
    if (bytes_ + line.size() + 1 > kMaxBytes - kNoteRoom)
        return Stop(std::to_string(kMaxBytes >> 20) + " MiB recorded");
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) < 0 || std::fflush(file_) != 0) {
        log_.Error("recording stopped: cannot write it: " + std::string(std::strerror(errno)));
        std::fclose(file_);
        file_ = nullptr;
        return;
    }
    bytes_ += line.size() + 1;
}

void ReplayRecorder::Stop(const std::string& why) {
    if (!file_) return;
    log_.Debug("recording stopped: " + why);
    std::fprintf(file_, "# recording stopped: %s\n", why.c_str());
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace krugl
