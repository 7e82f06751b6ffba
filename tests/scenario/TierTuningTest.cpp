#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// A later launch with block 0 of Zelenera easy active, from the menu to the
// map's rewards, where tier 0's row stands in the block's place; `tuning`
// up-steps of tier 0, then stage 0 played to its end with right answers,
// the state taken after each.
std::string Script(int tuning) {
    return kStorySeen +
           "setpref world_0_diff_0_block_0 int 1\n"
           "restart\n"
           "frames 2\n"
           "press UIManager.ShowOrCloseCampain\n"
           "frames 1\n"
           "press CampainBlocks.CampainBlocksBundle\n"
           "frames 2\n" +
           Repeat("press CampainNumbers.BtnTierStageMathNmbUp(0)\n", tuning) +
           "frames 1\n"
           "look TierRow0_0_Text\n"
           "look TierRow0_0_Up\n"
           "look TierRow0_0_Down\n"
           "prefs\n"
           "press CampainBlocks.HideAllBlocks\n"
           "frames 1\n"
           "press LvlSelect.SelectLvl(0)\n"
           "wait 3\n" +
           Repeat("state\nanswer right\nwait 1\n", 16) + "wait 4\nstate\n";
}

std::string TextOf(const std::string& line, const std::string& name) {
    const std::string head = "\"" + name + "\":\"";
    const std::size_t at = line.find(head);
    if (at == std::string::npos) return "";
    const std::size_t from = at + head.size();
    return line.substr(from, line.find('"', from) - from);
}

// A slain monster: its hit points and type, and the croogls each of its
// balls brought.
struct Kill {
    long hp;
    std::string type;
    long perBall;
};

// What a stage's play showed: the numbers of its tasks, the first
// monster and each kill.
struct Play {
    std::set<int> numbers;
    long firstMonsterHp = -1;
    std::string firstMonster;
    std::vector<Kill> kills;
};

Play PlayOf(const DriverRun& run) {
    Play play;
    std::string before;  // the state a second earlier
    long crooglsBefore = 0;
    auto settle = [&](const std::string& state) {
        const long croogls = Number(state, "sessionCrooglsRecieved");
        play.kills.back().perBall = (croogls - crooglsBefore) / Number(state, "expBallNumber");
        crooglsBefore = croogls;
    };
    for (const std::string& state : States(run)) {
        std::istringstream task(TextOf(state, "task"));
        for (std::string word; task >> word;)
            if (std::isdigit(static_cast<unsigned char>(word[0]))) play.numbers.insert(std::stoi(word));
        if (play.firstMonsterHp < 0) {
            play.firstMonsterHp = Number(state, "mobMaxHP");
            play.firstMonster = TextOf(state, "fullName");
        }
        // A kill's balls are all picked up before the next monster falls.
        if (!before.empty() && Number(state, "mobsSlayed") != Number(before, "mobsSlayed")) {
            if (!play.kills.empty()) settle(before);
            play.kills.push_back({Number(before, "mobMaxHP"), TextOf(before, "type"), 0});
        }
        before = state;
    }
    if (!play.kills.empty()) settle(before);
    return play;
}

// What a ball may bring from a new player's monster (level 1, luck 1), by
// its hit points and type, at a tier factor.
std::set<long> BallValues(const Kill& kill, float factor) {
    const int base = kill.hp <= 15 ? 1 : kill.hp <= 30 ? 2 : 3;
    const float typeCoef = kill.type == "Ужасный" ? 1.25f : kill.type == "Опытный" ? 1.5f : 1.0f;
    std::set<long> values;
    for (int coef = base; coef <= base + 2; ++coef) values.insert(std::lround(std::nearbyint(float(coef) * typeCoef * 1.01f * factor)));
    return values;
}

// Three steps of tier 0 on Zelenera easy, taken on the map's tier row: the
// tasks of stage 0 reach 8, and the monsters and their croogls pay 1.3, as
// the same play with the same seed and no tuning shows.
TEST(TierTuning, ThreeStepsOfTierZeroRaiseTheTasksToEightAndPayOnePointThree) {
    TempDir plainDir, tunedDir;
    const DriverRun plain = RunDriver(plainDir.Path(), Script(0));
    const DriverRun tuned = RunDriver(tunedDir.Path(), Script(3));
    ASSERT_EQ(plain.exitCode, 0) << plain.lines.back();
    ASSERT_EQ(tuned.exitCode, 0) << tuned.lines.back();

    const std::vector<std::string> plainRow = Looks(plain), tunedRow = Looks(tuned);
    ASSERT_EQ(tunedRow.size(), 3u);
    EXPECT_TRUE(Shows(plainRow[0], "\"text\":\"до 5 · ×1\"")) << plainRow[0];
    EXPECT_TRUE(Shows(tunedRow[0], "\"text\":\"до 8 · ×1,3\"")) << tunedRow[0];
    EXPECT_TRUE(Shows(tunedRow[1], "\"pressable\":false")) << tunedRow[1];
    EXPECT_TRUE(Shows(tunedRow[2], "\"pressable\":true")) << tunedRow[2];
    const std::string prefs = tuned.LineWith("\"tier_0_world_0_dif_0\"");
    EXPECT_TRUE(Shows(prefs, "\"tier_0_world_0_dif_0\":3")) << prefs;
    EXPECT_TRUE(Shows(prefs, "\"nmbBuff_tier_0_world_0_dif_0\":1.3")) << prefs;

    const Play before = PlayOf(plain), after = PlayOf(tuned);
    ASSERT_FALSE(before.numbers.empty());
    ASSERT_FALSE(after.numbers.empty());
    EXPECT_EQ(*before.numbers.rbegin(), 5);
    EXPECT_EQ(*after.numbers.begin(), 1);
    EXPECT_EQ(*after.numbers.rbegin(), 8);

    // The first monster is rolled from the same draw in both plays.
    ASSERT_EQ(after.firstMonster, before.firstMonster);
    EXPECT_GE(after.firstMonsterHp, std::lround(1.3 * (before.firstMonsterHp - 0.5))) << before.firstMonsterHp;
    EXPECT_LE(after.firstMonsterHp, std::lround(1.3 * (before.firstMonsterHp + 0.5))) << before.firstMonsterHp;

    // Each ball brings what 1.3 makes of its monster's croogls, and some
    // brought what no untuned kill can.
    ASSERT_EQ(after.kills.size(), 3u);
    for (const Kill& kill : before.kills) EXPECT_TRUE(BallValues(kill, 1).contains(kill.perBall)) << kill.perBall;
    int outOfReach = 0;
    for (const Kill& kill : after.kills) {
        EXPECT_TRUE(BallValues(kill, 1.3f).contains(kill.perBall)) << kill.hp << " " << kill.type << " " << kill.perBall;
        outOfReach += !BallValues(kill, 1).contains(kill.perBall);
    }
    EXPECT_GT(outOfReach, 0);
}

}  // namespace
