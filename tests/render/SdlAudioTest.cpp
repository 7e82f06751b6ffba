/*
 * Checks the resampler that turns a clip into 16-bit device samples, and the player built around
 * named sources. The resampler is judged by output length and by exact sample values. The player
 * is opened on SDL's dummy driver, then sources are added, played, paused and stopped by name,
 * with IsPlaying as the witness. The last case asks for a driver that does not exist and expects
 * the same calls to be harmless.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/sdl/ClipResample.h"
#include "platform/sdl/SdlAudio.h"

namespace krugl {
namespace {

// A constant tone stays constant under interpolation, so a length check needs no thought about
// which samples were read.
SoundClip Tone(int sampleRate, int count, float value = 0.5f) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    clip.samples.assign(std::size_t(count), value);
    return clip;
}

TEST(ClipResample, LengthFollowsPitchAndRatesAndEverySampleFillsAllChannels) {
    struct Case {
        int clipRate;
        float pitch;
        int deviceRate, channels;
        std::size_t frames;
    };
    // The step through the clip is clipRate * pitch / deviceRate, and the length is the whole part
    // of 999 / step, plus 1. At 22050 Hz the step is 0.5, giving 1998 + 1 = 1999 frames; at pitch
    // 1.07 it is 933 + 1 = 934.
    const Case cases[] = {{44100, 1, 44100, 2, 1000},
                          {44100, 2, 44100, 2, 500},
                          {22050, 1, 44100, 2, 1999},
                          {44100, 0.5f, 44100, 1, 1999},
                          {48000, 1.07f, 48000, 2, 934}};
    for (const Case& c : cases) {
        const auto pcm = ResampleClip(Tone(c.clipRate, 1000), c.pitch, c.deviceRate, c.channels);
        EXPECT_EQ(pcm.size(), c.frames * std::size_t(c.channels)) << c.clipRate << " " << c.pitch;
        // 0.5 * 32767 is 16383.5, which rounds up.
        EXPECT_EQ(pcm.front(), 16384);
        EXPECT_EQ(pcm.back(), 16384);
    }
}

TEST(ClipResample, InterpolatesBetweenSamplesAndClipsOutOfRangeValues) {
    SoundClip clip;
    clip.samples = {0.0f, 1.0f, 2.0f, -3.0f};
    const auto pcm = ResampleClip(clip, 0.5f, 44100, 1);
    // Half steps from sample 0 to sample 3 make 3 / 0.5 + 1 = 7 frames, so even indices land on
    // the clip's own samples.
    ASSERT_EQ(pcm.size(), 7u);
    EXPECT_EQ(pcm[1], 16384);   // halfway from 0 to 1
    EXPECT_EQ(pcm[2], 32767);   // 1
    EXPECT_EQ(pcm[4], 32767);   // 2, clipped
    EXPECT_EQ(pcm[6], -32767);  // -3, clipped
    EXPECT_TRUE(ResampleClip(SoundClip{}, 1, 44100, 2).empty());
}

TEST(SdlAudio, PlaysStopsAndReportsOnTheDummyDriver) {
    Log log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.Open()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    audio.AddSource("music", Tone(44100, 44100), 0.5f, 1, true);
    // At pitch 1.07 these 4410 samples last about 93 ms, well short of the delays below.
    audio.AddSource("step", Tone(44100, 4410), 1, 1.07f, false);
    EXPECT_TRUE(audio.HasSource("music"));
    EXPECT_FALSE(audio.HasSource("nothing"));

    audio.Play("music");
    EXPECT_TRUE(audio.IsPlaying("music"));
    EXPECT_FALSE(audio.IsPlaying("step"));
    audio.PlayOnce("step");
    audio.PlayOnce("step");
    EXPECT_TRUE(audio.IsPlaying("step")) << "its one-shots count";
    audio.Stop("step");
    EXPECT_FALSE(audio.IsPlaying("step")) << "and stop with it";
    audio.SetPitch("music", 1.5f);
    EXPECT_TRUE(audio.IsPlaying("music")) << "a looping sound restarts at its new pitch";
    // The step lasts a tenth of a second; the dummy device plays in real time.
    audio.PauseAll(true);
    audio.Play("step");
    audio.PlayOnce("step");
    SDL_Delay(250);
    // The 250 ms wait would have outlasted the step, so it can only still be playing if the pause
    // held it.
    EXPECT_TRUE(audio.IsPlaying("step")) << "sounds started while paused are held too";
    audio.PauseAll(false);
    SDL_Delay(400);
    EXPECT_FALSE(audio.IsPlaying("step")) << "and play out once the pause ends";
    audio.Stop("music");
    EXPECT_FALSE(audio.IsPlaying("music"));
    // An unknown name is ignored without a log line, as the check of the log below confirms.
    audio.Play("nothing");
    EXPECT_FALSE(audio.IsPlaying("nothing"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SdlAudio, ASourceAddedBeforeOpeningGetsItsOwnChannel) {
    Log log;
    SdlAudio audio(log);
    audio.AddSource("early", Tone(44100, 44100), 1, 1, true);
    ASSERT_TRUE(audio.Open());
    audio.AddSource("late", Tone(44100, 44100), 1, 1, true);
    // The late source goes first: if the early one shared its channel, starting the early one
    // would cut it off.
    audio.Play("late");
    audio.Play("early");
    EXPECT_TRUE(audio.IsPlaying("late")) << "playing the early source stops nothing else";
    EXPECT_TRUE(audio.IsPlaying("early"));
}

TEST(SdlAudio, WithoutADeviceLogsOneLineAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The log outlives the player, so the count below also takes in anything logged while it is
    // destroyed.
    Log log;
    {
        SdlAudio audio(log);
        EXPECT_FALSE(audio.Open());
        audio.AddSource("music", Tone(44100, 100), 1, 1, true);
        audio.Play("music");
        audio.PlayOnce("music");
        audio.SetPitch("music", 2);
        audio.PauseAll(true);
        EXPECT_FALSE(audio.IsPlaying("music"));
        EXPECT_TRUE(audio.HasSource("music"));
    }
    // The variable belongs to the whole process; left as it was, it would reach any audio opened
    // later in this run.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(log.Lines()[0].text.rfind("Звук недоступен: ", 0), 0u) << log.Lines()[0].text;
}

}  // namespace
}  // namespace krugl
