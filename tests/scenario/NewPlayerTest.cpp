#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

// What a new player tripped over in the first battles.
namespace {

// Seed 1 draws the first monster's name from the eighth first half, whose
// old word was an insult.
TEST(NewPlayer, TheFirstMonsterOfSeedOneHasAKindName) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), "frames 1\nlook MobNameText\n", "--seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(Shows(Looks(run).at(0), "\"text\":\"Пёстроплюй\"")) << Looks(run).at(0);
}

const std::string kCloseMonologue = "press GameEvents.PlayerMonologueBtn\n";
const std::string kNextKill = "wait 4\n" + Repeat("answer right\nwait 1.2\n", 4) + "wait 2\n";
// The first launch to the name window that the second kill's monologue
// opens.
const std::string kToTheNameWindow =
    "wait 2\n" + kCloseMonologue + kNextKill + kCloseMonologue + kNextKill + kCloseMonologue + "wait 1\n";

// The big "Готово" keeps what was typed: a name is taken and the window
// closes; a name too short is told and the window stays for it.
TEST(NewPlayer, DoneKeepsTheTypedName) {
    const struct {
        const char* typed;
        const char* window;
        const char* stored;  // the PlayerName key as the store lists it, or nothing
        bool warned;
    } cases[] = {
        {"Маша", "", "\"PlayerName\":\"Маша\"", false},
        {"Я", "NameAndSexWindow", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir dir;
        const DriverRun run = RunDriver(dir.Path(), kToTheNameWindow + "state\ntext " + c.typed +
                                                        "\ntap NameDoneButton\nframes 2\nstate\nprefs\nlook "
                                                        "WrongNameText\n");
        ASSERT_EQ(run.exitCode, 0) << run.lines.back();
        const std::vector<std::string> states = States(run);
        ASSERT_EQ(states.size(), 2u);
        ASSERT_TRUE(Shows(states[0], "\"window\":\"NameAndSexWindow\"")) << states[0];
        EXPECT_TRUE(Shows(states[1], "\"window\":\"" + std::string(c.window) + "\"")) << states[1];
        const std::string& prefs = run.lines[run.lines.size() - 2];
        if (*c.stored) EXPECT_TRUE(Shows(prefs, c.stored)) << prefs;
        else EXPECT_FALSE(Shows(prefs, "PlayerName")) << prefs;
        EXPECT_TRUE(Shows(Looks(run).at(0), c.warned ? "\"shown\":true" : "\"shown\":false")) << Looks(run).at(0);
    }
}

// The driver's answer to `look`: whether the object is shown.
bool Shown(DriverSession& game, const std::string& object) {
    return Shows(game.Send("look " + object), "\"shown\":true");
}

void SkipTheStory(DriverSession& game) {
    for (const char* command : {"frames 1", "setpref AllMonologuesDone int 1", "setpref PlayerLateMonologue_0 int 1",
                                "setpref PlayerLateMonologue_1 int 1", "setpref PlayerMonologue_2 int 2",
                                "setpref CrooglsAndLgoorkSpeach int 1"})
        ASSERT_EQ(game.Send(command), "ok");
}

// Stage 0's three monsters slain one answer after another, as long as it
// takes.
void SlayStageZero(DriverSession& game) {
    for (int move = 0; move < 200 && Number(game.Send("state"), "mobsSlayed") < 3; ++move) {
        game.Send("answer right");
        game.Send("wait 0.5");
    }
}

// Enter pressed for the last task just as the end window opens does not
// press "Дальше"; once the window has been shown, Enter does.
TEST(NewPlayer, EnterForTheLastTaskDoesNotPressTheWindowThatOpensUnderIt) {
    TempDir dir;
    DriverSession game(dir.Path());
    SkipTheStory(game);
    SlayStageZero(game);
    int frames = 0;
    while (frames < 60 * 30 && !Shown(game, "EndWindow")) {
        ASSERT_EQ(game.Send("frames 1"), "ok");
        ++frames;
    }
    ASSERT_TRUE(Shown(game, "EndWindow"));
    ASSERT_TRUE(Shows(game.Send("look NextButton"), "\"pressable\":true"));
    ASSERT_EQ(game.Send("key Return"), "ok");
    std::string state = game.Send("state");
    EXPECT_EQ(Number(state, "stageNumber"), 0) << state;
    ASSERT_EQ(game.Send("frames 1"), "ok");
    ASSERT_EQ(game.Send("key Return"), "ok");
    ASSERT_EQ(game.Send("wait 1"), "ok");
    state = game.Send("state");
    EXPECT_EQ(Number(state, "stageNumber"), 1) << state;
}

// The pad rests while no monster stands before the player, and says so in
// the empty answer box: on the way to the monster and, at the end, to the
// portal; at the monster it is the pad again.
TEST(NewPlayer, ThePadShowsItRestsWhileNoMonsterIsEngaged) {
    TempDir dir;
    DriverSession game(dir.Path());
    SkipTheStory(game);
    ASSERT_EQ(game.Send("wait 1"), "ok");
    const std::string walking = game.Send("look PadRestHint");
    ASSERT_EQ(game.Send("wait 4"), "ok");
    const std::string engaged = game.Send("look PadRestHint");
    ASSERT_EQ(game.Send("type 12"), "ok");
    const std::string typedWhileEngaged = game.Send("look PadRestHint");
    SlayStageZero(game);
    const std::string toThePortal = game.Send("look PadRestHint");

    EXPECT_TRUE(Shows(walking, "\"shown\":true,\"text\":\"Передышка: шагаем к монстру\"")) << walking;
    EXPECT_TRUE(Shows(engaged, "\"shown\":false")) << engaged;
    EXPECT_TRUE(Shows(typedWhileEngaged, "\"shown\":false")) << typedWhileEngaged;
    EXPECT_TRUE(Shows(toThePortal, "\"shown\":true,\"text\":\"Передышка: шагаем к порталу\"")) << toThePortal;
}

// Two monsters slain, then the third strikes until the last heart goes:
// the continue is offered, and no advert is to be had.
TEST(NewPlayer, EnterClosesTheNoticeOverTheContinueOffer) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDieWithAChance + "ads none\n" +
                                                    "tap ContinueAdButton\n"
                                                    "wait 0.5\n"
                                                    "look NoAdWindow\n"
                                                    "key Return\n"
                                                    "frames 2\n"
                                                    "look NoAdWindow\n"
                                                    "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> looks = Looks(run);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_TRUE(Shows(looks[0], "\"shown\":true")) << looks[0];
    EXPECT_TRUE(Shows(looks[1], "\"shown\":false")) << looks[1];
    EXPECT_TRUE(Shows(States(run).at(0), "\"window\":\"ContinueWindow\"")) << States(run).at(0);
}

struct Rgb {
    int r, g, b;
};

// A pixel of a picture in 32-bit XRGB.
Rgb PixelAt(const SDL_Surface* picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

// The map opened from the end window of a battle is a screen of its own:
// between it and the bottom bar lies its ground, not a strip of the pad.
TEST(NewPlayer, NoStripOfThePadShowsUnderTheMap) {
    TempDir dir;
    const std::string shot = dir.File("map.png");
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + "wait 3\n" + Repeat("answer right\nwait 1\n", 14) +
                                                    "wait 12\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "wait 1\n"
                                                    "state\n"
                                                    "screenshot " + shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    ASSERT_TRUE(Shows(States(run).at(0), "\"window\":\"CampaignWindow\"")) << States(run).at(0);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    const Rgb ground{98, 78, 156};
    for (int x : {30, 150, 270, 390, 510}) {
        const Rgb c = PixelAt(picture, x, 857);
        EXPECT_TRUE(std::abs(c.r - ground.r) <= 6 && std::abs(c.g - ground.g) <= 6 && std::abs(c.b - ground.b) <= 6)
            << "x " << x << ": " << c.r << "," << c.g << "," << c.b;
    }
    SDL_FreeSurface(picture);
}

}  // namespace
