#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "state/SaveFormat.h"
#include "support/TempDir.h"

namespace {

// The continue offer after a second death, answered by a practice round
// in place of an advert.
const std::string kRoundForTheContinue = kDieWithAChance + "tap ContinueAdButton\nframes 2\nlook PracticeRound\n";

// Right answers through the round's own pad: taps, keys and presses.
const std::string kPlayTheRound =
    "answer right mouse\nframes 1\nanswer wrong keys\nframes 1\nanswer right keys\nframes 1\n"
    "answer right\nanswer right\nlook PracticeProgressText\nanswer right\nwait 2\n";

// A perfect stage 0 from the map, the end window standing.
const std::string kPlayStageZero = "press UIManager.ShowOrCloseCampain\npress LvlSelect.SelectLvl(0)\nwait 6\n" +
                                   Repeat("answer right\nwait 1\n", 18) + "wait 15\n";

std::vector<std::string> EventLines(const DriverRun& run) {
    std::vector<std::string> events;
    for (const std::string& line : run.lines)
        if (line.rfind("[", 0) == 0) events.push_back(line);
    return events;
}

TEST(PracticeRound, PlayedToItsEndContinuesTheBattle) {
    TempDir dir;
    const DriverRun run =
        RunDriver(dir.Path(), kRoundForTheContinue + kPlayTheRound + "look PracticeRound\nstate\nevents\n",
                  "--practice-ads");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> round = Looks(run, "PracticeRound");
    ASSERT_EQ(round.size(), 2u);
    EXPECT_TRUE(Shows(round[0], "\"shown\":true")) << round[0];
    EXPECT_TRUE(Shows(round[1], "\"shown\":false")) << round[1];
    // A wrong answer keeps its task: four right answers count four.
    EXPECT_TRUE(run.Has("\"text\":\"4 из 5\"")) << run.LineWith("PracticeProgressText");
    const std::string after = States(run).back();
    EXPECT_TRUE(Shows(after, "\"window\":\"\"")) << after;
    EXPECT_TRUE(Shows(after, "\"dead\":false")) << after;
    EXPECT_EQ(EventLines(run).back(), "[{\"name\":\"ads_continue_lvl\",\"parameters\":{}}]");
}

TEST(PracticeRound, ClosedEarlyGivesNoRewardAndTheOfferStays) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(),
                                    kRoundForTheContinue + "answer right\nanswer right\nframes 1\nkey Escape\nframes 2\n"
                                                           "look PracticeRound\nstate\nevents\n",
                                    "--practice-ads");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(Shows(Looks(run, "PracticeRound").back(), "\"shown\":false"));
    const std::string after = States(run).back();
    EXPECT_TRUE(Shows(after, "\"window\":\"ContinueWindow\"")) << after;
    EXPECT_TRUE(Shows(after, "\"dead\":true")) << after;
    EXPECT_EQ(EventLines(run).back(), "[]");
}

// A record of a player who reached `latestStage`, maybe a donator, on a
// data folder whose story is seen.
void PlayerOf(const TempDir& dir, int latestStage, int donator) {
    ASSERT_EQ(RunDriver(dir.Path(), kStorySeen + "quit\n").exitCode, 0);
    const std::string path = dir.Path() + "/data/Game.dat";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    krugl::DecodeResult decoded = krugl::DecodeData(bytes, krugl::Data{});
    ASSERT_TRUE(decoded.complete()) << decoded.error;
    decoded.data.latestStage = latestStage;
    decoded.data.donator = donator;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << krugl::EncodeData(decoded.data);
}

struct InterstitialCase {
    const char* name;
    int latestStage, donator;
    const char* ads;  // what the interstitials do
    int interstitials;  // "ads_interstitial" events
};

class Interstitials : public testing::TestWithParam<InterstitialCase> {};

// Two taps on "Дальше", in one frame and in the next, add one stage, with
// or without an interstitial before it, also one that cannot be shown.
TEST_P(Interstitials, ADoubleTapOnNextAddsOneStage) {
    const InterstitialCase& c = GetParam();
    TempDir dir;
    PlayerOf(dir, c.latestStage, c.donator);
    const DriverRun run = RunDriver(dir.Path(), std::string("ads interstitial ") + c.ads + "\n" + kPlayStageZero +
                                                    "state\nframes 1\n"
                                                    "tap NextButton\ntap NextButton\nframes 1\n"
                                                    "tap NextButton\nwait 2\nstate\nevents\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 2u);
    ASSERT_TRUE(Shows(states[0], "\"window\":\"EndWindow\"")) << states[0];
    EXPECT_EQ(Number(states[1], "stageNumber"), 1) << states[1];
    EXPECT_TRUE(Shows(states[1], "\"window\":\"\"")) << states[1];
    const std::string events = EventLines(run).back();
    int shown = 0;
    for (std::size_t at = events.find("ads_interstitial"); at != std::string::npos;
         at = events.find("ads_interstitial", at + 1))
        ++shown;
    EXPECT_EQ(shown, c.interstitials) << events;
}

INSTANTIATE_TEST_SUITE_P(
    FromStageFive, Interstitials,
    testing::Values(InterstitialCase{"StageFive", 5, 0, "on", 1}, InterstitialCase{"StageFour", 4, 0, "on", 0},
                    InterstitialCase{"Donator", 5, 1, "on", 0}, InterstitialCase{"NoneLoaded", 5, 0, "off", 0},
                    InterstitialCase{"CannotBeShown", 5, 0, "broken", 0}),
    [](const testing::TestParamInfo<InterstitialCase>& info) { return info.param.name; });

}  // namespace
