#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FramePixels.h"
#include "engine/FrameFingerprint.h"
#include "engine/RedrawGate.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real game, each frame decided as the desktop decides it and drawn
// all the same, so that a skipped frame can be held against the picture
// on the screen.
class RedrawTest : public ::testing::Test {
protected:
    void Boot() {
        game.reset();
        std::string error;
        game = Game::Boot(dir.File("data"), 7, false, {&log, &clock, &audio, &vibration, &url, &ads}, &error);
        ASSERT_TRUE(game) << error;
        gate = RedrawGate();
    }

    struct Drawn {
        int frames = 0;  // drawn and presented
        std::vector<int> missed;  // skipped, though their picture was new
        std::vector<int> wasted;  // drawn, though their picture was the one shown
    };
    Drawn Play(int frames) {
        Drawn drawn;
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(kFrame);
            game->Frame(kFrame);
            const Scene& scene = *game->CurrentScene();
            const bool draw = gate.ShouldDraw(FrameFingerprint(scene), false);
            renderer.Render(scene);
            const bool same = Picture() == shown;
            if (!draw && !same) drawn.missed.push_back(i);
            if (draw && same) drawn.wasted.push_back(i);
            if (draw) {
                ++drawn.frames;
                shown = Picture();
            }
        }
        return drawn;
    }
    std::vector<Uint32> Picture() const { return FramePixels(renderer); }

    TempDir dir;
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;
    HeadlessAds ads;
    std::unique_ptr<Game> game;
    SdlRenderer renderer{KRUGL_ASSET_DIR};
    RedrawGate gate;
    std::vector<Uint32> shown;
};

// A later launch opens on the menu: once it has come into view it draws
// nothing more, and a window opened from it draws the frames of its
// opening and then nothing.
TEST_F(RedrawTest, AStillMenuDrawsNothingAndAWindowDrawsOnlyWhileItOpens) {
    Boot();
    Play(2);
    Boot();
    const Drawn coming = Play(120);
    EXPECT_GT(coming.frames, 0);
    const Drawn still = Play(300);
    EXPECT_EQ(still.frames, 0);
    EXPECT_EQ(still.missed, std::vector<int>{});

    ASSERT_TRUE(game->CurrentScene()->PressAction("UIManager.ShowOrCloseOptions"));
    const Drawn opening = Play(120);
    EXPECT_GT(opening.frames, 1);
    EXPECT_EQ(opening.missed, std::vector<int>{});
    EXPECT_EQ(opening.wasted, std::vector<int>{});
    EXPECT_EQ(Play(120).frames, 0);
}

}  // namespace
}  // namespace krugl
