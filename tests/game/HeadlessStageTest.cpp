// The whole game, run on the core and the headless backend alone: this
// program links no SDL, so a call into SDL from the game's code fails to
// link here.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/TempDir.h"
#include "tasks/MathManager.h"
#include "ui/UIManager.h"

namespace krugl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(HeadlessStage, ANewPlayerWinsTheFirstStageOnTheCoreAlone) {
    TempDir dir;
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;
    HeadlessAds ads;
    std::string error;
    std::unique_ptr<Game> game =
        Game::Boot(dir.File("data"), 7, false, {&log, &clock, &audio, &vibration, &url, &ads}, &error);
    ASSERT_TRUE(game) << error;
    Scene& scene = *game->CurrentScene();
    const UIManager& ui = *scene.Find<UIManager>();
    const GameSettings& settings = *scene.Find<GameSettings>();
    const Hit& hit = *scene.Find<Hit>();
    MathManager& math = *scene.Find<MathManager>();
    int frames = 0;
    for (; frames < 60 * 120 && !ui.endWindow; ++frames) {
        if (hit.canHit) math.InstantTestAnswer();
        // The story's monologues and the name window, closed as a player would.
        if (settings.gameSessionPaused) {
            scene.PressAction("GameEvents.PlayerMonologueBtn");
            scene.PressAction("UIManager.ShowOrCloseChangeNameAndSex");
        }
        clock.AdvanceSeconds(kFrame);
        game->Frame(kFrame);
    }
    ASSERT_TRUE(ui.endWindow) << "after " << frames << " frames";
    EXPECT_EQ(game->CurrentScene()->FindObject("EndTitle")->text->text, "Победа!");
    EXPECT_TRUE(game->files().Exists("Game.dat"));
}

}  // namespace
}  // namespace krugl
