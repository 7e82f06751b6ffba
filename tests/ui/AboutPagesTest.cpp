/*
 * Drives the about pages in a loaded game: opening and closing them, the crystals the campaign
 * page gives, the markers on the map's buttons and the pause held by the battle page. Time passes
 * only through Run, which steps the scene at sixty frames a second, and a closed page stays active
 * until its exit has run. The gift hangs on a stored marker: at 1 the page pays and moves it to 2,
 * while at 0 or 2 it pays nothing.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "services/AdsManager.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/WindowNames.h"
#include "ui/screens/AboutPages.h"
#include "ui/screens/InfoButtons.h"
#include "ui/screens/RewardNotice.h"
#include "ui/screens/StageMapWindow.h"

using namespace krugl;

namespace {

// The page number is written into the action, while PageShown looks the page up by
// kCampainAboutPage. The two have to name the same page, so a renumbering must change both
// strings.
const std::string kOpenCampainPage = "Btn.BtnAboutOpen(4)";
const std::string kCloseCampainPage = "Btn.BtnAboutClose(4)";

struct AboutPagesTest : ::testing::Test {
    BattleKit kit;
    // Members are initialised in the order they are declared, so the game is loaded before data
    // and ui are taken from it. Both references belong to this first load; after another LoadGame
    // the managers have to be fetched from the kit again.
    Scene* scene = &kit.LoadGame();
    Data& data = kit.Get<GameManager>().data;
    UIManager& ui = kit.Get<UIManager>();

    AboutPagesTest() { kit.StorySeen(); }
    void Run(float seconds) {
        // The added half rounds to the nearest frame. 1.9 seconds is meant as 114 frames, and a
        // float product a hair below 114 would otherwise be cut to 113.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) kit.scenes->Frame(1.0f / 60);
    }
    // Runs an action by its name rather than through a button, so a page can be opened even while
    // the map it belongs to is closed.
    bool Invoke(const std::string& action) { return scene->actions().Invoke(action); }
    bool PageShown() { return scene->FindObject(AboutPageName(kCampainAboutPage))->active; }
    int Marker() { return Read(kit.prefs, keys::AboutCampainScreamer); }
    void OpenMap() {
        ui.ShowOrCloseCampain();
        ASSERT_TRUE(ui.windowActive[UIManager::kCampainZelenera]);
    }
};

TEST_F(AboutPagesTest, TheCampaignPageGivesItsCrystalsOnceForADoubleTapAndAReopening) {
    kit.prefs.SetInt(keys::AboutCampainScreamer.name, 1);
    OpenMap();
    const int before = data.mana;
    ASSERT_TRUE(Invoke(kOpenCampainPage));
    ASSERT_TRUE(Invoke(kOpenCampainPage));  // the second tap of the same frame
    EXPECT_TRUE(PageShown());
    const int gift = data.mana - before;
    EXPECT_TRUE(gift >= 3 && gift <= 10) << gift;
    // The amount is not fixed, so it is compared with the one the ads manager keeps and, further
    // down, with the text of the notice.
    EXPECT_EQ(gift, kit.Get<AdsManager>().rewardCry);
    EXPECT_EQ(Marker(), 2);
    Run(1.9f);
    EXPECT_EQ(scene->FindObject(kRewardNoticeText)->text->text, "+ " + std::to_string(gift) + " кри");

    ASSERT_TRUE(Invoke(kCloseCampainPage));
    Run(0.4f);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(ui.windowActive[UIManager::kCampainZelenera]);
    ASSERT_TRUE(Invoke(kOpenCampainPage));
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(data.mana, before + gift);
    // The old data reference belongs to the scene before this load, so the next line reads the
    // record from the new manager. An equal sum shows that the gift was saved, and saved once.
    scene = &kit.LoadGame();
    EXPECT_EQ(kit.Get<GameManager>().data.mana, before + gift);
}

TEST_F(AboutPagesTest, ThePageGivesNothingWhenItsMarkerNeverShowedOrWasRead) {
    for (int marker : {0, 2}) {
        SCOPED_TRACE(marker);
        kit.prefs.SetInt(keys::AboutCampainScreamer.name, marker);
        const int before = data.mana;
        ASSERT_TRUE(Invoke(kOpenCampainPage));
        EXPECT_TRUE(PageShown());
        EXPECT_EQ(data.mana, before);
        EXPECT_EQ(Marker(), marker);
    }
}

TEST_F(AboutPagesTest, APageOutsideTheListIsToldInTheLogAndChangesNothing) {
    kit.prefs.SetInt(keys::AboutCampainScreamer.name, 1);
    const int before = data.mana;
    // One number below the first page, one just past the last and one far off. The actions still
    // exist for them and Invoke returns true; only the log tells that there is no such page.
    for (int page : {-1, kHeartsAboutPage + 1, 100}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(Invoke("Btn.BtnAboutOpen(" + std::to_string(page) + ")"));
        ASSERT_TRUE(Invoke("Btn.BtnAboutClose(" + std::to_string(page) + ")"));
        EXPECT_TRUE(kit.log.Contains("Нет такой страницы справки: " + std::to_string(page)));
    }
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(data.mana, before);
    EXPECT_EQ(Marker(), 1);
}

TEST_F(AboutPagesTest, EscapeClosesThePageAndLeavesTheMapOpen) {
    OpenMap();
    Run(0.1f);
    ASSERT_TRUE(Invoke(kOpenCampainPage));
    Run(0.1f);
    ASSERT_TRUE(scene->PressKey("Escape"));
    Run(0.4f);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(ui.windowActive[UIManager::kCampainZelenera]);
}

// A tap on «?» while the page shrinks away keeps it open.
TEST_F(AboutPagesTest, OpeningWhileThePageLeavesKeepsItOpen) {
    ASSERT_TRUE(Invoke(kOpenCampainPage));
    ASSERT_TRUE(Invoke(kCloseCampainPage));
    Run(0.1f);
    ASSERT_TRUE(Invoke(kOpenCampainPage));
    // Half a second is longer than the exit, so an exit left running from the first close would
    // have hidden the page by now.
    Run(0.5f);
    EXPECT_TRUE(PageShown());
    ASSERT_TRUE(Invoke(kCloseCampainPage));
    Run(0.4f);
    EXPECT_FALSE(PageShown());
}

TEST_F(AboutPagesTest, TheMarkersSitOnTheMapsButtonsAndTheCampaignPageClearsItsOwn) {
    ASSERT_NE(ui.aboutScreamer, nullptr);
    ASSERT_NE(ui.firstBlockScreamer, nullptr);
    EXPECT_EQ(ui.aboutScreamer->Parent()->name, kMapAboutButton);
    EXPECT_EQ(ui.firstBlockScreamer->Parent()->name, kMapRewardsButton);
    OpenMap();
    EXPECT_TRUE(ui.firstBlockScreamer->active);  // no block bought yet
    EXPECT_FALSE(ui.aboutScreamer->active);
    // The call is a toggle: it closes the map here, so that OpenMap can open it afresh with the
    // marker already stored.
    ui.ShowOrCloseCampain();

    kit.prefs.SetInt(keys::AboutCampainScreamer.name, 1);
    OpenMap();
    EXPECT_TRUE(ui.aboutScreamer->active);
    ASSERT_TRUE(Invoke(kOpenCampainPage));
    EXPECT_FALSE(ui.aboutScreamer->active);
}

}  // namespace

namespace {

// Each page with the screen its «?» stands on; nothing for the battle.
struct PageHome {
    int page;
    // These calls show or close, so the test runs the same one to open a screen and again to leave
    // it closed for the next row.
    std::function<void(UIManager&)> open;
};

// The rows stand in the order AboutPageNumbers returns, because EveryPageHasItsTableEntry compares
// the two lists element by element. A new page needs its row at the matching place.
const PageHome kHomes[] = {
    {kBattleAboutPage, [](UIManager&) {}},
    {kHeroAboutPage, [](UIManager& ui) { ui.ShowOrCloseCharacterWindow(); }},
    {kPotionsAboutPage, [](UIManager& ui) { ui.ShowOrCloseShop(); }},
    {kScrollsAboutPage, [](UIManager& ui) { ui.ShowOrCloseScrollWindow(); }},
    {kCampainAboutPage, [](UIManager& ui) { ui.ShowOrCloseCampain(); }},
    {kBonusesAboutPage, [](UIManager& ui) { ui.ShowOrCloseBonusPurchase(); }},
    {kWorldsAboutPage, [](UIManager& ui) { ui.ShowOrCloseWorldSelection(); }},
    {kHeartsAboutPage, [](UIManager& ui) { ui.ShowOrCloseMenuWindow(); }},
};

TEST_F(AboutPagesTest, EveryPageHasItsTableEntry) {
    std::vector<int> listed;
    for (const PageHome& home : kHomes) listed.push_back(home.page);
    EXPECT_EQ(listed, AboutPageNumbers());
}

// A «?» a player can reach on its screen opens its page over it; the
// page's own close button takes it away after its exit, leaving the
// screen beneath as it was.
TEST_F(AboutPagesTest, EveryInfoButtonOpensItsPageAndThePageClosesAfterItsExit) {
    for (const PageHome& home : kHomes) {
        SCOPED_TRACE(home.page);
        UIManager& screens = kit.Get<UIManager>();
        home.open(screens);
        Run(0.5f);
        // A copy of the window flags, taken once the screen has settled, to compare with after the
        // page has gone.
        const std::vector<bool> windowsBefore(std::begin(screens.windowActive), std::end(screens.windowActive));
        SceneObject* info = scene->FindObject(AboutPageOpener(home.page));
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(scene->Reachable(*info));
        ASSERT_TRUE(scene->Press(*info));
        SceneObject* page = scene->FindObject(AboutPageName(home.page));
        EXPECT_TRUE(page->active);
        Run(0.5f);
        SceneObject* close = scene->FindObject(AboutPageName(home.page) + "Close");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(scene->Reachable(*close));
        ASSERT_TRUE(scene->Press(*close));
        // The exit outlasts 0.2 seconds and is over by 0.4, so a change to its length has to stay
        // between the two or move these checks.
        Run(0.2f);
        EXPECT_TRUE(page->active) << "still on its way out";
        Run(0.2f);
        EXPECT_FALSE(page->active);
        EXPECT_EQ(std::vector<bool>(std::begin(screens.windowActive), std::end(screens.windowActive)), windowsBefore);
        EXPECT_TRUE(scene->Reachable(*info));
        home.open(screens);
        Run(0.5f);
    }
}

// A child reading how to fight is not struck meanwhile: the page holds
// the battle and lets it go on when it closes, and only then.
TEST_F(AboutPagesTest, TheBattlePageHoldsTheBattleUntilItCloses) {
    GameSettings& settings = kit.Get<GameSettings>();
    GameManager& game = kit.Get<GameManager>();
    Run(4);
    // If the battle were already paused here, the pause seen after opening the page would prove
    // nothing.
    ASSERT_FALSE(settings.gameSessionPaused);
    ASSERT_TRUE(Invoke("Btn.BtnAboutOpen(0)"));
    EXPECT_TRUE(settings.gameSessionPaused);
    // No frame may touch the timer during the pause, so the copy is later compared for exact
    // equality, without a tolerance.
    const float timeLeft = game.timeLeft;
    Run(3);
    EXPECT_EQ(game.timeLeft, timeLeft);
    ASSERT_TRUE(Invoke("Btn.BtnAboutClose(0)"));
    Run(0.2f);
    // The pause belongs to the page until its exit ends, not to the tap on its close button.
    EXPECT_TRUE(settings.gameSessionPaused);
    Run(0.2f);
    EXPECT_FALSE(settings.gameSessionPaused);
    Run(2);
    EXPECT_LT(game.timeLeft, timeLeft);
}

}  // namespace
