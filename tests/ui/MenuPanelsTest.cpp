#include <gtest/gtest.h>

#include <string>

#include "battle/FightKit.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/screens/MenuPanels.h"

using namespace krugl;

namespace {

constexpr float kFrame = 1.0f / 60;

struct MenuPanelsTest : ::testing::Test {
    FightKit kit;
    UIManager& ui() { return kit.Get<UIManager>(); }
    int Parameter(int panel) { return ui().uiAnimator.GetInt(kMenuPanelParameters[panel]); }
    SceneObject& Panel(int panel) { return *kit.scene->FindObject(MenuPanelName(panel)); }
    std::string State(int panel) { return Panel(panel).animator->CurrentState(); }
    // A player's press on the panel's button, or on its close button while
    // the panel lies over the row.
    void Press(int panel) {
        ASSERT_TRUE(kit.scene->PressAction(kMenuPanelActions[panel])) << kMenuPanelActions[panel];
        kit.Run(kFrame);
    }
    void SetUp() override {
        ui().ShowOrCloseMenuWindow();
        kit.Run(1);
    }
};

// Each panel: 1 and open on the first press, 2 and sliding shut on the
// second, and at rest, unseen, after its own wait of game time.
TEST_F(MenuPanelsTest, EachPanelOpensClosesAndRestsAfterItsWait) {
    const float waits[kMenuPanels] = {0.5f, 0.7f, 0.7f, 0.7f};
    for (int panel = 0; panel < kMenuPanels; ++panel) {
        SCOPED_TRACE(kMenuPanelParameters[panel]);
        EXPECT_EQ(Parameter(panel), 0);
        EXPECT_EQ(State(panel), kMenuIdle);
        EXPECT_EQ(Panel(panel).look.alpha, 0);
        Press(panel);
        EXPECT_EQ(Parameter(panel), 1);
        EXPECT_EQ(State(panel), "Open");
        EXPECT_GT(Panel(panel).look.offset.y, 0) << "it slides up from below";
        kit.Run(1);
        EXPECT_EQ(Panel(panel).look.alpha, 1);
        EXPECT_EQ(Panel(panel).look.offset.y, 0);
        Press(panel);
        EXPECT_EQ(Parameter(panel), 2);
        EXPECT_EQ(State(panel), "Close");
        kit.Run(waits[panel] - 2 * kFrame);
        EXPECT_EQ(Parameter(panel), 2);
        kit.Run(3 * kFrame);
        EXPECT_EQ(Parameter(panel), 0);
        EXPECT_EQ(State(panel), kMenuIdle);
        EXPECT_EQ(Panel(panel).look.alpha, 0);
        for (int other = 0; other < kMenuPanels; ++other)
            if (other != panel) {
                EXPECT_EQ(Parameter(other), 0) << kMenuPanelParameters[other];
            }
    }
}

// A press while the panel still closes closes it again and waits anew;
// the first close's reset does not land on the panel opened since.
TEST_F(MenuPanelsTest, APressWhileClosingStartsAnotherClose) {
    Press(0);
    kit.Run(1);
    Press(0);
    kit.Run(0.2f);
    ui().CampainAnim();
    EXPECT_EQ(Parameter(0), 2);
    kit.Run(0.4f);
    EXPECT_EQ(Parameter(0), 2) << "waiting for the second close";
    kit.Run(0.2f);
    EXPECT_EQ(Parameter(0), 0);
    Press(0);
    kit.Run(1);
    EXPECT_EQ(Parameter(0), 1);
    EXPECT_EQ(State(0), "Open");
}

TEST_F(MenuPanelsTest, TwoPressesInOneFrameActOnce) {
    for (int panel = 0; panel < kMenuPanels; ++panel) {
        ASSERT_TRUE(kit.scene->PressAction(kMenuPanelActions[panel]));
        kit.scene->PressAction(kMenuPanelActions[panel]);
        EXPECT_EQ(Parameter(panel), 1) << kMenuPanelParameters[panel];
        kit.Run(1);
        Press(panel);
        kit.Run(1);
    }
}

TEST_F(MenuPanelsTest, ResAniPutsEveryPanelToRest) {
    Press(1);
    kit.Run(1);
    Press(1);
    ui().UberAnim();
    ui().ResAni();
    kit.Run(1);
    for (int panel = 0; panel < kMenuPanels; ++panel) {
        EXPECT_EQ(Parameter(panel), 0);
        EXPECT_EQ(State(panel), kMenuIdle);
    }
}

// The menu's own tab over an open panel slides it shut; over the bare
// menu it leaves everything as it is.
TEST_F(MenuPanelsTest, TheMenuTabShutsAnOpenPanel) {
    Press(3);
    kit.Run(1);
    ASSERT_EQ(Parameter(3), 1);
    ui().ShowOrCloseMenuWindow();
    EXPECT_EQ(Parameter(3), 2);
    kit.Run(1);
    EXPECT_EQ(Parameter(3), 0);
    ui().ShowOrCloseMenuWindow();
    kit.Run(1);
    for (int panel = 0; panel < kMenuPanels; ++panel) EXPECT_EQ(Parameter(panel), 0) << panel;
}

// Below level 15 the FastRun panel says when it opens and its start
// cannot be pressed; from 15 it counts the successful runs.
TEST_F(MenuPanelsTest, FastRunPanelTextAndStartByLevel) {
    struct Case {
        int level;
        const char* text;
        bool startable;
    };
    const Case cases[] = {
        {14, "Доступно с 15 уровня,\nслучайный мир и задачи.", false},
        {15, "Успешных приключений 3", true},
    };
    Write(*kit.services.prefs, keys::CompletedFustRuns, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        kit.Get<GameManager>().data.playerLvl = c.level;
        Press(1);
        kit.Run(1);
        EXPECT_EQ(kit.scene->FindObject(kCompletedFastRunsCountText)->text->text, c.text);
        EXPECT_EQ(kit.scene->Reachable(*kit.scene->FindObject(kBeginAdventure)), c.startable);
        Press(1);
        kit.Run(1);
    }
}

// The campaign panel counts the progress as it opens: 2 of 3 stars on
// one stage and 3 on another are 5 of the map's points.
TEST_F(MenuPanelsTest, CampainPanelShowsTheProgressAsItOpens) {
    Write(*kit.services.prefs, IntKey{"d_0_stage_001"}, 100);
    Write(*kit.services.prefs, IntKey{"d_1_stage_002"}, 85);
    Press(0);
    kit.Run(1);
    const std::string text = kit.scene->FindObject(kMenuCampProgressText)->text->text;
    EXPECT_EQ(text, kit.scene->FindObject("CampainProgressText")->text->text);
    EXPECT_NE(text, "Общий прогресс 0%");
    EXPECT_GT(kit.scene->FindObject(kMenuCampProgressBar)->fill->amount, 0);
    ASSERT_TRUE(kit.scene->PressAction(kCampainPanelToMapAction));
    EXPECT_EQ(Parameter(0), 0);
    EXPECT_TRUE(ui().windowActive[UIManager::kCampainZelenera]);
}

}  // namespace
