/*
 * Drives the loaded game scene frame by frame and checks the answer countdown, the monster's
 * strike once it runs out, and the battle log. The tests set public fields directly, advance time
 * through the kit's scene runner, and compare the manager's numbers with the widgets that show
 * them. The fixture's members are initialised in declaration order, so the kit has to stay above
 * the scene, and the scene above the references looked up in it.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "engine/Scene.h"

using namespace krugl;

namespace {

struct GameManagerTest : ::testing::Test {
    BattleKit kit;
    Scene& scene = kit.LoadGame();
    GameManager& game = kit.Get<GameManager>();
    GameSettings& settings = kit.Get<GameSettings>();

    // The monster stands far off, so no arrival re-arms the timer.
    void KeepThePlayerWalking() {
        scene.FindObject("MobContainer")->transform.position.x = 1000;
        kit.Get<Monster>().newPos.x = 1000;
    }
    float Bar() const { return scene.FindObject("TimerFill")->fill->amount; }
    std::vector<std::string> ShownLines() const {
        std::vector<std::string> lines;
        // A destroyed line stays among the children until a later frame sweeps it out, so it is
        // skipped here along with the inactive ones.
        for (const SceneObject* line : scene.FindObject("BattleLog")->Children())
            if (!line->Destroyed() && line->active) lines.push_back(line->text->text);
        return lines;
    }
};

TEST_F(GameManagerTest, TheFirstLaunchArmsTheIntroTimer) {
    EXPECT_EQ(settings.maxTimeLeft, 30);
    EXPECT_EQ(game.timeLeft, 30);
    EXPECT_EQ(game.staticTimer, 30);
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(scene.time().targetFrameRate, 60);
    EXPECT_EQ(game.playerName, "Игрок");
}

TEST_F(GameManagerTest, TheTimerMovesInWholeSecondsAndDropsTheExcess) {
    kit.StorySeen();
    KeepThePlayerWalking();
    // 0.6 + 0.6 = 1.2 passes one second on the second frame: the timer loses 1 and the remaining
    // 0.2 is dropped, leaving gameTime at 0. The 2.5 frame likewise costs one second, not two.
    kit.scenes->Frame(0.6f);
    EXPECT_EQ(game.timeLeft, 30);
    kit.scenes->Frame(0.6f);
    EXPECT_EQ(game.timeLeft, 29);
    EXPECT_EQ(game.gameTime, 0);
    kit.scenes->Frame(2.5f);
    EXPECT_EQ(game.timeLeft, 28);
    EXPECT_EQ(game.gameTime, 0);
    EXPECT_FLOAT_EQ(Bar(), 28.0f / 30.0f);
}

TEST_F(GameManagerTest, TheMonsterStrikesOnTheFrameAfterTheCountPassesZero) {
    // 0.5 - 1 leaves -0.5, which the bar shows as empty. The frame that ticks below zero does not
    // strike yet; the next one does and re-arms the timer to 30.
    game.timeLeft = 0.5f;
    kit.scenes->Frame(1.0f);
    EXPECT_EQ(game.timeLeft, -0.5f);
    EXPECT_EQ(Bar(), 0.0f);
    settings.gameSessionPaused = true;  // the strike does not look at the pause
    kit.scenes->Frame(1.0f / 60);
    EXPECT_EQ(game.timeLeft, 30);
    EXPECT_EQ(Bar(), 1.0f);
}

TEST_F(GameManagerTest, NoTickWhilePausedOrBeforeTheSessionStarts) {
    settings.gameSessionPaused = true;
    // A hundred one-second frames would run the 30 seconds out several times over if a single tick
    // got through.
    for (int i = 0; i < 100; ++i) kit.scenes->Frame(1.0f);
    EXPECT_EQ(game.timeLeft, 30);
    settings.gameSessionPaused = false;
    settings.gameSessionStarted = false;
    for (int i = 0; i < 100; ++i) kit.scenes->Frame(1.0f);
    EXPECT_EQ(game.timeLeft, 30);
}

TEST_F(GameManagerTest, TheLogKeepsEighteenLinesNewestOnTop) {
    for (int i = 1; i <= 19; ++i) {
        game.chatTextType = i % 5;
        game.SendMessageToChat("line " + std::to_string(i));
    }
    ASSERT_EQ(game.messageList.size(), 18u);
    EXPECT_EQ(game.messageList.front().text, "line 2");
    EXPECT_EQ(game.messageList.back().text, "line 19");
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"line 19", "line 18", "line 17", "line 16", "line 15"}));
    // A frame of zero length removes the dropped line's object without moving the timer.
    kit.scenes->Frame(0);
    EXPECT_EQ(scene.FindObject("BattleLog")->Children().size(), 18u);
}

TEST_F(GameManagerTest, AnUnknownKindIsLoggedAndAddsNoLine) {
    game.chatTextType = 3;
    game.SendMessageToChat("Бах!");
    game.chatTextType = 5;
    game.SendMessageToChat("lost");
    EXPECT_TRUE(kit.log.Contains("Нет такого Баттл сообщения"));
    EXPECT_EQ(game.messageList.size(), 1u);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"Бах!"}));
}

TEST_F(GameManagerTest, EachKindHasItsOwnLook) {
    std::vector<Color> colours;
    for (int kind = 0; kind < GameManager::kMessageKinds; ++kind) {
        game.chatTextType = kind;
        game.SendMessageToChat("x");
        // newText is the line added last, so its colour belongs to the kind just sent.
        colours.push_back(game.newText->text->color);
    }
    for (std::size_t a = 0; a < colours.size(); ++a)
        for (std::size_t b = a + 1; b < colours.size(); ++b) EXPECT_NE(colours[a], colours[b]) << a << " " << b;
}

}  // namespace
