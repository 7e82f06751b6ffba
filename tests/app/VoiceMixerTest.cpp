/*
 * Drives a VoiceMixer without a sound device and compares the exact samples it gives. Play puts a
 * buffer on a numbered channel, and Mix adds up the playing channels and moves them on. Positions
 * carry over from one Mixed call to the next, so the expected numbers depend on the order of the
 * calls.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/VoiceMixer.h"

namespace krugl {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Mixed(VoiceMixer& mixer, std::size_t count) {
    // Filled with 7 to show that Mix overwrites the buffer and does not add to it.
    Samples out(count, 7);
    mixer.Mix(out.data(), out.size());
    return out;
}

TEST(VoiceMixer, OneShotsEndLoopsWrapAndChannelsAddWithClipping) {
    const Samples beep = {100, 200, 300}, hum = {30000, -30000}, low = {-30000, 30000};
    VoiceMixer mixer;
    EXPECT_EQ(Mixed(mixer, 4), (Samples{0, 0, 0, 0})) << "silence, whatever the buffer held";
    mixer.Play(0, &beep, false, VoiceMixer::kMaxVolume);
    mixer.Play(5, &hum, true, VoiceMixer::kMaxVolume);
    // 100 + 30000, 200 - 30000, 300 + 30000; then the beep is over and the hum goes on alone.
    EXPECT_EQ(Mixed(mixer, 5), (Samples{30100, -29800, 30300, -30000, 30000}));
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_TRUE(mixer.Playing(5));
    mixer.Play(1, &low, false, VoiceMixer::kMaxVolume);  // the hum is at its second sample
    // The sums are -60000 and 60000, held at the limits of 16 bits.
    EXPECT_EQ(Mixed(mixer, 2), (Samples{-32768, 32767}));
    mixer.Halt(5);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{0, 0}));
}

TEST(VoiceMixer, VolumeScalesAndTheOldestOfThePoolGivesWay) {
    const Samples loud = {12800, -12800};
    VoiceMixer mixer;
    mixer.Play(3, &loud, true, VoiceMixer::kMaxVolume / 2);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{6400, -6400}));
    mixer.SetVolume(3, 0);
    EXPECT_EQ(Mixed(mixer, 2), (Samples{0, 0}));

    EXPECT_EQ(mixer.FreeOrOldest(2), 0);
    mixer.Play(1, &loud, true, 1);
    mixer.Play(0, &loud, true, 1);
    // Channel 1 was started before channel 0. Channel 3 is older still but lies outside the pool
    // of two.
    EXPECT_EQ(mixer.FreeOrOldest(2), 1);
    mixer.HaltPlaying(&loud);
    EXPECT_FALSE(mixer.Playing(0) || mixer.Playing(1) || mixer.Playing(3));
    mixer.Play(2, nullptr, true, 1);
    EXPECT_FALSE(mixer.Playing(2)) << "nothing to play is no sound";
}

}  // namespace
}  // namespace krugl
