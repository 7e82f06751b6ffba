// What the screen showed as earned is still there after the game is
// killed: the loot once it is counted, and the rest of the record after
// a battle is left for the menu, the game went to the background or it
// was closed.
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// Right answers until the first kill's loot is in the counter.
const std::string kFirstLoot = kStorySeen + "wait 5\n" + Repeat("answer right\nwait 1\n", 3) + "wait 3\n";

TEST(EarnedKept, TheLootOfAKillSurvivesACrash) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kFirstLoot + "state\ncrash\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_GT(Number(states[0], "croogls"), 0) << states[0];
    EXPECT_EQ(Number(states[1], "croogls"), Number(states[0], "croogls")) << states[1];
}

// A wrong answer adds to the record's damage statistic, which no save
// point of the battle writes; each way out must keep it.
TEST(EarnedKept, LeavingABattleSavesWhatItAddedToTheRecord) {
    const struct {
        const char* way;
        std::string commands;
    } ways[] = {
        {"the menu", "press UIManager.ShowOrCloseCharacterWindow\npress UIManager.ShowOrCloseMenuWindow\nframes 1\ncrash\n"},
        {"the background", "background\ncrash\n"},
        {"a clean quit", "restart\n"},
    };
    for (const auto& w : ways) {
        TempDir dir;
        const DriverRun run = RunDriver(dir.Path(), kFirstLoot + "answer wrong\nwait 2\nstate\n" + w.commands + "state\n");
        ASSERT_EQ(run.exitCode, 0) << w.way << ": " << run.lines.back();
        const std::vector<std::string> states = States(run);
        ASSERT_EQ(states.size(), 2u) << w.way;
        EXPECT_GT(Number(states[0], "damageReceived"), 0) << w.way << states[0];
        EXPECT_EQ(Number(states[1], "damageReceived"), Number(states[0], "damageReceived")) << w.way << states[1];
    }
}

}  // namespace
