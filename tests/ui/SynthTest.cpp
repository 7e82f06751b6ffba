#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "ui/audio/SoundRecipes.h"

using namespace krugl;

namespace {

const SoundRecipe& Recipe(const std::string& name) {
    const std::vector<SoundRecipe>& table = SoundRecipes();
    return *std::find_if(table.begin(), table.end(), [&](const SoundRecipe& r) { return r.name == name; });
}

TEST(SynthJob, AClipMadeInSlicesIsTheWholeClipToTheBit) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"Окр Зел Муз", 997},       // a tune: a swelling lead with vibrato over held chords
        {"Окр Черн Луп 3", 4099},   // ambience: beds and sliding gusts of noise, seconds long
        {"fire_spell", 1},          // an effect, a sample at a time
    };
    for (const auto& [name, budget] : cases) {
        SCOPED_TRACE(name);
        const Score score = Recipe(name).score();
        const SoundClip whole = Synthesise(score);
        SynthJob job(score);
        std::size_t slices = 1;
        while (!job.Run(budget)) ++slices;
        EXPECT_GT(slices, 10 * score.notes.size()) << "the notes are cut";
        const SoundClip sliced = job.Take();
        EXPECT_EQ(sliced.sampleRate, whole.sampleRate);
        ASSERT_EQ(sliced.samples.size(), whole.samples.size());
        const auto diff = std::mismatch(sliced.samples.begin(), sliced.samples.end(), whole.samples.begin());
        EXPECT_TRUE(diff.first == sliced.samples.end()) << "first differs at " << diff.first - sliced.samples.begin();
    }
}

}  // namespace
