/*
 * Checks the text form of replays in both directions. One test builds a replay with the format
 * functions, parses it and compares the fields; another sends single words through escaping and
 * back; the last feeds broken texts to the parser and checks the message it gives. The format goes
 * line by line: a header, then frames or runs of frames in unbroken order, then an optional end
 * line with the events that follow the last frame.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Replay.h"

namespace krugl {
namespace {

const std::string kHeader = "krugl-replay 1 seed=7 test=0 ticks=639028548000000000 utc-offset=180 ads=none\n";

// Gives an empty optional when the text is refused, with the reason in `error`.
std::optional<Replay> Parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    return ParseReplay(in, error);
}

TEST(ReplayFormat, AWellFormedReplayReadsBackItsHeaderFramesRunsAndEvents) {
    // The words hold spaces, a backslash, a newline and letters outside ASCII, which would break
    // up a line split at spaces if they were written as they are. The clock value ends in 1
    // because a double cannot hold it: near 6.4e17 doubles lie 128 apart, so reading it as one
    // would lose the last digit.
    const std::vector<ReplayEvent> events = {
        ReplayEvent::DownAt({270.5f, 959.25f}),
        ReplayEvent::Of(ReplayEvent::Kind::Text, "Ёж \\ x\n"),
        ReplayEvent::Of(ReplayEvent::Kind::Key, "Return"),
        ReplayEvent::Of(ReplayEvent::Kind::Background),
        ReplayEvent::SetPref("Debaf Applied", "string", " a b "),
        ReplayEvent::ClockAt(639028548000000001),
    };
    // Frame 10 must follow the run 0 to 9, as the parser accepts no gap. The note and the empty
    // line between the records must be skipped without becoming frames, so two entries come out.
    const std::string text = kHeader + "# a note\n" + FormatRun(0, 9, 1.0f / 60, 166667) + "\n" +
                             FormatFrame(10, 0.1f, 639028548100000000, events) + "\n\n" +
                             FormatAfter({ReplayEvent::Of(ReplayEvent::Kind::Press, "UIManager.Again")}) + "\n";
    std::string error;
    const std::optional<Replay> replay = Parse(text, &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header.seed, 7u);
    EXPECT_EQ(replay->header.utcOffsetMinutes, 180);
    ASSERT_EQ(replay->frames.size(), 2u);
    const ReplayFrames& run = replay->frames[0];
    EXPECT_TRUE(run.run);
    EXPECT_EQ(run.last, 9);
    // Compared exactly, not nearly: a step that came back slightly different would make the
    // replayed game drift from the recorded one.
    EXPECT_EQ(run.dt, 1.0f / 60);
    // For a run this is the clock's step from frame to frame, written with a plus sign; a single
    // frame carries the clock's full reading instead.
    EXPECT_EQ(run.ticks, 166667);
    const ReplayFrames& frame = replay->frames[1];
    EXPECT_EQ(frame.dt, 0.1f);
    // An ASSERT, since the lines below index the events and must not run on a shorter list.
    ASSERT_EQ(frame.events.size(), events.size());
    EXPECT_EQ(frame.events[0].point, events[0].point);
    EXPECT_EQ(frame.events[1].word, events[1].word);
    EXPECT_EQ(frame.events[4].word, "Debaf Applied");
    EXPECT_EQ(frame.events[4].value, " a b ");
    EXPECT_EQ(frame.events[5].ticks, 639028548000000001);
    ASSERT_EQ(replay->after.size(), 1u);
    EXPECT_EQ(replay->after[0].word, "UIManager.Again");
}

TEST(ReplayFormat, EveryWordComesBackFromItsEscapedForm) {
    // Some texts already look like escapes, such as a backslash followed by e or s, and must come
    // back as typed. The one with a zero byte is given its length, 3, because a string built from
    // the bare literal would stop at the zero.
    const std::string texts[] = {"", "\\e", "a b", "\\s", "\\", "x\\xzz", std::string("\0\x1f\x7f", 3), "Привет мир"};
    for (const std::string& text : texts) {
        const std::string word = EscapeWord(text);
        // Even the empty text needs a visible form, or its word would vanish from a line split at
        // spaces.
        EXPECT_FALSE(word.empty());
        EXPECT_EQ(word.find_first_of(" \n\t"), std::string::npos) << word;
        EXPECT_EQ(UnescapeWord(word), text) << word;
    }
}

// Each of these is refused with the line at fault; none may crash.
TEST(ReplayFormat, AMalformedReplayIsRefusedNamingItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 0: empty"},
        {"\n  \n", "line 2: empty"},
        {"frames 10\n", "line 1: not a replay"},
        {"krugl-replay\n", "line 1: no format version"},
        {"krugl-replay 2 seed=7\n", "line 1: this replay has format version 2"},
        {"krugl-replay 1 seed=7 test=0\n", "line 1: the header must be"},
        {"krugl-replay 1 seed=x test=0 ticks=0 utc-offset=0 ads=none\n", "line 1: bad seed"},
        {"krugl-replay 1 seed=7 test=2 ticks=0 utc-offset=0 ads=none\n", "line 1: test="},
        {"krugl-replay 1 seed=7 test=0 ticks=-1 utc-offset=0 ads=none\n", "line 1: bad start ticks"},
        {"krugl-replay 1 seed=7 test=0 ticks=0 utc-offset=9999 ads=none\n", "line 1: bad utc-offset"},
        {"krugl-replay 1 seed=7 test=0 ticks=0 utc-offset=0 ads=maybe\n", "line 1: ads="},
        {"krugl-replay 1 test=0 seed=7 ticks=0 utc-offset=0 ads=none\n", "line 1: expected seed="},
        {kHeader + "1 0 0\n", "line 2: expected frame 0 next, not 1"},
        {kHeader + "0 0 0\n2 0 0\n", "line 3: expected frame 1 next"},
        {kHeader + "0-5 0 +0\n3 0 0\n", "line 3: expected frame 6 next"},
        {kHeader + "0-x 0 +0\n", "line 2: bad run"},
        {kHeader + "5-2 0 +0\n", "line 2: bad run"},
        {kHeader + "0-99999999999 0 +0\n", "line 2: bad run"},
        {kHeader + "0 nan 0\n", "line 2: bad time step"},
        {kHeader + "0 -0.5 0\n", "line 2: bad time step"},
        {kHeader + "0 2 0\n", "line 2: bad time step"},
        {kHeader + "0 0.016x 0\n", "line 2: bad time step"},
        {kHeader + "0 0\n", "line 2: expected FRAME DT TICKS"},
        {kHeader + "0 0 99999999999999999999\n", "line 2: bad wall-clock ticks"},
        {kHeader + "0 0 3155378976000000000\n", "line 2: bad wall-clock ticks"},
        {kHeader + "0-3 0 166667\n", "line 2: bad run step"},
        {kHeader + "0-3 0 +166667 key Return\n", "line 2: a run has no events"},
        {kHeader + "0-3 0 +1000000000\n", "line 2: bad run step"},
        {kHeader + "0 0 0 jump\n", "line 2: unknown event \"jump\""},
        {kHeader + "0 0 0 down 541 10\n", "line 2: bad down event"},
        {kHeader + "0 0 0 down 10\n", "line 2: bad down event"},
        {kHeader + "0 0 0 down inf 10\n", "line 2: bad down event"},
        {kHeader + "0 0 0 key\n", "line 2: bad key event"},
        {kHeader + "0 0 0 text a\\q\n", "line 2: bad text event"},
        {kHeader + "0 0 0 text a\\\n", "line 2: bad text event"},
        {kHeader + "0 0 0 text \\x4\n", "line 2: bad text event"},
        {kHeader + "0 0 0 ads often\n", "line 2: bad ads event"},
        {kHeader + "0 0 0 pref k int 1.5\n", "line 2: bad pref event"},
        {kHeader + "0 0 0 pref k int 99999999999\n", "line 2: bad pref event"},
        {kHeader + "0 0 0 pref k float 1e39\n", "line 2: bad pref event"},
        {kHeader + "0 0 0 pref k long 1\n", "line 2: bad pref event"},
        {kHeader + "0 0 0 pref k string\n", "line 2: bad pref event"},
        {kHeader + "0 0 0 clock -5\n", "line 2: bad clock event"},
        {kHeader + "0 0 0\nend key Return\n0 0 0\n", "line 4: nothing may follow the end line"},
        {kHeader + "0 0 0\nend\nend\n", "line 4: nothing may follow"},
        {kHeader + "end press\n", "line 2: bad press event"},
    };
    for (const auto& [text, expected] : cases) {
        // Declared inside the loop, so a message left by one case cannot pass for the next one's.
        std::string error;
        EXPECT_FALSE(Parse(text, &error)) << text;
        // Searching backwards from position 0 can match only at the start, so this compares the
        // beginning and leaves the rest of the message free.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << text << "\n  gave: " << error;
    }
}

}  // namespace
}  // namespace krugl
