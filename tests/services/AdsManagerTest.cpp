/*
 * Checks how gifts of croogls and crystals, and the shine of a bonus, reach the player. A credit
 * changes the balance and its label at once, while the notice that tells of it comes later, so the
 * tests credit first and then run frames to look at the notice before, during and after its time.
 * Some tests load the scene again to prove that the balance was saved.
 */
#include <climits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "services/AdsManager.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/RewardNotice.h"

using namespace krugl;

namespace {

struct AdsManagerTest : ::testing::Test {
    BattleKit kit;
    // The members are built in this order: the kit first, then the scene it loads, then the
    // references into that scene's components.
    Scene* scene = &kit.LoadGame();
    AdsManager& ads = kit.Get<AdsManager>();
    Data& data = kit.Get<GameManager>().data;

    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so a product such as 1.9 * 60 that lands just
        // under 114 does not lose one.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) kit.scenes->Frame(1.0f / 60);
    }
    SceneObject& Object(const std::string& name) { return *scene->FindObject(name); }
    bool NoticeShown() { return Object(kRewardNotice).active; }
    std::string NoticeText() { return Object(kRewardNoticeText).text->text; }
    std::string NoticeIcon() { return Object(kRewardNoticeIcon).sprite->image; }
};

TEST_F(AdsManagerTest, CrooglsAreCreditedAtOnceAndToldWithTheirWordAfterAPause) {
    // The word follows the Russian plural: 21 goes with 1, but 11 and 112 take the form of 5
    // although they end in 1 and 2.
    const struct {
        int croogls;
        const char* notice;
    } cases[] = {{1, "+ 1 кругл"},      {2, "+ 2 кругла"},    {5, "+ 5 круглов"},
                 {11, "+ 11 круглов"},  {21, "+ 21 кругл"},   {112, "+ 112 круглов"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.croogls);
        const int before = data.croogls;
        ads.GiveCroogls(c.croogls);
        EXPECT_EQ(data.croogls, before + c.croogls);
        EXPECT_EQ(Object(kCrooglText).text->text, std::to_string(data.croogls));
        Run(1.7f);
        EXPECT_FALSE(NoticeShown());
        Run(0.2f);
        ASSERT_TRUE(NoticeShown());
        EXPECT_EQ(NoticeText(), c.notice);
        EXPECT_EQ(NoticeIcon(), kCrooglIcon);
        Run(kRewardNoticeSeconds);
        EXPECT_FALSE(NoticeShown());
    }
}

TEST_F(AdsManagerTest, CrystalsAreCreditedSavedAndTold) {
    const int before = data.mana;
    ads.GiveCry(50);
    EXPECT_EQ(data.mana, before + 50);
    EXPECT_EQ(Object(kCrystalText).text->text, std::to_string(before + 50));
    Run(1.9f);
    EXPECT_EQ(NoticeText(), "+ 50 кри");
    EXPECT_EQ(NoticeIcon(), kCrystalIcon);
    scene = &kit.LoadGame();  // the next stage reads the saved record
    EXPECT_EQ(kit.Get<GameManager>().data.mana, before + 50);
}

// Two gifts in a row (a review, then a cat) each tell their own amount,
// and the second notice stays its whole time.
TEST_F(AdsManagerTest, EachOfTwoCloseCreditsTellsItsOwnAmount) {
    ads.GiveCry(25);
    Run(1.0f);
    ads.GiveCroogls(500);
    Run(0.9f);
    EXPECT_EQ(NoticeText(), "+ 25 кри");
    Run(1.0f);
    EXPECT_EQ(NoticeText(), "+ 500 круглов");
    // The second gift came at 1.0 s, so its notice opens between 2.7 and 2.9 s. The end of the
    // first notice, about a second earlier, must not close it.
    Run(kRewardNoticeSeconds - 0.2f);
    EXPECT_TRUE(NoticeShown());
    Run(0.4f);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(AdsManagerTest, TheBlockAdvertGivesThreeToFiveCrystalsDoubledOneTimeInFive) {
    constexpr int kDraws = 400;
    std::set<int> seen;
    int doubled = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int before = data.mana;
        ads.GiveRewardForBlockAd();
        EXPECT_EQ(data.mana - before, ads.rewardCry);
        seen.insert(ads.rewardCry);
        // Plain rewards are 3, 4 and 5 and doubled ones 6, 8 and 10, so anything above 5 was
        // doubled. Of 400 draws about 80 should be, and more than 60 but fewer than 100 pass.
        doubled += ads.rewardCry > 5;
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 8, 10}));
    EXPECT_GT(doubled, kDraws * 15 / 100);
    EXPECT_LT(doubled, kDraws * 25 / 100);
    Run(1.9f);
    EXPECT_EQ(NoticeText(), "+ " + std::to_string(ads.rewardCry) + " кри");
}

TEST_F(AdsManagerTest, EveryCreditStopsAtTheLargestBalance) {
    data.croogls = INT_MAX - 1;
    data.mana = INT_MAX - 1;
    ads.GiveCroogls(1000);
    ads.GiveCry(50);
    ads.GiveRewardForBlockAd();
    EXPECT_EQ(data.croogls, INT_MAX);
    EXPECT_EQ(data.mana, INT_MAX);
    scene = &kit.LoadGame();  // a saturated record is still one the game takes
    EXPECT_EQ(kit.Get<GameManager>().data.mana, INT_MAX);
}

TEST_F(AdsManagerTest, ABonusShineLastsTwoSecondsAndUnknownOnesShowNothing) {
    // Only 1 names a shine here; 2 and -1 have none and must pass without effect.
    ads.BonusEffect(1);
    ads.BonusEffect(2);
    ads.BonusEffect(-1);
    EXPECT_TRUE(Object(BonusEffectName(1)).active);
    EXPECT_FALSE(Object(BonusEffectName(0)).active);
    Run(1.9f);
    EXPECT_TRUE(Object(BonusEffectName(1)).active);
    Run(0.2f);
    EXPECT_FALSE(Object(BonusEffectName(1)).active);
}

}  // namespace
