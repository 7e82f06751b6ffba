/*
 * Checks that hit points left over from a death and impossible stored preferences turn into sane
 * figures once the game loads them. The first test follows one data folder through a death, a
 * restart, a crash and a new driver run, comparing the printed state with the save file decoded
 * from disk. The second plants its values with `setpref`, restarts so that they are read as at a
 * launch, then plays a stage to its end window.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "state/SaveFormat.h"
#include "support/TempDir.h"

namespace {

// The record in the data folder, as the next start will load it.
krugl::Data Saved(const TempDir& dir) {
    // Opened as binary so that no byte is translated before decoding. A file that can't be opened
    // gives the decoder an empty string. An incomplete decode fails the test but still returns the
    // data, so the caller's own checks run too.
    std::ifstream in(dir.Path() + "/data/Game.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const krugl::DecodeResult decoded = krugl::DecodeData(bytes, krugl::Data{});
    EXPECT_TRUE(decoded.complete()) << decoded.error;
    return decoded.data;
}

long Hp(const std::string& state) { return Number(state, "playerCurrentHP"); }
long MaxHp(const std::string& state) { return Number(state, "playerMaxHP"); }

// The 13th wrong answer takes the last heart (seed 7); the game is quit
// while the player lies dead, before any window, and the launch after is
// killed on the menu.
TEST(TrustedValues, QuittingWhileDeadBringsNoHitPointsAboveTheMaximumToTheNextStage) {
    TempDir dir;
    // Gives three states: dead in the battle, on the menu after the restart, and on the menu after
    // the crash. Nothing waits between the last answer and the restart, since a pause could let a
    // window open over the dead player.
    const DriverRun died = RunDriver(dir.Path(), kStorySeen + "wait 4\n" + Repeat("answer wrong\nwait 1\n", 13) +
                                                     "state\nrestart\nstate\ncrash\nstate\n");
    ASSERT_EQ(died.exitCode, 0);
    const std::vector<std::string> states = States(died);
    ASSERT_EQ(states.size(), 3u);
    ASSERT_TRUE(Shows(states[0], "\"dead\":true")) << states[0];
    // 18 * 0.95 is 17.1, and both the maximum and the current hit points are expected as 17.
    for (const std::string& menu : {states[1], states[2]}) {
        EXPECT_EQ(MaxHp(menu), 17) << "18 lowered by the first debuff, 0.95: " << menu;
        EXPECT_EQ(Hp(menu), 17) << menu;
    }
    // Compared exactly as a float: the file must hold a whole 17, not 17.1 and not the undebuffed
    // 18.
    EXPECT_EQ(Saved(dir).remainingHP, 17.0f);

    // A separate run on the same folder, so the stage starts from what was saved and not from
    // anything left in memory.
    const DriverRun next = RunDriver(dir.Path(),
                                     "press UIManager.ShowOrCloseCampain\n"
                                     "press LvlSelect.SelectLvl(0)\n"
                                     "wait 3\n"
                                     "state\n"
                                     "look HpText\n");
    ASSERT_EQ(next.exitCode, 0);
    const std::string stage = States(next).at(0);
    EXPECT_TRUE(Shows(stage, "\"debaf\":0.95")) << stage;
    EXPECT_EQ(Hp(stage), 17) << stage;
    EXPECT_EQ(MaxHp(stage), 17) << stage;
    EXPECT_TRUE(next.Has("\"text\":\"17 / 17\"")) << next.LineWith("HpText");
    EXPECT_EQ(Saved(dir).remainingHP, 17.0f);
}

// Values no play writes: potions stronger than any the shop sells, a
// negative tier factor, a one-letter name. The next start reads each as a
// sane value, and a won stage shows and pays as usual.
TEST(TrustedValues, ImpossibleStoredValuesLeaveTheScreenAndTheLootSane) {
    TempDir dir;
    // The restart must follow the `setpref` lines and precede the first `look`. 3e38 lies just
    // under the largest float, about 3.4e38, so multiplying it by as little as 1.2 would already
    // overflow to infinity.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "setpref baff_hp float 3e38\n"
                                                    "setpref baff_dmg float 3e38\n"
                                                    "setpref baff_speed float 3e38\n"
                                                    "setpref baff_croogls float 3e38\n"
                                                    "setpref nmbBuff_tier_0_world_0_dif_0 float -3\n"
                                                    "setpref PlayerName string Я\n"
                                                    "restart\n"
                                                    "look MenuNameText\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "press LvlSelect.SelectLvl(0)\n"
                                                    "wait 4\n"
                                                    "state\n"
                                                    "look HpText\n" +
                                                    Repeat("answer right\nwait 1\n", 18) +
                                                    "wait 15\n"
                                                    "state\n"
                                                    "look CrooglText\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.Has("{\"name\":\"MenuNameText\",\"shown\":true,\"text\":\"Игрок\"}"))
        << run.LineWith("MenuNameText");
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    const std::string& fight = states[0];
    EXPECT_TRUE(run.Has("\"text\":\"18 / 18\"")) << run.LineWith("HpText");
    EXPECT_EQ(MaxHp(fight), 18) << fight;
    // Ceilings and not exact values, because the clock has been running since the battle began. A
    // potion applied at its stored strength would go far past either limit.
    EXPECT_LE(Number(fight, "timeLeft"), 31) << fight;
    EXPECT_LE(Number(fight, "playerDamage"), 10) << fight;

    const std::string& end = states[1];
    ASSERT_TRUE(Shows(end, "\"window\":\"EndWindow\"")) << end;
    const long croogls = Number(end, "croogls");
    const long picked = Number(end, "crooglsReceived");
    // The lower bound catches the tier factor of -3, which would turn the loot negative; the upper
    // one catches the croogl potion.
    EXPECT_GT(picked, 0) << end;
    EXPECT_LT(picked, 100) << end;  // three monsters of stage 0
    // Holds because this new player enters the stage with no croogls, so the total is just the
    // loot and the star bonus.
    EXPECT_EQ(croogls, picked + Number(end, "starBonus")) << end;
    // The quotes around the number make the whole text match, so 12 would not be found in 120.
    EXPECT_TRUE(run.Has("\"text\":\"" + std::to_string(croogls) + "\"")) << run.LineWith("CrooglText");
}

}  // namespace
