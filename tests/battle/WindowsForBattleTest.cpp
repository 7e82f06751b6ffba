/*
 * Checks what the battle asks of its windows, with the real ones replaced by a recorder.
 * RecordingWindows joins the scene as a component and writes each request down as text, so a test
 * can compare the whole list, order and arguments included. The fixture builds a small battle
 * scene around GameManager and empties the list after the start-up. A test then sets the state,
 * calls one GameManager method and compares.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/WindowsForBattle.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "ui/screens/BattleScreen.h"

using namespace krugl;

namespace {

// Windows that only write down what the battle asked of them.
struct RecordingWindows final : Component, WindowsForBattle {
    std::vector<std::string> calls;
    // Set by a test to play the part of an open offer, which GameManager consults before it
    // charges for a continue.
    bool offerOpen = false;

    // Any window other than the continue offer is reported closed, whatever offerOpen says.
    bool IsOpen(Window window) const override { return window == Window::ContinueOffer && offerOpen; }
    void SessionEndComing() override { calls.push_back("SessionEndComing"); }
    void ShowSessionEnd() override { calls.push_back("ShowSessionEnd"); }
    void OfferToContinue() override { calls.push_back("OfferToContinue"); }
    void ContinueAfterDeath() override { calls.push_back("ContinueAfterDeath"); }
    void ShowFirstDeath() override { calls.push_back("ShowFirstDeath"); }
    void ShowFirstAnswerHint() override { calls.push_back("ShowFirstAnswerHint"); }
    // The argument becomes part of the text, so a comparison of calls checks it as well.
    void HeartsRefilled(bool nextStageOpen) override {
        calls.push_back(std::string("HeartsRefilled ") + (nextStageOpen ? "next" : "no next"));
    }
    void LockNextStage() override { calls.push_back("LockNextStage"); }
    void RefreshHud() override { calls.push_back("RefreshHud"); }
    void RefreshMenu() override { calls.push_back("RefreshMenu"); }
    void RefreshPortrait() override { calls.push_back("RefreshPortrait"); }
    void ShowHearts(int hearts) override { calls.push_back("ShowHearts " + std::to_string(hearts)); }
    void ShowEndHitPoints(float, float) override { calls.push_back("ShowEndHitPoints"); }
    void ShowCrystals(int crystals) override { calls.push_back("ShowCrystals " + std::to_string(crystals)); }
    void TellNoCrystals() override { calls.push_back("TellNoCrystals"); }
    void RefreshCharacter() override { calls.push_back("RefreshCharacter"); }
    void TellNoCroogls() override { calls.push_back("TellNoCroogls"); }
    void ShowCrystalOffer() override { calls.push_back("ShowCrystalOffer"); }
    void CloseCrystalOffer() override { calls.push_back("CloseCrystalOffer"); }
    void RefreshBuffIndicators() override { calls.push_back("RefreshBuffIndicators"); }
};

struct WindowsForBattleTest : ::testing::Test {
    // Members are built in the order of declaration: the scene takes the kit's services and time,
    // and the save manager needs the game. The references stay good as long as the scene lives.
    BattleKit kit;
    Scene scene{"Game", kit.services, kit.time};
    GameSettings& settings = scene.Add<GameSettings>();
    GameManager& game = scene.Add<GameManager>();
    SaveManager& save = AddSaveFor(scene, game);
    RecordingWindows& windows = scene.Add<RecordingWindows>();

    // The screen has to be built before creation and start are run, as in a real scene. Start-up
    // makes requests of its own, which are cleared so that a test sees only what it caused.
    WindowsForBattleTest() {
        BuildBattleScreen(scene);
        scene.RunCreation();
        scene.RunStart();
        windows.calls.clear();
    }
};

// A best score of 80 is the lowest that passes. The last row has 100 and still gets no next stage,
// because gameType 1 is not the campaign.
TEST_F(WindowsForBattleTest, RefilledHeartsOpenTheNextStageOnlyForAPassedCampaignStage) {
    struct Case {
        int gameType, bestScore;
        const char* call;
    };
    for (const Case c : {Case{0, 80, "HeartsRefilled next"}, Case{0, 79, "HeartsRefilled no next"},
                         Case{1, 100, "HeartsRefilled no next"}}) {
        SCOPED_TRACE(c.call);
        settings.gameType = c.gameType;
        // The key is made from the current difficulty and stage, the same pair the refill looks
        // up. Each row writes it anew, since all rows share one scene.
        Write(kit.prefs, keys::StageScore(settings.difLvl, settings.stageNumber), c.bestScore);
        windows.calls.clear();
        game.HeartsActivating();
        EXPECT_EQ(windows.calls, std::vector<std::string>{c.call});
    }
}

// At a price of 10 the balance of 30 becomes 20, and the crystals are shown before the fight goes
// on. With 5 the refusal is told and nothing is taken. Without an offer there is neither a call
// nor a charge, however full the purse.
TEST_F(WindowsForBattleTest, AContinueIsPaidOnlyWhileOffered) {
    struct Case {
        bool offered;
        int mana;
        std::vector<std::string> calls;
        int manaAfter;
    };
    const Case cases[] = {
        {false, 30, {}, 30},
        {true, 5, {"TellNoCrystals"}, 5},
        {true, 30, {"ShowCrystals 20", "ContinueAfterDeath"}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mana);
        windows.offerOpen = c.offered;
        game.data.mana = c.mana;
        windows.calls.clear();
        game.BuyGameContinue(10);
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(game.data.mana, c.manaAfter);
    }
}

}  // namespace
