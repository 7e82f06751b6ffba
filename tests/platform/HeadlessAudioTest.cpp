/*
 * Checks the silent audio backend, whose sounds advance by the seconds passed to Tick and whose
 * calls and natural ends are recorded as events. The fixture adds two one-second sources, "hit"
 * played once and "music" looping, then clears the events so that each test counts from zero.
 * Ticks stop a little before and after an expected end, so rounding cannot decide a result.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessAudio.h"

namespace krugl {
namespace {

// A clip of one second.
SoundClip Second() {
    SoundClip clip;
    clip.sampleRate = 100;
    clip.samples.assign(100, 0.0f);
    return clip;
}

class HeadlessAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.AddSource("hit", Second(), 0.8f, 1.0f, false);
        audio.AddSource("music", Second(), 0.5f, 1.0f, true);
        audio.ClearEvents();
    }

    HeadlessAudio audio;
};

TEST_F(HeadlessAudioTest, SoundEndsAfterItsClipScaledByPitch) {
    audio.Play("hit");
    audio.Tick(0.9f);
    EXPECT_TRUE(audio.IsPlaying("hit"));
    audio.Tick(0.2f);
    EXPECT_FALSE(audio.IsPlaying("hit"));

    audio.SetPitch("hit", 2.0f);
    audio.Play("hit");
    // At pitch 2 the one-second clip lasts 0.5, so it still plays at 0.4 and is over at 0.6.
    audio.Tick(0.4f);
    EXPECT_TRUE(audio.IsPlaying("hit"));
    audio.Tick(0.2f);
    EXPECT_FALSE(audio.IsPlaying("hit"));

    const std::vector<AudioEvent>& events = audio.Events();
    // In order: play, end, pitch, play, end.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].op, "end");
    // The end is stamped when the clip ran out, 1.0, not when the tick finished, 1.1.
    EXPECT_NEAR(events[1].time, 1.0, 1e-6);
    EXPECT_EQ(events[2].op, "pitch");
    EXPECT_EQ(events[2].value, 2.0f);
    EXPECT_EQ(events[4].op, "end");
    EXPECT_NEAR(events[4].time, 1.1 + 0.5, 1e-6);
}

TEST_F(HeadlessAudioTest, PlayRestartsAndStopEnds) {
    audio.Play("hit");
    audio.Tick(0.8f);
    audio.Play("hit");
    // Play started over, so 0.8 of the clip has passed; without the restart it would be 1.6, past
    // the end.
    audio.Tick(0.8f);
    EXPECT_TRUE(audio.IsPlaying("hit"));
    audio.Stop("hit");
    EXPECT_FALSE(audio.IsPlaying("hit"));
    audio.Tick(5.0f);
    for (const AudioEvent& event : audio.Events()) EXPECT_NE(event.op, "end");
}

TEST_F(HeadlessAudioTest, LoopPlaysOnUntilTheLoopIsTurnedOff) {
    audio.Play("music");
    audio.Tick(10.25f);
    EXPECT_TRUE(audio.IsPlaying("music"));
    audio.SetLoop("music", false);
    // At 10.25 the clip is 0.25 into a round, which now plays out: 0.7 more reaches 0.95, and
    // another 0.1 ends it.
    audio.Tick(0.7f);
    EXPECT_TRUE(audio.IsPlaying("music"));
    audio.Tick(0.1f);
    EXPECT_FALSE(audio.IsPlaying("music"));
}

TEST_F(HeadlessAudioTest, OneShotsOverlapTheSource) {
    audio.PlayOnce("hit");
    audio.Tick(0.5f);
    audio.PlayOnce("hit");
    audio.Tick(0.6f);
    // The shots run from 0 to 1.0 and from 0.5 to 1.5, so at 1.1 the second still sounds.
    EXPECT_TRUE(audio.IsPlaying("hit"));
    audio.Tick(0.5f);
    EXPECT_FALSE(audio.IsPlaying("hit"));
    int ends = 0;
    for (const AudioEvent& event : audio.Events()) ends += event.op == "end";
    EXPECT_EQ(ends, 2);
}

TEST_F(HeadlessAudioTest, PauseAllHoldsEverySound) {
    audio.Play("hit");
    audio.Tick(0.5f);
    audio.PauseAll(true);
    audio.Tick(30.0f);
    EXPECT_TRUE(audio.IsPlaying("hit"));
    audio.PauseAll(false);
    audio.Tick(0.4f);
    EXPECT_TRUE(audio.IsPlaying("hit"));
    audio.Tick(0.2f);
    EXPECT_FALSE(audio.IsPlaying("hit"));
    // The clock runs on through the pause: 0.5 played, 30 held, 0.5 left to play.
    EXPECT_NEAR(audio.Events().back().time, 31.0, 1e-6);
}

TEST_F(HeadlessAudioTest, SettingsAreKeptAndUnknownNamesOnlyRecorded) {
    audio.SetVolume("music", 0.25f);
    audio.SetPitch("music", 1.07f);
    const HeadlessSource* music = audio.Source("music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->volume, 0.25f);
    EXPECT_EQ(music->pitch, 1.07f);
    EXPECT_TRUE(music->loop);
    EXPECT_DOUBLE_EQ(music->clipSeconds, 1.0);

    audio.Play("nothing");
    EXPECT_FALSE(audio.IsPlaying("nothing"));
    EXPECT_FALSE(audio.HasSource("nothing"));
    EXPECT_EQ(audio.Events().back().name, "nothing");
    EXPECT_EQ(audio.Events().back().op, "play");
}

}  // namespace
}  // namespace krugl
