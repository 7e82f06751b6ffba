/*
 * Checks when the steps of a sequence run as time is fed to it. A sequence is a chain of waits and
 * callbacks tied to an owner, and Advance moves them on by two amounts, scaled game time and real
 * time, with each wait counting on one of the two. The tests cover frame-exact ends, time left
 * over from one wait going into the next, and starting and stopping from inside a callback. The
 * last one lets a scene manager do the advancing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineKit.h"
#include "engine/SceneManager.h"
#include "engine/Sequences.h"

using namespace krugl;

namespace {

constexpr float kFrame = 1 / 60.0f;

struct SequencesTest : ::testing::Test {
    Sequences sequences;
    Component owner, otherOwner;
    // Keeps counting from one FramesUntil call to the next, so the limit given there is a total
    // for the test and not a number of further frames.
    int frame = 0;

    // Runs frames of 1/60 s until `done` or the limit; the frame count.
    template <class Done>
    int FramesUntil(Done done, int limit = 2000, float scale = 1) {
        while (!done() && frame < limit) {
            ++frame;
            // The scale applies to the first amount only, so at 0 real time still passes.
            sequences.Advance(kFrame * scale, kFrame);
        }
        return frame;
    }
};

// 0.1 s is 6 frames and 8.5 s is 510. The chained waits, 0.1 + 8.4, have to end on the same frame
// as the single one, so neither rounding nor the change from wait to wait may cost a frame.
TEST_F(SequencesTest, WaitsFireOnTheFrameTheyEndIn) {
    int shortAt = 0, chainedAt = 0, longAt = 0;
    sequences.Start(&owner).Wait(0.1f).Then([&] { shortAt = frame; }).Wait(8.4f).Then([&] { chainedAt = frame; });
    sequences.Start(&owner).Wait(8.5f).Then([&] { longAt = frame; });
    FramesUntil([&] { return longAt > 0; });
    EXPECT_EQ(shortAt, 6);
    EXPECT_EQ(chainedAt, 510);
    EXPECT_EQ(longAt, 510);
    EXPECT_EQ(sequences.Count(), 0);
}

// The realtime wait ends at frame 30. The scaled one has made no progress by frame 120, so it
// needs its full 30 frames after that and ends at 150.
TEST_F(SequencesTest, TimeScaleZeroPausesScaledWaitsButNotRealtimeWaits) {
    int scaledAt = 0, realAt = 0;
    sequences.Start(&owner).Wait(0.5f).Then([&] { scaledAt = frame; });
    sequences.Start(&owner).WaitRealtime(0.5f).Then([&] { realAt = frame; });
    FramesUntil([] { return false; }, 120, 0);
    EXPECT_EQ(realAt, 30);
    EXPECT_EQ(scaledAt, 0);
    FramesUntil([&] { return scaledAt > 0; });
    EXPECT_EQ(scaledAt, 150);
}

TEST_F(SequencesTest, ALongFrameRunsEveryWaitInsideItWithoutDrift) {
    std::vector<int> fired;
    auto builder = sequences.Start(&owner);
    for (int i = 1; i <= 3; ++i) builder.Wait(0.1f).Then([&fired, i] { fired.push_back(i); });
    // 0.25 completes the waits due at 0.1 and 0.2 and puts 0.05 into the third, so another 0.05
    // ends it at 0.3.
    sequences.Advance(0.25f, 0.25f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    sequences.Advance(0.05f, 0.05f);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST_F(SequencesTest, AnOvershootCarriesIntoANextWaitOfTheOtherKind) {
    struct Case {
        bool scaledFirst;
        float scale;
    };
    // 0.05 s of the first wait's clock then 0.1 s of the other's, over two
    // frames: the first overshoots its wait by half the second frame's time.
    for (const Case& c : {Case{true, 1}, Case{false, 1}, Case{true, 0.5f}, Case{false, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "scaled first " << c.scaledFirst << ", scale " << c.scale);
        // Hides the fixture's member, so each case starts with no sequences left from the one
        // before.
        Sequences sequences;
        bool fired = false;
        auto builder = sequences.Start(&owner);
        if (c.scaledFirst)
            builder.Wait(0.05f * c.scale).WaitRealtime(0.1f);
        else
            builder.WaitRealtime(0.05f).Wait(0.1f * c.scale);
        builder.Then([&] { fired = true; });
        // Scaled first at 0.5: the wait is 0.025 of game time and the frame brings 0.05. The 0.025
        // left over counts as 0.05 real seconds, so the realtime wait of 0.1 needs 0.05 more,
        // which the next frame brings.
        sequences.Advance(0.1f * c.scale, 0.1f);
        EXPECT_FALSE(fired);
        sequences.Advance(0.05f * c.scale, 0.05f);
        EXPECT_TRUE(fired);
    }
}

TEST_F(SequencesTest, StepsCanChainStartAndStopWithinOneAdvance) {
    std::vector<std::string> log;
    int self = 0;
    // The callbacks read self by reference. It holds the id by then, because steps run from
    // Advance and not while the chain is being built.
    self = sequences.Start(&owner)
               .Then([&] { log.push_back("first"); })
               .Wait(0)
               .Then([&] {
                   log.push_back("second");
                   sequences.Start(&owner).Then([&] { log.push_back("started"); }).Wait(0.1f).Then([&] {
                       log.push_back("later");
                   });
                   // Stopping the sequence from its own callback lets that callback finish but
                   // keeps the next step from running.
                   sequences.Stop(self);
               })
               .Then([&] { log.push_back("after stop"); })
               .Id();
    sequences.Advance(kFrame, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "started"}));
    EXPECT_FALSE(sequences.Running(self));
    // The new sequence's wait counts from its start, not from the frame's start.
    sequences.Advance(0.09f, 0.09f);
    // 0.09 is short of the 0.1 wait. Counted from the start of the first frame it would be about
    // 0.107, and "later" would already be there.
    EXPECT_EQ(log.size(), 3u);
    sequences.Advance(0.02f, 0.02f);
    EXPECT_EQ(log.back(), "later");
}

TEST_F(SequencesTest, StopAllEndsOnlyThatOwnersSequences) {
    int mine = 0, theirs = 0;
    int id = sequences.Start(&owner).Wait(0.1f).Then([&] { ++mine; }).Id();
    sequences.Start(&otherOwner).Wait(0.1f).Then([&] { ++theirs; });
    sequences.StopAll(&owner);
    EXPECT_FALSE(sequences.Running(id));
    EXPECT_EQ(sequences.Count(), 1);
    // Thirty frames are half a second, well past both waits, so a stopped sequence that still ran
    // would show in the count.
    FramesUntil([] { return false; }, 30);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

TEST(SceneSequencesTest, SceneFramesDriveScaledSequencesThroughTheTimeScale) {
    EngineKit kit;
    SceneManager manager(kit.services, kit.time);
    long long firedAt = 0;
    manager.Register("Game", [&](Scene& s) {
        s.sequences().Start(nullptr).Wait(1).Then([&] { firedAt = kit.time.frameCount; });
    });
    manager.Load("Game");
    kit.time.timeScale = 0.5f;
    for (int i = 0; i < 200 && firedAt == 0; ++i) manager.Frame(kFrame);
    // One second of game time at scale 0.5 takes two real seconds, 120 frames.
    EXPECT_EQ(firedAt, 120);
}

}  // namespace
