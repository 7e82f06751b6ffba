/*
 * Scenario tests of the prompt that asks the player for a review. A first run makes a save, which
 * is then decoded, set to stage 15 and written back, so that the next run meets the prompt as the
 * stage starts. That run plays a script of taps and waits, and its answers are sorted into looks,
 * states and lists of opened pages, which are checked by position. A command added to a script
 * therefore shifts the indices used below it.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "state/SaveFormat.h"
#include "support/TempDir.h"

namespace {

// Маша, who has reached stage 15 and never saw the prompt.
void MashaAtStageFifteen(const TempDir& dir) {
    // This run is there to have the game write a valid Game.dat, which the lines below change. The
    // ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_EQ(RunDriver(dir.Path(), kStorySeen + "setpref PlayerName string Маша\nquit\n").exitCode, 0);
    const std::string path = dir.Path() + "/data/Game.dat";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    krugl::DecodeResult decoded = krugl::DecodeData(bytes, krugl::Data{});
    // A save that decodes only in part must not be written back, or the tests would start from a
    // different record.
    ASSERT_TRUE(decoded.complete()) << decoded.error;
    decoded.data.latestStage = 15;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << krugl::EncodeData(decoded.data);
}

// Cutting the text at "player" first makes the search find the player's "x" and not one that
// stands earlier. A state without a player makes substr throw std::out_of_range.
long PlayerX(const std::string& state) { return Number(state.substr(state.find("\"player\":")), "x"); }

// The prompt as the stage starts, a yes, a review, the thanks, the store
// page, the pause screen and back to the battle; then a later stage
// starts without the prompt.
const std::string kYesAndAReview =
    "press UIManager.ShowOrCloseCampain\npress LvlSelect.SelectLvl(0)\nwait 2\n"
    "look ReviewGreeting\nstate\n"
    "tap ReviewStep0Button0\nframes 2\nlook ReviewSoThen\n"
    "tap ReviewStep1Button0\nframes 2\n"
    "tap ReviewStep2Button0\nframes 2\nstate\n"
    "wait 8.3\nurls\nwait 0.4\nurls\n"
    "wait 1\nlook PauseScreen\nstate\n"
    "tap PauseScreenButton\nwait 1\nstate\nwait 1\nstate\n"
    "restart\nframes 2\npress UIManager.ShowOrCloseCampain\npress LvlSelect.SelectLvl(0)\nwait 2\n"
    "look ReviewPrompt\nstate\nlog\n";

struct StoreCase {
    const char* name;
    const char* links;  // the data folder's links.txt, "" for none
    const char* opened;
};

// The parameter changes only the links file and what is expected of the store page; the script is
// the same in each case.
class ReviewPromptRun : public testing::TestWithParam<StoreCase> {};

TEST_P(ReviewPromptRun, AYesAndAReviewGiveTheirRewardsOnceAndTheBattleGoesOn) {
    const StoreCase& c = GetParam();
    TempDir dir;
    MashaAtStageFifteen(dir);
    // An empty text writes no file at all, which differs from writing an empty one.
    if (*c.links) std::ofstream(dir.Path() + "/data/links.txt") << c.links;
    const DriverRun run = RunDriver(dir.Path(), kYesAndAReview);
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();

    const std::vector<std::string> looks = Looks(run);
    // In script order: the greeting, the second step, the pause screen, and the prompt after the
    // restart. The count is asserted because the indices below rely on it.
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_TRUE(Shows(looks[0], "\"shown\":true,\"text\":\"- Привет Маша!\"")) << looks[0];
    EXPECT_TRUE(Shows(looks[1], "\"shown\":true,\"text\":\" - Так вот, Маша.\"")) << looks[1];
    EXPECT_TRUE(Shows(looks[2], "\"shown\":true")) << looks[2];
    EXPECT_TRUE(Shows(looks[3], "\"shown\":false")) << looks[3];

    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 6u);
    EXPECT_TRUE(Shows(states[0], "\"gameSessionPaused\":true")) << states[0];
    // Taken while the prompt is up and before the first tap, so the rewards can be measured as
    // differences.
    const long crystals = Number(states[0], "mana"), croogls = Number(states[0], "croogls");
    EXPECT_EQ(Number(states[1], "mana"), crystals + 50);
    EXPECT_EQ(Number(states[1], "croogls"), croogls + 1000);
    EXPECT_TRUE(Shows(states[2], "\"gameSessionPaused\":true")) << "the pause screen stands";
    EXPECT_TRUE(Shows(states[3], "\"gameSessionPaused\":false")) << states[3];
    EXPECT_GT(PlayerX(states[4]), PlayerX(states[3])) << "the player walks on";
    // The same sums a little later: the rewards were not given a second time when the battle went
    // on.
    EXPECT_EQ(Number(states[4], "mana"), crystals + 50);
    EXPECT_EQ(Number(states[4], "croogls"), croogls + 1000);
    // The restart has entered the same stage again, and an unpaused session shows that nothing
    // holds it up.
    EXPECT_TRUE(Shows(states[5], "\"gameSessionPaused\":false")) << "no prompt the second time";

    std::vector<std::string> urls;  // the first lists; the log's comes last
    for (const std::string& line : run.lines)
        if (line.rfind("[", 0) == 0 && urls.size() < 2) urls.push_back(line);
    ASSERT_EQ(urls.size(), 2u);
    // The script asks after 8.3 seconds and again 0.4 later, at 8.7, so the page must open between
    // the two.
    EXPECT_EQ(urls[0], "[]") << "not before 8.5 s";
    EXPECT_EQ(urls[1], c.opened);
    // Exactly one of two things happens: a page is opened, or a line with this word appears. With
    // "[]" expected the line must be there, otherwise it must be missing.
    EXPECT_EQ(run.LineWith("магазине").empty(), std::string(c.opened) != "[]") << run.lines.back();
}

// A missing file and an http address both open nothing. The names end up in the test names, where
// googletest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Store, ReviewPromptRun,
    testing::Values(StoreCase{"Set", "store=https://shop.example/krugl\n", "[\"https://shop.example/krugl\"]"},
                    StoreCase{"NoFile", "", "[]"},
                    StoreCase{"NotHttps", "store=http://shop.example/krugl\n", "[]"}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// A "not really" gives its crystals, and after the thanks the battle goes
// on by itself.
TEST(ReviewPromptRun, NotReallyGivesItsCrystalsAndTheBattleGoesOn) {
    TempDir dir;
    MashaAtStageFifteen(dir);
    const DriverRun run = RunDriver(dir.Path(),
                                    "press UIManager.ShowOrCloseCampain\npress LvlSelect.SelectLvl(0)\nwait 2\nstate\n"
                                    "tap ReviewStep0Button0\nframes 2\ntap ReviewStep1Button1\nframes 2\n"
                                    "wait 6.8\nstate\nwait 0.4\nlook ReviewPrompt\nstate\nwait 1\nstate\nurls\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(Number(states[1], "mana"), Number(states[0], "mana") + 25);
    // The two waits bracket the end of the thanks: still paused after 6.8 seconds, running after
    // 7.2, with no tap in between.
    EXPECT_TRUE(Shows(states[1], "\"gameSessionPaused\":true")) << states[1];
    EXPECT_TRUE(Shows(states[2], "\"gameSessionPaused\":false")) << states[2];
    EXPECT_TRUE(Shows(Looks(run).back(), "\"shown\":false"));
    EXPECT_GT(PlayerX(states[3]), PlayerX(states[2]));
    EXPECT_EQ(Number(states[3], "mana"), Number(states[0], "mana") + 25);
    // The script ends with "urls", so the last line is its answer: this path opens no page.
    EXPECT_EQ(run.lines.back(), "[]");
}

}  // namespace
