#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

// The battle log's lines that end in " пал", oldest first.
std::vector<std::string> SlainLines(const std::string& state) {
    std::vector<std::string> slain;
    const std::size_t log = state.find("\"battleLog\":[");
    std::size_t end = state.find(']', log);
    for (std::size_t at = state.find(" пал\"", log); at != std::string::npos && at < end;
         at = state.find(" пал\"", at + 1)) {
        const std::size_t start = state.rfind('"', at - 1);
        slain.insert(slain.begin(), state.substr(start + 1, at - start - 1));
    }
    return slain;
}

TEST(Battle, APerfectBotPlaysStageZeroToThePortal) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    // The stage ends after about 20 answers; once the end window
                                    // is up the pad cannot be reached.
                                    kStorySeen + "state\n" + Repeat("answer right\nwait 1\n", 18) +
                                        "wait 15\n"
                                        "state\n"
                                        "press InterstitialAdMob.ShowInterstititalAd(0)\n"
                                        "wait 5\n"
                                        "state\n"
                                        "restart\n"
                                        "state\n");
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 4u);
    const std::string& start = states[0];
    const std::string& end = states[1];
    const std::string& again = states[2];
    const std::string& saved = states[3];
    EXPECT_TRUE(Shows(end, "\"window\":\"EndWindow\"")) << end;
    EXPECT_TRUE(Shows(end, "\"mobClass\":10")) << end;
    EXPECT_TRUE(Shows(end, "Игрок наносит ")) << end;
    EXPECT_EQ(SlainLines(end).size(), 3u) << end;
    EXPECT_EQ(Number(end, "mobsSlayed"), 3) << end;  // the record's, first in the line
    // "Ещё раз" starts the stage again on the same record.
    EXPECT_TRUE(Shows(again, "\"window\":\"\"")) << again;
    EXPECT_TRUE(Shows(again, "\"canHit\":true")) << again;
    EXPECT_EQ(Number(again, "mobsSlayed"), 3) << again;
    // The record was saved on reaching the portal.
    EXPECT_EQ(Number(saved, "mobsSlayed"), 3) << saved;
    const long gained = Number(saved, "croogls") - Number(start, "croogls");
    EXPECT_GE(gained, 9) << saved;  // three deaths of at least three one-croogl balls
    // A perfect score adds its star bonus on top of the balls picked up.
    const long picked = Number(saved, "crooglsReceived") - Number(start, "crooglsReceived");
    EXPECT_GT(Number(end, "starBonus"), 0) << end;
    EXPECT_EQ(picked + Number(end, "starBonus"), gained) << saved;
    EXPECT_EQ(Number(saved, "hearts"), 3) << saved;
}

// Answers wrong until the last heart goes (the 13th strike with this seed),
// then goes through the first death's scene, one replica at a time.
const std::string kDie = kStorySeen + "wait 4\n" + Repeat("answer wrong\nwait 1\n", 13) +
                         "wait 3\n"
                         "key Return\nwait 0.5\n"
                         "key Return\nwait 0.5\n"
                         "key Return\nwait 0.5\n"
                         "key Return\nwait 0.5\n"
                         "key Return\n"
                         "wait 1\n";

TEST(Battle, AWrongBotLosesItsHeartsDiesAndCarriesTheDebuff) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDie + "state\nprefs\n");
    ASSERT_EQ(run.exitCode, 0);
    const std::string& state = run.lines[run.lines.size() - 2];
    const std::string& prefs = run.lines.back();
    EXPECT_TRUE(Shows(state, "Вы погибли :(")) << state;
    EXPECT_TRUE(Shows(state, "Эссенция жизни потеряна!")) << state;
    EXPECT_TRUE(Shows(state, "\"window\":\"EndWindow\"")) << state;
    EXPECT_TRUE(Shows(state, "\"debaf\":0.95")) << state;
    EXPECT_TRUE(Shows(state, "\"hearts\":3")) << state;
    EXPECT_TRUE(Shows(state, "\"heartsTimerActive\":true")) << state;
    EXPECT_TRUE(Shows(prefs, "\"Debaf Applied\":1")) << prefs;
    EXPECT_TRUE(Shows(prefs, "\"PlayerDeathsCount\":1")) << prefs;
    EXPECT_TRUE(Shows(prefs, "\"DidTimerEnded\":\"no\"")) << prefs;
}

// At level 1 the debuff lasts five minutes of wall-clock time.
TEST(Battle, TheDebuffLiftsAfterItsTimeAcrossRestartsButNotBySettingTheClockBack) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kDie +
                                                    "clock +250\nframes 2\nstate\n"
                                                    "clock -3600\nframes 2\nstate\n"
                                                    "restart\nframes 2\nstate\n"
                                                    "clock +3660\nrestart\nframes 2\nstate\nprefs\n");
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(Shows(states[0], "\"debaf\":0.95")) << "before its time: " << states[0];
    EXPECT_TRUE(Shows(states[1], "\"debaf\":0.95")) << "clock set back: " << states[1];
    EXPECT_TRUE(Shows(states[2], "\"debaf\":0.95")) << "after a restart: " << states[2];
    EXPECT_TRUE(Shows(states[3], "\"debaf\":1")) << "past its time: " << states[3];
    EXPECT_TRUE(Shows(run.lines.back(), "\"DidTimerEnded\":\"yes\"")) << run.lines.back();
}

}  // namespace
