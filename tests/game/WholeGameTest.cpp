// The whole game, run on the core and the headless backend alone: this
// program links no SDL, so a call into SDL from the game's code fails to
// link here.
//
// Every object the game looks up by name is one its builders made: a stage
// won, two deaths (the first one's scene, then the chance to go on), the
// end window and every window of the table, in a first launch and in the
// menu-only start of a later one. The shared test main fails a test on
// any miss; here each step says which part of the play missed.
#include <memory>
#include <string>
#include <vector>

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
#include "state/PrefKeys.h"
#include "support/LookupMisses.h"
#include "support/TempDir.h"
#include "tasks/MathManager.h"
#include "ui/UIManager.h"
#include "ui/screens/BattleWindows.h"

namespace krugl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMostFrames = 60 * 60 * 12;

// The window table's buttons, each pressed to open its window and again
// to close it.
constexpr const char* kWindowActions[] = {
    "UIManager.ShowOrCloseCharacterWindow", "UIManager.ShowOrCloseInventory",
    "UIManager.ShowOrCloseScrollWindow",    "UIManager.ShowOrCloseOptions",
    "UIManager.ShowOrCloseCampain",         "UIManager.ShowOrCloseShop",
    "UIManager.ShowOrCloseWorldSelection",  "UIManager.ShowOrCloseBonusPurchase",
    "UIManager.ShowOrCloseChangeNameAndSex", "UIManager.ShowOrCloseMenuWindow",
};

struct SceneLookupTest : ::testing::Test {
    TempDir dir;
    Log log;
    ManualClock clock;
    HeadlessAudio audio;
    RecordingVibration vibration;
    RecordingUrlOpener url;
    HeadlessAds ads;
    std::unique_ptr<Game> game;
    bool continueOffered = false;

    void Boot() {
        game.reset();
        std::string error;
        game = Game::Boot(dir.File("data"), 7, false, {&log, &clock, &audio, &vibration, &url, &ads}, &error);
        ASSERT_TRUE(game) << error;
        Frames(2);
    }
    Scene& Current() { return *game->CurrentScene(); }
    UIManager& Ui() { return *Current().Find<UIManager>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(kFrame);
            game->Frame(kFrame);
        }
    }
    // Plays until the end window shows, answering right `right` times, then
    // wrong; the
    // story's words, the name window and the first death's replicas are
    // closed as a player would.
    void PlayToTheEnd(int right) {
        for (int frame = 0; frame < kMostFrames && !Ui().endWindow; ++frame) {
            Scene& scene = Current();
            const Hit& hit = *scene.Find<Hit>();
            MathManager& math = *scene.Find<MathManager>();
            if (hit.canHit && frame % 20 == 0) {
                if (right-- > 0) math.InstantTestAnswer();
                else Answer(scene, math.correctAnswer + 1);
            }
            if (scene.Find<GameSettings>()->gameSessionPaused) {
                scene.PressAction("GameEvents.PlayerMonologueBtn");
                scene.PressAction("UIManager.ShowOrCloseChangeNameAndSex");
            }
            if (frame % 30 == 0) scene.KeyDown("Return");
            if (Ui().windowActive[UIManager::kContinueChance]) {
                continueOffered = true;
                scene.PressAction("UIManager.CloseContinueChance");
            }
            Frames(1);
        }
        ASSERT_TRUE(Ui().endWindow);
    }
    static void Answer(Scene& scene, long long number) {
        scene.PressAction("MathManager.ClearAnswer");
        for (char digit : std::to_string(number))
            scene.PressAction("MathManager.EnterNumber(" + std::string(1, digit) + ")");
        scene.PressAction("MathManager.CheckAnswer");
    }
    // From the menu, as the bottom bar and the menu's buttons lead.
    void OpenEveryWindow() {
        if (!Ui().windowActive[UIManager::kMenu]) Current().PressAction("UIManager.ShowOrCloseMenuWindow");
        Frames(2);
        ASSERT_TRUE(Ui().windowActive[UIManager::kMenu]);
        for (const char* action : kWindowActions) {
            for (int press = 0; press < 2; ++press) {
                Current().PressAction(action);
                Frames(2);
            }
        }
        for (const char* action : {"UIManager.ShowMapWorld(1)", "UIManager.ChooseWorld(0)"}) {
            Current().PressAction(action);
            Frames(2);
        }
    }
    // A stage of the map, loaded and started.
    void StartStage(int stage) {
        Ui().ShowOrCloseCampain();
        Frames(2);
        ASSERT_TRUE(Current().PressAction("LvlSelect.SelectLvl(" + std::to_string(stage) + ")"));
        Frames(240);
    }
};

TEST_F(SceneLookupTest, ANewPlayerWinsTheFirstStageOnTheCoreAlone) {
    Boot();
    PlayToTheEnd(1000);
    EXPECT_EQ(Current().FindObject(kEndTitle)->text->text, "Победа!");
    EXPECT_TRUE(game->files().Exists("Game.dat"));
}

TEST_F(SceneLookupTest, EveryLookupOfAPlayFindsItsObject) {
    Boot();
    PlayToTheEnd(1000);
    EXPECT_EQ(TakeLookupMisses(), std::vector<std::string>{}) << "a won stage";
    OpenEveryWindow();
    EXPECT_EQ(TakeLookupMisses(), std::vector<std::string>{}) << "the window table";
    // The second death, with monsters slain first, is offered to go on.
    for (int death = 0; death < 2; ++death) {
        StartStage(death);
        PlayToTheEnd(death == 0 ? 0 : 6);
        EXPECT_EQ(TakeLookupMisses(), std::vector<std::string>{}) << "death " << death + 1;
    }
    EXPECT_EQ(Read(*game->services().prefs, keys::PlayerDeathsCount), 2);
    EXPECT_TRUE(continueOffered);
    Boot();
    EXPECT_EQ(TakeLookupMisses(), std::vector<std::string>{}) << "a later launch";
    EXPECT_TRUE(Ui().windowActive[UIManager::kMenu]);
    OpenEveryWindow();
    EXPECT_EQ(TakeLookupMisses(), std::vector<std::string>{}) << "the window table of a later launch";
}

}  // namespace
}  // namespace krugl
