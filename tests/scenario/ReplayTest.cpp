
/*
 * Scenario tests that a recorded play of the game can be replayed to the same end. Recordings go
 * through the game in headless mode, and the state it prints is compared as text with a stored
 * file or with the last state of the run that made the recording. The desktop game's own recording
 * is also judged by the save its replay leaves, and files that are no recording by exit code and
 * message. The tests share constants and one helper, and each works in temporary folders of its
 * own.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(KRUGL_TEST_DIR) / ".." / "replays";

// The path is put in single quotes so that one with spaces stays a single argument. No data folder
// is named here, so the desktop test, which needs one, builds its command line itself.
ProcessOutput Replay(const TempDir& dir, const fs::path& recording) {
    return RunKrugl(dir.Path(), "--headless --replay '" + recording.string() + "'");
}

TEST(Replay, EveryRecordingOfTheCorpusEndsInItsExpectedState) {
    int played = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
        const fs::path recording = entry.path();
        // The expected states lie in the same folder; their extension is ".json", so they are
        // passed over here along with the scripts.
        if (recording.extension() != ".krec") continue;
        fs::path expected = recording;
        // Only the last extension is replaced: "a.krec" becomes "a.expected.json".
        expected.replace_extension(".expected.json");
        // A new folder for each recording, so that no save left by one replay can change the next.
        TempDir dir;
        const ProcessOutput output = Replay(dir, recording);
        EXPECT_EQ(output.exitCode, 0) << recording << "\n" << output.err;
        EXPECT_EQ(output.out, Slurp(expected)) << recording.filename();
        ++played;
    }
    // Without a lower bound the test would pass on a folder with no recordings, as the loop body
    // would never run.
    EXPECT_GE(played, 4);
}

// What a recording holds beyond a battle's answers: the clock moved both
// ways, the game sent to the background, hidden and shown, restarted and
// killed, adverts that fail, preferences of every type, taps, keys and text.
const std::string kEveryEvent = kStorySeen +
                                "setpref \"Debaf Applied\" float 0.5\n"
                                "setpref PlayerName string Ёжик в тумане\n"
                                "wait 5\n"
                                "answer right mouse\n"
                                "clock +7200\n"
                                "wait 1\n"
                                "answer wrong keys\n"
                                "background\n"
                                "hide\n"
                                "wait 1\n"
                                "show\n"
                                "frames 3\n"
                                "clock -60\n"
                                "restart\n"
                                "wait 2\n"
                                "ads fail\n"
                                "click 270 480\n"
                                "text Ёж \\x\n"
                                "key Escape\n"
                                "frames 2\n"
                                "crash\n"
                                "wait 2\n"
                                "key Return\n"
                                "wait 2\n"
                                "state\n";

// Two runs of one seed and script on fresh folders agree to the byte, and
// the second one's recording replays to the state it ended in.
TEST(Replay, TheSameSeedAndScriptPlayAlikeAndTheirRecordingReplaysToTheEnd) {
    const std::string scripts[] = {Slurp(kCorpus / "perfect-stage-0.txt"), kEveryEvent};
    for (const std::string& script : scripts) {
        TempDir first, second;
        const std::string recording = second.File("play.krec");
        const DriverRun a = RunDriver(first.Path(), script);
        // Only the second run records, so the comparison below also shows that recording does not
        // change the play.
        const DriverRun b = RunDriver(second.Path(), script, "--record '" + recording + "'");
        ASSERT_EQ(a.exitCode, 0) << a.lines.back();
        ASSERT_EQ(b.exitCode, 0) << b.lines.back();
        // Two empty lists would be equal and prove nothing.
        ASSERT_FALSE(States(a).empty());
        EXPECT_EQ(States(a), States(b));

        TempDir replayDir;
        const ProcessOutput replay = Replay(replayDir, recording);
        EXPECT_EQ(replay.exitCode, 0) << replay.err;
        // A replay prints one state, the last, while the script may ask for several; hence only
        // the final one is compared, with the newline that ends the output.
        EXPECT_EQ(replay.out, States(b).back() + "\n") << Slurp(recording);
    }
}

// The desktop game, on SDL's dummy display: each run keeps its play in the
// data folder, the one before beside it; the play replayed on a copy of
// the folder as it began saves the same record.
TEST(Replay, TheDesktopGameKeepsItsLastPlayWhichReplaysToWhatItSaved) {
    TempDir dir;
    const fs::path data = dir.File("data"), before = dir.File("before");
    const std::string run = "--data-dir '" + data.string() + "' --seed 3 --quit-after-frames 90";
    ASSERT_EQ(RunKrugl(dir.Path(), run).exitCode, 0);
    const std::string firstPlay = Slurp(data / "last-play.krec");
    // The copy must be taken between the two runs: it holds the folder as the second run finds it,
    // which is where the replay of that run has to start.
    fs::copy(data, before, fs::copy_options::recursive);
    ASSERT_EQ(RunKrugl(dir.Path(), run).exitCode, 0);
    // The second run has moved the first one's recording aside before writing its own, so the text
    // read earlier must turn up under the other name.
    EXPECT_EQ(Slurp(data / "previous-play.krec"), firstPlay);
    const std::string lastPlay = Slurp(data / "last-play.krec");
    // rfind with position 0 can match only at the start, so this tests for a prefix: the seed
    // given on the command line has reached the header.
    EXPECT_EQ(lastPlay.rfind("krugl-replay 1 seed=3 test=0 ", 0), 0u) << lastPlay;

    const ProcessOutput replay =
        RunKrugl(dir.Path(), "--headless --replay '" + (data / "last-play.krec").string() + "' --data-dir '" + before.string() + "'");
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    // The replay stops at the same frame as the play, the 90 of --quit-after-frames.
    EXPECT_TRUE(Shows(replay.out, "\"frame\":90,")) << replay.out;
    EXPECT_EQ(Slurp(before / "Game.dat"), Slurp(data / "Game.dat"));
}

TEST(Replay, AFileThatIsNoReplayIsRefusedWithOneLineAndExitCodeTwo) {
    TempDir dir;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the game reads it.
    std::ofstream(dir.File("script.krec")) << "frames 10\nstate\n";
    std::ofstream(dir.File("gap.krec")) << "krugl-replay 1 seed=7 test=0 ticks=0 utc-offset=0 ads=none\n"
                                           "0 0 0\n5 0 0 key Return\n";
    // The length is given because the text holds zero bytes: without it the string would end after
    // 8 of the 11.
    std::ofstream(dir.File("binary.krec")) << std::string("\x89PNG\r\n\x1a\n\0\0\0", 11);
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("absent.krec"), "cannot read the replay"},
        {dir.Path(), "cannot read the replay"},
        {dir.File("script.krec"), "line 1: not a replay"},
        {dir.File("gap.krec"), "line 3: expected frame 1 next, not 5"},
        {dir.File("binary.krec"), "line 1: not a replay"},
    };
    for (const auto& [path, why] : cases) {
        const ProcessOutput output = Replay(dir, path);
        EXPECT_EQ(output.exitCode, 2) << path;
        EXPECT_EQ(output.out, "") << path;
        EXPECT_EQ(output.err.rfind("krugl: ", 0), 0u) << output.err;
        EXPECT_NE(output.err.find(why), std::string::npos) << output.err;
        // Exactly one newline means that the message is a single finished line.
        EXPECT_EQ(std::count(output.err.begin(), output.err.end(), '\n'), 1) << output.err;
    }
}

}  // namespace
