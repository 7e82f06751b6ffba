// The real game killed at random moments while it plays, saves and writes
// its stage results: what it confirmed as saved is never lost.
#include <unistd.h>

#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

namespace {

struct Progress {
    long croogls = 0;
    long passes = 0;  // stage 0 won, in all
};

Progress Read(DriverSession& game) {
    Progress p;
    p.croogls = Number(game.Send("state"), "croogls");
    const long passes = Number(game.Send("prefs"), "pass_d_0_stage_001");
    p.passes = passes < 0 ? 0 : passes;
    return p;
}

void MarkStorySeen(DriverSession& game) {
    std::istringstream lines(kStorySeen);
    for (std::string line; std::getline(lines, line);) game.Send(line);
}

// From the menu a launch opens on, through the map, into stage 0.
void StartStage(DriverSession& game) {
    if (Shows(game.Send("state"), "\"gameSessionStarted\":true")) return;
    game.Send("press UIManager.ShowOrCloseCampain");
    game.Send("press LvlSelect.SelectLvl(0)");
    game.Send("wait 1");
}

// Each chain of launches has its own folder, so that chains run side by
// side; 4 × 50 kills in all.
class KillTest : public ::testing::TestWithParam<int> {};

TEST_P(KillTest, ProgressNeverFallsBelowTheLastConfirmedSave) {
    constexpr int kKills = 50;
    TempDir dir;
    std::mt19937 random{unsigned(GetParam())};
    std::uniform_int_distribution<useconds_t> delay(0, 400'000);
    std::uniform_int_distribution<int> answersBeforeConfirm(0, 12);
    const std::string stage = "wait 5\n" + Repeat("answer right\nwait 1\n", 18) + "wait 15\n";
    Progress confirmed;
    for (int kill = 0; kill < kKills; ++kill) {
        DriverSession game(dir.Path());
        if (kill == 0) MarkStorySeen(game);
        const Progress found = Read(game);
        ASSERT_GE(found.croogls, confirmed.croogls) << "kill " << kill;
        ASSERT_GE(found.passes, confirmed.passes) << "kill " << kill;

        StartStage(game);
        game.Send("wait 5");
        for (int i = answersBeforeConfirm(random); i > 0; --i) {
            game.Send("answer right");
            game.Send("wait 1");
        }
        ASSERT_EQ(game.Send("background"), "ok");
        confirmed = Read(game);
        game.SendOnly(stage + "press InterstitialAdMob.ShowInterstititalAd(0)\n" + stage);
        usleep(delay(random));
        game.Kill();
    }
    // The kills did not all fall before anything was earned.
    EXPECT_GT(confirmed.croogls, 0);
    EXPECT_GT(confirmed.passes, 0);
}

INSTANTIATE_TEST_SUITE_P(Chains, KillTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
