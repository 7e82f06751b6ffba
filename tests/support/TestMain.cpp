#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/LookupMisses.h"

namespace {

// The misses before this point are told or taken already.
std::size_t seenMisses = 0;

// A lookup by a name that no builder made fails the test it ran in: in the
// game it only logs, and the edit that wanted the object does nothing.
class NoLookupMisses final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        seenMisses = krugl::Scene::LookupMissesEverywhere().size();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const std::string& name : TakeLookupMisses())
            ADD_FAILURE() << "the scene holds no object named \"" << name << "\"";
    }
};

}  // namespace

std::vector<std::string> TakeLookupMisses() {
    const auto& misses = krugl::Scene::LookupMissesEverywhere();
    std::vector<std::string> taken(misses.begin() + std::ptrdiff_t(seenMisses), misses.end());
    seenMisses = misses.size();
    return taken;
}

// Tests never need a display or a sound card.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended last, it hears a test's end before the printer does.
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoLookupMisses);
    return RUN_ALL_TESTS();
}
