/*
 * Checks that the recorder writes a play as text which ParseReplay reads back, and that files it
 * cannot write and texts that cannot be read end in an error message. Sessions are fed by hand:
 * events given to Add go onto the line of the next Frame, and those still waiting when the
 * recorder is destroyed go onto the "end" line. Times are counted from a fixed start, so whole
 * lines can be compared as text. The last test works from the other side: it damages a recording
 * and plays whatever the parser still accepts through a HeadlessDriver.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HeadlessDriver.h"
#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

constexpr std::int64_t kStart = 639028548000000000;
constexpr float kFrame = 1.0f / 60;
// One sixtieth of a second in ticks, rounded up: an hour is 36,000,000,000 ticks below, so a
// second is 10,000,000 and a sixtieth of it 166,666.7.
constexpr std::int64_t kStep = 166667;

std::vector<std::string> LinesOf(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::unique_ptr<ReplayRecorder> OpenAt(const std::string& path, Log& log) {
    ReplayHeader header;
    header.seed = 3;
    header.startTicks = kStart;
    std::string error;
    auto recorder = ReplayRecorder::Open(path, header, log, &error);
    EXPECT_TRUE(recorder) << error;
    return recorder;
}

TEST(ReplayRecorder, FramesWithoutEventsAtOneStepShareARunLine) {
    TempDir dir;
    const std::string path = dir.File("play.krec");
    Log log;
    {
        auto recorder = OpenAt(path, log);
        std::int64_t t = kStart;
        // The time moves on before the call, so frame 0 lies one step after the header's start and
        // can already belong to the run of +166667.
        for (int i = 0; i < 10; ++i) recorder->Frame(kFrame, t += kStep);
        recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Key, "Return"));
        recorder->Frame(kFrame, t += kStep);
        for (int i = 0; i < 3; ++i) recorder->Frame(0.05f, t += 500000);
        // A step that differs from the one before ends the run. This one goes backwards, so frame
        // 14 is written with its full time, 639028548003333337 - 36000000000 = 639028512003333337,
        // and the next step counts from there.
        recorder->Frame(kFrame, t -= 36'000'000'000);  // the clock set back an hour
        recorder->Frame(kFrame, t += kStep);
        recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Key, "Escape"));
    }
    const std::vector<std::string> expected = {
        "krugl-replay 1 seed=3 test=0 ticks=639028548000000000 utc-offset=0 ads=none",
        "0-9 0.016666668 +166667",
        "10 0.016666668 639028548001833337 key Return",
        "11-13 0.05 +500000",
        "14 0.016666668 639028512003333337",
        "15-15 0.016666668 +166667",
        "end key Escape",
    };
    EXPECT_EQ(LinesOf(path), expected);
    std::ifstream in(path);
    std::string error;
    const std::optional<Replay> replay = ParseReplay(in, &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frames.back().last, 15);
}

// A play of days with a key each frame: the file stays under the bound and
// is still a replay of the frames before it.
TEST(ReplayRecorder, StopsAtItsBoundWithANoteAndLeavesAWholeReplay) {
    TempDir dir;
    const std::string path = dir.File("play.krec");
    Log log;
    auto recorder = OpenAt(path, log);
    // With a little over 1,000 bytes a line the bound is met after roughly 8,000 frames; the
    // 100,000 in the loop is there to end the test if the recorder never stops.
    const std::string text(1000, 'a');
    long long frames = 0;
    for (; !recorder->Stopped() && frames < 100'000; ++frames) {
        recorder->Add(ReplayEvent::Of(ReplayEvent::Kind::Text, text));
        recorder->Frame(kFrame, kStart + frames * kStep);
    }
    ASSERT_TRUE(recorder->Stopped());
    EXPECT_LE(std::filesystem::file_size(path), ReplayRecorder::kMaxBytes);
    // The room left over is less than two of these lines, so the recorder does not give up early.
    EXPECT_GT(std::filesystem::file_size(path), ReplayRecorder::kMaxBytes - 2000);
    EXPECT_EQ(LinesOf(path).back(), "# recording stopped: 8 MiB recorded");
    EXPECT_TRUE(log.Contains("recording stopped: 8 MiB recorded"));
    std::ifstream in(path);
    std::string error;
    const std::optional<Replay> replay = ParseReplay(in, &error);
    ASSERT_TRUE(replay) << error;
    // The last Frame call had the index frames - 1 and was the one that no longer fitted, so the
    // file ends with the frame before it.
    EXPECT_EQ(replay->frames.back().last, frames - 2);
}

TEST(ReplayRecorder, AFileThatCannotBeWrittenIsTold) {
    TempDir dir;
    Log log;
    // /dev/full can be opened but refuses every write, so Open must write something and check the
    // result before it reports success.
    const std::string paths[] = {dir.File("no/such/folder.krec"), "/dev/full", dir.Path()};
    for (const std::string& path : paths) {
        std::string error;
        EXPECT_FALSE(ReplayRecorder::Open(path, {}, log, &error)) << path;
        EXPECT_EQ(error.rfind("cannot write the recording " + path, 0), 0u) << error;
    }
}

// A recording with one byte changed, a line dropped or doubled, or cut
// short: refused with its line, or played to its end; never a crash.
TEST(ReplayRecorder, DamagedRecordingsAreRefusedOrPlayedNeverCrash) {
    const std::string good =
        "krugl-replay 1 seed=7 test=0 ticks=639028548000000000 utc-offset=0 ads=complete\n"
        "0-0 0.016666668 +166667\n"
        "1 0.016666668 639028548000333334 pref AllMonologuesDone int 1 pref Name string Ёж\n"
        "2-200 0.016666668 +166667\n"
        "201 0.016666668 639028548033733334 press MathManager.EnterNumber(8) key Return down 165 914\n"
        "202-230 0.016666668 +166667\n"
        "231 0.016666668 639028548060000000 text \\s\\x01a background clock 639028548050000000 ads fail\n"
        "232 0.1 639028548070000000 restart crash key Escape\n"
        "end press MathManager.CheckAnswer\n";
    // The engine's numbers for a given seed are fixed by the standard and no distribution is used,
    // so a failing round fails again on the next run.
    std::mt19937 random(1);
    const std::string bytes = " -+.\\x0189ekd\n";
    for (int round = 0; round < 24; ++round) {
        std::string text = good;
        const std::size_t at = random() % text.size();
        // Six rounds for each kind of damage: a byte removed, inserted, cut off with all after it,
        // or overwritten. Positions count bytes, so the damage may also split a two-byte letter of
        // the name.
        switch (round % 4) {
            case 0: text.erase(at, 1); break;
            case 1: text.insert(at, 1, bytes[random() % bytes.size()]); break;
            case 2: text.resize(at); break;
            case 3: text[at] = char(random() % 256); break;
        }
        std::istringstream in(text);
        std::string error;
        const std::optional<Replay> replay = ParseReplay(in, &error);
        if (!replay) {
            // A match at position 0 means that the message starts with the line it refuses.
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
            continue;
        }
        if (!replay->frames.empty() && replay->frames.back().last > 1000) continue;  // only slow
        // A new data folder each round, so that no round starts from what an earlier one saved.
        TempDir dir;
        Options options;
        options.headless = true;
        options.dataDir = dir.File("data");
        std::ostringstream out;
        HeadlessDriver driver(options, out);
        const int code = driver.Play(*replay);
        EXPECT_TRUE(code == 0 || code == 1) << text;
    }
}

}  // namespace
}  // namespace krugl
