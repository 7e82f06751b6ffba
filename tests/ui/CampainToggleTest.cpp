/*
 * Tests the switch on the campaign map that turns level-ups on and off. A tap has to change the
 * player record, the switch text, the stage buttons and the sound played, and the choice has to
 * outlast a restart, while opening the map only shows the stored state. SetUp gives stage 0 its
 * wins before a test opens the map, so there is a bar to hide and a colour to lose.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/FightKit.h"
#include "platform/headless/HeadlessAudio.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/OptionsToggles.h"
#include "ui/UIManager.h"
#include "ui/screens/StageMapWindow.h"

using namespace krugl;

namespace {

struct CampainToggleTest : ::testing::Test {
    FightKit kit;
    Data& data() { return kit.Get<GameManager>().data; }
    std::string SwitchText() { return kit.scene->FindObject(std::string(kCampainToggle) + "State")->text->text; }
    // A bar counts as shown only if its parents are active too, so the map has to be open.
    bool BarShown(int stage) { return kit.scene->FindObject(LvlBtnPartName(stage, kLvlBtnBar))->ActiveInHierarchy(); }
    // Joins the clicks with commas, so a doubled sound makes the text differ from the single name
    // expected.
    std::string Clicks() {
        std::string clicks;
        for (const AudioEvent& e : kit.audio.Events())
            if (e.op == "play" && (e.name == "Тогл Вкл" || e.name == "Тогл Выкл")) clicks += (clicks.empty() ? "" : ",") + e.name;
        return clicks;
    }
    void OpenMap() {
        UIManager& ui = kit.Get<UIManager>();
        // The call toggles, so an open map is left alone rather than closed.
        if (!ui.windowActive[UIManager::kCampainZelenera]) ui.ShowOrCloseCampain();
    }
    void Tap() {
        kit.audio.ClearEvents();
        ASSERT_TRUE(kit.scene->PressAction(kCampainToggleAction));
        // The frame has to pass because a second tap within the same frame is ignored; without it
        // the next Tap could do nothing.
        kit.Run(1.0f / 60);
    }
    void SetUp() override {
        Write(*kit.services.prefs, IntKey{"d_0_stage_001"}, 100);
        Write(*kit.services.prefs, IntKey{"pass_d_0_stage_001"}, 4);
    }
};

// Off: the record member, the bars hidden and the win count on a white
// button, "Тогл Выкл", saved; on again: the bar back and "Тогл Вкл".
TEST_F(CampainToggleTest, TurningTheLevelUpsStoresRedrawsSoundsAndSaves) {
    OpenMap();
    ASSERT_TRUE(BarShown(0));
    ASSERT_LT(kit.scene->FindObject(LvlBtnName(0))->button->color.r, 1) << "painted by its 4 wins";
    Tap();
    EXPECT_EQ(data().campainLvlsUp, 0);
    EXPECT_EQ(SwitchText(), "Выкл");
    EXPECT_FALSE(BarShown(0));
    EXPECT_EQ(kit.scene->FindObject(LvlBtnName(0))->button->color.r, 1) << "a white button";
    EXPECT_EQ(Clicks(), "Тогл Выкл");
    // Begins the game again. data() looks the record up on each call, so the next check reads the
    // loaded one.
    kit.Begin();
    EXPECT_EQ(data().campainLvlsUp, 0) << "saved";
    OpenMap();
    EXPECT_EQ(SwitchText(), "Выкл");
    EXPECT_FALSE(BarShown(0));
    Tap();
    EXPECT_EQ(data().campainLvlsUp, 1);
    EXPECT_TRUE(BarShown(0));
    EXPECT_EQ(Clicks(), "Тогл Вкл");
}

// The map sets its switch from the record as it opens, without a sound.
TEST_F(CampainToggleTest, OpeningTheMapSetsTheSwitchSilently) {
    data().campainLvlsUp = 0;
    kit.audio.ClearEvents();
    OpenMap();
    EXPECT_EQ(SwitchText(), "Выкл");
    EXPECT_EQ(Clicks(), "");
    EXPECT_EQ(data().campainLvlsUp, 0);
}

TEST_F(CampainToggleTest, TwoTapsInOneFrameTurnItOnce) {
    OpenMap();
    kit.audio.ClearEvents();
    ASSERT_TRUE(kit.scene->PressAction(kCampainToggleAction));
    // Its result is not checked, since only the outcome matters: one change and one click.
    kit.scene->PressAction(kCampainToggleAction);
    EXPECT_EQ(data().campainLvlsUp, 0);
    EXPECT_EQ(Clicks(), "Тогл Выкл");
}

}  // namespace
