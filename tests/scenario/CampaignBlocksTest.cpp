#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

namespace {

std::string Field(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = json.find(key);
    if (at == std::string::npos) return {};
    return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

// A new player on Zelenera easy who plays every stage right and goes on
// with "Дальше" while it can; where a stage waits for a block it opens the
// map's rewards.
class Campaign {
public:
    explicit Campaign(const std::string& root) : game_(root, {"--test-mode"}) {
        std::istringstream lines(kStorySeen);
        for (std::string line; std::getline(lines, line);) game_.Send(line);
    }

    std::string Send(const std::string& command) { return game_.Send(command); }
    std::string State() { return game_.Send("state"); }
    bool Pressable(const std::string& object) { return Shows(game_.Send("look " + object), "\"pressable\":true"); }
    bool Shown(const std::string& object) { return Shows(game_.Send("look " + object), "\"shown\":true"); }
    bool Tap(const std::string& object) {
        game_.Send("frames 1");
        return game_.Send("tap " + object) == "ok";
    }
    long Pref(const std::string& key) { return Number(game_.Send("prefs"), key); }

    // Plays the running stage to its end window; false if it never came.
    bool PlayToTheEnd() {
        for (int move = 0; move < 600; ++move) {
            const std::string state = State();
            const std::string window = Field(state, "window");
            if (window == "EndWindow") return true;
            if (Pressable("PlayerMonologueButton")) {
                Tap("PlayerMonologueButton");
            } else if (window == "NameAndSexWindow") {
                Tap("SexHeButton");
                Tap("NameDoneButton");
            } else if (Shows(state, "\"canHit\":true")) {
                game_.Send("answer right");
            }
            game_.Send("wait 0.5");
        }
        return false;
    }
    // From the end window on to the next stage, and through it.
    bool NextStage() {
        if (!Tap("NextButton")) return false;
        game_.Send("wait 1");
        return PlayToTheEnd();
    }

    // The map over the end window, with its rewards open.
    void OpenRewards() {
        game_.Send("press UIManager.ShowOrCloseCampain");
        Tap("MapRewardsButton");
    }
    // Back to the end window under the map.
    void CloseMap() {
        Tap("MapPathButton");
        game_.Send("press UIManager.ShowOrCloseCampain");
        game_.Send("frames 1");
    }
    // In a battle: the character sheet opens on Escape, the options from
    // its bar.
    bool AddTestCroogls() {
        game_.Send("key Escape");
        const bool added = Tap("BottomBtn5") && Tap("TestCrooglsButton");
        game_.Send("key Escape");
        return added;
    }

private:
    DriverSession game_;
};

// The whole road of Zelenera easy: each gate holds "Дальше" and the map's
// next stage until its block is had, bought or watched for, and each
// block's reward shows in play.
TEST(CampaignBlocks, ZeleneraEasyOpensBlockByBlock) {
    TempDir dir;
    Campaign child(dir.Path());
    ASSERT_TRUE(child.PlayToTheEnd());
    ASSERT_TRUE(child.NextStage());
    ASSERT_TRUE(child.NextStage());
    std::string state = child.State();
    ASSERT_EQ(Number(state, "stageNumber"), 2) << state;
    EXPECT_FALSE(child.Pressable("NextButton")) << "stage 2 is won, block 0 not had";

    // Block 0 for croogls won in play: luck +5.
    const long luck = Number(state, "luck");
    ASSERT_GE(Number(state, "croogls"), 5) << state;
    child.OpenRewards();
    EXPECT_TRUE(child.Shown("CampainBlockPlug1"));
    EXPECT_TRUE(child.Tap("CampainBlock0_Buy"));
    state = child.State();
    EXPECT_EQ(Number(state, "luck"), luck + 5) << state;
    EXPECT_FALSE(child.Shown("CampainBlock0"));
    EXPECT_TRUE(child.Shown("TierRow0_0"));
    EXPECT_TRUE(Shows(child.Send("events"), "camp_block_activ_by_croogls_0_0_0"));
    child.Tap("MapPathButton");
    EXPECT_TRUE(child.Pressable("LvlBtn3"));
    child.CloseMap();
    ASSERT_TRUE(child.NextStage());
    ASSERT_TRUE(child.NextStage());
    ASSERT_TRUE(child.NextStage());

    // Block 1 by adverts: one closed early counts nothing, one watched to
    // its end opens the block.
    EXPECT_FALSE(child.Pressable("NextButton")) << "stage 5 is won, block 1 not had";
    child.OpenRewards();
    EXPECT_EQ(child.Pref("world_0_diff_0_block_1_adValue"), 1);
    child.Send("ads fail");
    EXPECT_TRUE(child.Tap("CampainBlock1_Ad"));
    child.Send("wait 1");
    EXPECT_EQ(child.Pref("world_0_diff_0_block_1_adValue"), 1);
    EXPECT_TRUE(child.Shown("CampainBlock1"));
    child.Send("clock +46");
    child.Send("ads complete");
    EXPECT_TRUE(child.Tap("CampainBlock1_Ad"));
    child.Send("wait 1");
    EXPECT_EQ(child.Pref("world_0_diff_0_block_1_adValue"), 0);
    EXPECT_EQ(child.Pref("world_0_diff_0_block_1"), 1);
    EXPECT_TRUE(Shows(child.Send("events"), "camp_block_activ_by_ads_0_0_1"));
    child.CloseMap();
    ASSERT_TRUE(child.Tap("NextButton"));
    child.Send("wait 1");
    // Blocks 2 to 4 for croogls, the tester's where the stages' fall short.
    ASSERT_TRUE(child.AddTestCroogls());
    ASSERT_TRUE(child.PlayToTheEnd());
    ASSERT_TRUE(child.NextStage());
    ASSERT_TRUE(child.NextStage());

    const int gates[] = {8, 11, 14};
    for (int block = 2; block <= 4; ++block) {
        state = child.State();
        ASSERT_EQ(Number(state, "stageNumber"), gates[block - 2]) << state;
        EXPECT_FALSE(child.Pressable("NextButton")) << "block " << block << " not had";
        child.OpenRewards();
        EXPECT_TRUE(child.Tap("CampainBlock" + std::to_string(block) + "_Buy"));
        child.CloseMap();
        if (block == 4) break;
        ASSERT_TRUE(child.Tap("NextButton"));
        child.Send("wait 2");
        if (block == 2) {
            EXPECT_TRUE(child.Pressable("ComboButton")) << "the combo after block 2";
        }
        ASSERT_TRUE(child.PlayToTheEnd());
        ASSERT_TRUE(child.NextStage());
        ASSERT_TRUE(child.NextStage());
    }
    EXPECT_EQ(child.Pref("maxDiffLvlZelenera"), 1);
    EXPECT_TRUE(child.Pressable("NextButton"));

    // Chernozem's road from the menu: its card, its arrow, the map's world
    // tabs.
    child.Send("press UIManager.ShowOrCloseMenuWindow");
    child.Send("frames 1");
    child.Send("press UIManager.ShowOrCloseWorldSelection");
    child.Send("frames 1");
    EXPECT_TRUE(child.Pressable("WorldCard1"));
    EXPECT_TRUE(child.Shown("GoNextWorldArrowBtn"));
    EXPECT_FALSE(child.Shown("WorldCard1Lock"));
    child.Send("press UIManager.ChooseWorld(1)");
    child.Send("frames 1");
    EXPECT_TRUE(child.Pressable("LvlBtn18"));
    EXPECT_TRUE(child.Pressable("MapWorldTab0"));

    // The hard map of Zelenera: its first stage open, the easy wins not
    // carried over.
    child.Send("press UIManager.ShowMapWorld(0)");
    child.Send("frames 1");
    EXPECT_TRUE(child.Tap("DiffBtnZelenera"));
    EXPECT_TRUE(Shows(child.Send("look DiffBtnZeleneraLabel"), "\"text\":\"Сложно\""));
    EXPECT_EQ(Number(child.State(), "difLvl"), 1);
    EXPECT_TRUE(child.Pressable("LvlBtn0"));
    EXPECT_FALSE(child.Pressable("LvlBtn1"));
}

// Until block 4 of Zelenera easy is had, Chernozem's map stays shut, even
// after a FastRun that played there.
TEST(CampaignBlocks, ChernozemWaitsForItsRoadEvenAfterAFastRunThere) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                                    "restart\n"
                                                    "frames 2\n"
                                                    // Where a FastRun in Chernozem leaves it.
                                                    "setpref WorldNumber int 1\n"
                                                    "press UIManager.ShowOrCloseCampain\n"
                                                    "frames 1\n"
                                                    "look MapTitle\n"
                                                    "look MapWorldTab1\n"
                                                    "look LvlBtn18\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"MapTitle\""), "\"text\":\"Зеленера\""));
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"MapWorldTab1\""), "\"shown\":false"));
    EXPECT_TRUE(Shows(run.LineWith("\"name\":\"LvlBtn18\""), "\"shown\":false"));
}

}  // namespace
