/*
 * Presses the hidden cats in the loaded game scene and checks what a press does to the crystals,
 * the meow sounds and the stored mark of a found cat. The cat's window has to be opened and some
 * frames run before a press can reach it. Sounds are read back from the recorded audio events, so
 * a count covers what was played since the last ClearEvents.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "services/AdsManager.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/screens/HiddenCats.h"

using namespace krugl;

namespace {

struct HiddenCatsTest : ::testing::Test {
    BattleKit kit;
    // Declared after kit, whose LoadGame fills it; it has to be taken again after a later
    // LoadGame.
    Scene* scene = &kit.LoadGame();

    HiddenCatsTest() { kit.StorySeen(); }
    void Run(float seconds) {
        // Rounds to the nearest frame, as a bare int() would lose one when the product falls just
        // short: 0.05 s is 3 frames.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) kit.scenes->Frame(1.0f / 60);
    }
    int Crystals() { return kit.Get<GameManager>().data.mana; }
    std::vector<std::string> Meows() const {
        std::vector<std::string> meows;
        for (const AudioEvent& event : kit.audio.Events())
            if (event.op == "play" && event.name.rfind("mau_", 0) == 0) meows.push_back(event.name);
        return meows;
    }
};

// Each cat on the screen it hides in.
struct CatHome {
    int cat;
    void (UIManager::*open)();
};

const CatHome kHomes[] = {
    {0, &UIManager::ShowOrCloseMenuWindow},
    {1, &UIManager::ShowOrCloseCharacterWindow},
    {2, &UIManager::ShowOrCloseInventory},
    {3, &UIManager::ShowOrCloseCampain},
};

// A double tap on a cat meows once and gives once; a later tap meows
// again and gives nothing, on this launch and the next; the other cats
// still have theirs to give.
TEST_F(HiddenCatsTest, EachCatMeowsAtEveryTapAndGivesItsCrystalsOnceForGood) {
    // A cat added to the game fails here until it has a row in kHomes.
    ASSERT_EQ(std::size(kHomes), std::size_t(kHiddenCats));
    for (const CatHome& home : kHomes) {
        SCOPED_TRACE(home.cat);
        UIManager& ui = kit.Get<UIManager>();
        (ui.*home.open)();
        Run(0.5f);
        SceneObject* cat = scene->FindObject(HiddenCatName(home.cat));
        ASSERT_NE(cat, nullptr);
        ASSERT_TRUE(scene->Reachable(*cat));
        kit.audio.ClearEvents();
        const int before = Crystals();
        ASSERT_TRUE(scene->Press(*cat));
        // Press returns true for this one too, so only the totals show that it was ignored. Two
        // gifts of 4 would make 8, still between 3 and 10, which is why the gift is also compared
        // with rewardCry.
        ASSERT_TRUE(scene->Press(*cat));  // the same frame
        const int gift = Crystals() - before;
        EXPECT_TRUE(gift >= 3 && gift <= 10) << gift;
        EXPECT_EQ(gift, kit.Get<AdsManager>().rewardCry);
        EXPECT_EQ(Meows().size(), 1u);
        EXPECT_EQ(Read(kit.prefs, keys::Mau(home.cat)), 1);
        Run(0.1f);
        ASSERT_TRUE(scene->Press(*cat));
        EXPECT_EQ(Meows().size(), 2u);
        EXPECT_EQ(Crystals(), before + gift);

        scene = &kit.LoadGame();
        EXPECT_EQ(Crystals(), before + gift);
        (kit.Get<UIManager>().*home.open)();
        Run(0.5f);
        ASSERT_TRUE(scene->Press(*scene->FindObject(HiddenCatName(home.cat))));
        EXPECT_EQ(Crystals(), before + gift);
        // The events were not cleared at the reload: two meows from before it and one after.
        EXPECT_EQ(Meows().size(), 3u);
    }
}

// The meow is drawn from the effects' stream: finding a cat changes
// nothing of what the game draws next.
TEST_F(HiddenCatsTest, TheMeowLeavesTheGamesRandomAlone) {
    // Marked as found beforehand, so the presses give no crystals and only the meow itself could
    // move kit.random.
    kit.prefs.SetInt(keys::Mau(0).name, 1);
    kit.Get<UIManager>().ShowOrCloseMenuWindow();
    Run(0.5f);
    const Random before = kit.random;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(scene->Press(*scene->FindObject(HiddenCatName(0))));
        Run(0.05f);
    }
    Random after = kit.random;
    Random expected = before;
    EXPECT_EQ(after.Next(), expected.Next());
    std::vector<std::string> names = Meows();
    ASSERT_EQ(names.size(), 12u);
    // Sorted first, because unique drops only equal neighbours.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_GT(names.size(), 1u) << "one meow for every tap";
}

TEST_F(HiddenCatsTest, ACatOutsideTheListIsToldInTheLogAndGivesNothing) {
    const int before = Crystals();
    // The nearest numbers on either side of the valid 0 to kHiddenCats - 1.
    for (int cat : {-1, kHiddenCats}) {
        SCOPED_TRACE(cat);
        ASSERT_TRUE(scene->actions().Invoke("Mau.BtnMau(" + std::to_string(cat) + ")"));
        EXPECT_TRUE(kit.log.Contains("Нет такого кота: " + std::to_string(cat)));
        Run(0.05f);
    }
    EXPECT_EQ(Crystals(), before);
}

}  // namespace
