/*
 * Plays a new game from its first launch to stage 2 with one input device only, to show that
 * neither the mouse nor the keyboard is needed for the other's sake. PlayToStageTwo repeats Move,
 * which asks what is on the screen and makes one fitting input, until the state reports stage 2.
 * It then returns the stored preferences, where the tests look for traces of the way taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

namespace {

enum class Hand { Mouse, Keyboard };

std::string Field(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = json.find(key);
    if (at == std::string::npos) return {};
    // Reads up to the next quote, so it suits string values only; a number or an absent name gives
    // an empty string. In "window":"EndWindow" the key takes 10 characters and the next quote is
    // at 19, leaving 9.
    return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

// One move of a new player who looks at the screen and uses one hand
// only: taps on what is shown, or keys.
void Move(DriverSession& game, Hand hand) {
    const bool keys = hand == Hand::Keyboard;
    const std::string state = game.Send("state");
    const std::string window = Field(state, "window");
    if (Shows(game.Send("look PlayerMonologueButton"), "\"pressable\":true")) {
        game.Send(keys ? "key Return" : "tap PlayerMonologueButton");
    } else if (window == "NameAndSexWindow") {
        if (keys) {
            game.Send("text Маша");
            game.Send("key Return");  // the name
            game.Send("key Return");  // done
        } else {
            game.Send("tap SexHeButton");
            game.Send("tap NameDoneButton");
        }
    } else if (window == "EndWindow") {
        game.Send(keys ? "key Return" : "tap NextButton");
    } else if (Shows(state, "\"canHit\":true")) {
        game.Send(keys ? "answer right keys" : "answer right mouse");
    }
    // Time passes even when nothing could be pressed, so animations and waits go on between moves.
    game.Send("wait 0.5");
}

// From the first launch to the start of stage 2, with the whole story.
std::string PlayToStageTwo(const std::string& root, Hand hand) {
    DriverSession game(root);
    for (int move = 0; move < 300; ++move) {
        const std::string state = game.Send("state");
        if (state.empty()) return "the driver stopped";
        // The comma after the 2 keeps stage 20 from matching. If the stage is not reached, the
        // text returned lacks the expected keys, so the tests fail and print it.
        if (Shows(state, "\"gameSessionStarted\":true") && Shows(state, "\"stageNumber\":2,")) return game.Send("prefs");
        Move(game, hand);
    }
    return "stage 2 not reached: " + game.Send("state");
}

TEST(PlayByHand, ANewPlayerReachesStageTwoWithTheKeyboardAlone) {
    TempDir dir;
    const std::string prefs = PlayToStageTwo(dir.Path(), Hand::Keyboard);
    EXPECT_TRUE(Shows(prefs, "\"PlayerName\":\"Маша\"")) << prefs;
    EXPECT_TRUE(Shows(prefs, "\"PlayerMonologue_1\":1")) << prefs;
    EXPECT_TRUE(Shows(prefs, "\"pass_d_0_stage_002\":1")) << prefs;
}

TEST(PlayByHand, ANewPlayerReachesStageTwoWithTheMouseAlone) {
    TempDir dir;
    const std::string prefs = PlayToStageTwo(dir.Path(), Hand::Mouse);
    EXPECT_TRUE(Shows(prefs, "\"FirstNameChangeClose\":1")) << prefs;
    EXPECT_TRUE(Shows(prefs, "\"pass_d_0_stage_002\":1")) << prefs;
    EXPECT_FALSE(Shows(prefs, "PlayerName")) << "a name is typed, not clicked: " << prefs;
}

}  // namespace
