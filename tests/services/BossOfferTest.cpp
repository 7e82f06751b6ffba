/*
 * Checks the bonus a boss offers during a fight, from the size of the reward to the advert that
 * pays it. A test hits the boss until the offer appears, presses its button, and then decides when
 * the held advert ends and whether it was watched through. The game picks up that outcome on the
 * next frame, so a frame is run before the balances, the hit timer, the pause and the offer are
 * looked at. The reward arithmetic is tested apart from any fight where it needs no scene.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "engine/Scene.h"
#include "platform/Ads.h"
#include "services/AdsManager.h"
#include "ui/UIManager.h"
#include "ui/screens/BossOffer.h"
#include "ui/screens/RewardNotice.h"

using namespace krugl;

namespace {

// An advertising service whose advert stays on screen until the test ends
// it, as a real video or the practice round does.
class HeldAds final : public Ads {
public:
    // A request is filled at once, and showing uses the advert up, so another one needs a new
    // request.
    void RequestRewarded(const std::string&) override { loaded_ = true; }
    bool RewardedLoaded() const override { return loaded_; }
    void ShowRewarded() override {
        loaded_ = false;
        showing = true;
    }
    // Hands the events over and leaves the list empty, so one advert cannot be paid on two frames.
    std::vector<AdEvent> TakeEvents() override { return std::exchange(events_, {}); }
    void RequestInterstitial(const std::string&) override {}
    bool InterstitialLoaded() const override { return false; }
    bool ShowInterstitial() override { return false; }
    bool TakeInterstitialClosed() override { return false; }

    void Finish(bool watchedToTheEnd) {
        // The reward is queued ahead of the closing; a closing alone stands for an advert left
        // early. Nothing happens in the game until a frame takes these events.
        if (watchedToTheEnd) events_.push_back(AdEvent::Earned);
        events_.push_back(AdEvent::Closed);
        showing = false;
    }
    bool showing = false;

private:
    bool loaded_ = false;
    std::vector<AdEvent> events_;
};

// A boss fight at stage 2 or later, the player standing at the boss.
struct BossFight : BattleKit {
    HeldAds held;
    Scene* scene = nullptr;

    BossFight() {
        services.ads = &held;
        // The scene manager is built again after the advert service is replaced and before the
        // first load, so that the scenes start out with the held adverts.
        scenes = std::make_unique<SceneManager>(services, time);
        scenes->Register(kGameSceneName, [this](Scene& s) { BuildGameScene(s, testMode); });
        LoadGame();
        StorySeen();
        // Loaded a second time with the story already seen; the scene pointer and the boss set up
        // below belong to this load.
        scene = &LoadGame();
        Get<GameManager>().data.latestStage = 2;
        Monster& boss = Get<Monster>();
        boss.mobClass = Monster::kBoss;
        // A million health outlasts the 200 hits of 1 damage that HitUntilOffered may deal.
        boss.mobCurrentHP = boss.mobMaxHP = 1e6f;
        Engage();
    }

    AdsManager& Credits() { return Get<AdsManager>(); }
    GameManager& Game() { return Get<GameManager>(); }
    GameSettings& Settings() { return Get<GameSettings>(); }
    bool OfferShown() { return scene->FindObject(kAdLoot)->active; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scenes->Frame(1.0f / 60);
    }
    // The boss takes hits it lives through until it offers its bonus.
    bool HitUntilOffered(int hits = 200) {
        Monster& boss = Get<Monster>();
        // The offer need not come with the first hit, so the blows go on until it shows. False
        // means that the whole run of hits brought none.
        for (int i = 0; i < hits && !OfferShown(); ++i) {
            Get<Damage>().playerDamage = 1;
            boss.ProcessHit();
        }
        return OfferShown();
    }
    void SlayTheBoss() {
        Monster& boss = Get<Monster>();
        // Damage equal to the health left makes a single hit enough.
        Get<Damage>().playerDamage = boss.mobCurrentHP;
        boss.ProcessHit();
    }
};

TEST(BossOfferReward, TheCrooglsRangeFollowsTheCharacterLevel) {
    const struct {
        int playerLvl, lowest, highest;
    } rows[] = {{1, 80, 120},   {10, 80, 120},  {11, 120, 160}, {15, 120, 160}, {16, 200, 240}, {20, 200, 240},
                {21, 240, 280}, {25, 240, 280}, {26, 280, 320}, {30, 280, 320}, {31, 320, 360}, {35, 320, 360},
                {36, 360, 400}, {40, 360, 400}, {41, 400, 500}, {90, 400, 500}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.playerLvl);
        const AdsManager::CrooglRange range = AdsManager::CrooglsRewardRange(row.playerLvl);
        EXPECT_EQ(range.lowest, row.lowest);
        EXPECT_EQ(range.highest, row.highest);
    }
}

TEST(BossOfferReward, DifficultyAndTheCrooglBonusEachRaiseTheDrawByHalvesRoundedDown) {
    const struct {
        int drawn, difLvl;
        bool crooglBonus;
        int croogls;
    } rows[] = {{120, 0, false, 120}, {120, 1, false, 180}, {120, 2, false, 240}, {120, 0, true, 180},
                {120, 1, true, 270},  {120, 2, true, 360},  {121, 1, false, 181}, {121, 1, true, 271},
                {81, 0, true, 121}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.drawn) + " on " + std::to_string(row.difLvl));
        EXPECT_EQ(AdsManager::RaisedCrooglsReward(row.drawn, row.difLvl, row.crooglBonus), row.croogls);
    }
}

// Level 12 on hard with the croogl bonus: 120 to 160 drawn, each raised
// twice by half; one reward in five doubles croogls and crystals alike.
TEST(BossOfferReward, ALevelTwelveHardPlayerWithTheBonusGetsEveryRaisedDrawAndSometimesTwice) {
    BossFight fight;
    Data& data = fight.Game().data;
    data.playerLvl = 12;
    data.bonus_croogls = 1;
    fight.Settings().difLvl = 1;
    std::set<int> plain;
    for (int drawn = 120; drawn <= 160; ++drawn) plain.insert(AdsManager::RaisedCrooglsReward(drawn, 1, true));
    ASSERT_EQ(*plain.begin(), 270);

    std::set<int> counted;
    for (int i = 0; i < 600; ++i) {
        fight.Credits().CountCrooglsReward();
        counted.insert(fight.Credits().rewardCroogls);
    }
    // Equal sets prove two things: no draw falls outside 120 to 160, and both ends can come up.
    // The 41 draws give 41 different rewards, from 270 to 360, and 600 tries leave next to no
    // chance of missing one.
    EXPECT_EQ(counted, plain);

    constexpr int kRewards = 200;
    int doubled = 0;
    for (int i = 0; i < kRewards; ++i) {
        AdsManager& credits = fight.Credits();
        credits.Reward();
        // The crystals tell whether this reward was doubled, since a plain one gives at most 5 and
        // a doubled one at least 6. The croogls are then halved before they are looked up. About
        // 40 of the 200 should be doubled.
        const bool twice = credits.rewardCry > 5;
        doubled += twice;
        EXPECT_EQ(plain.count(twice ? credits.rewardCroogls / 2 : credits.rewardCroogls), 1u) << credits.rewardCroogls;
    }
    EXPECT_GT(doubled, kRewards * 12 / 100);
    EXPECT_LT(doubled, kRewards * 28 / 100);
}

TEST(BossOffer, OnlyASurvivingBossHitFromStageTwoOnOffersIt) {
    const struct {
        const char* what;
        int mobClass, latestStage;
        bool offered;
    } rows[] = {{"a boss at stage 2", Monster::kBoss, 2, true},
                {"a boss before stage 2", Monster::kBoss, 1, false},
                {"an ordinary monster", Monster::kOrdinary, 5, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh fight for each row, because the offer comes once per scene load.
        BossFight fight;
        fight.Get<Monster>().mobClass = row.mobClass;
        fight.Game().data.latestStage = row.latestStage;
        EXPECT_EQ(fight.HitUntilOffered(), row.offered);
    }
}

TEST(BossOffer, TheOfferShowsItsRewardAndComesOncePerSceneLoad) {
    BossFight fight;
    ASSERT_TRUE(fight.HitUntilOffered());
    AdsManager& credits = fight.Credits();
    EXPECT_TRUE(credits.adLootShow);
    EXPECT_TRUE(fight.Get<Monster>().adLootShow);
    const bool crystals = credits.adRewardType == AdsManager::kCrystals;
    EXPECT_EQ(fight.scene->FindObject(kAdLootText)->text->text, crystals ? "+ Кри" : "+ Круглы");
    EXPECT_EQ(fight.scene->FindObject(kAdLootElement)->sprite->image, crystals ? kCrystalIcon : kCrooglIcon);

    fight.Get<Monster>().adLootShow = false;  // even a monster that forgot
    // HitUntilOffered returns true at once while the offer is on screen, so it is hidden first.
    // With the monster's own flag cleared too, the flag in AdsManager is left to hold a second
    // offer back.
    fight.scene->FindObject(kAdLoot)->active = false;
    EXPECT_FALSE(fight.HitUntilOffered());
}

// The advert stays on screen for ten seconds: the hit timer stands still
// all that time, and the boss's two extra seconds come with the credit.
TEST(BossOffer, ItsAdvertPausesTheBattleAndTheCreditRestartsTheTimerWithTwoMore) {
    BossFight fight;
    ASSERT_TRUE(fight.HitUntilOffered());
    AdsManager& credits = fight.Credits();
    const int type = credits.adRewardType;
    // A copy, not a reference, so that it keeps the balances from before the credit.
    const Data before = fight.Game().data;
    ASSERT_TRUE(fight.scene->PressAction("RewardedAdMob.ShowRewardedAd(1)"));
    ASSERT_TRUE(fight.held.showing);
    const float timeLeft = fight.Game().timeLeft;
    fight.Frames(600);
    EXPECT_EQ(fight.Game().timeLeft, timeLeft);
    EXPECT_TRUE(fight.Settings().PausedFor(GameSettings::kPauseAdvert));

    fight.held.Finish(true);
    fight.Frames(1);
    EXPECT_FALSE(fight.Settings().gameSessionPaused);
    // An exact match: the frame that pays the reward takes nothing off the restarted timer.
    EXPECT_EQ(fight.Game().timeLeft, fight.Settings().maxTimeLeft + 2);
    EXPECT_FALSE(fight.OfferShown());
    const Data& after = fight.Game().data;
    if (type == AdsManager::kCrystals) {
        EXPECT_EQ(after.mana, before.mana + credits.rewardCry);
        EXPECT_EQ(after.croogls, before.croogls);
    } else {
        EXPECT_EQ(after.croogls, before.croogls + credits.rewardCroogls);
        EXPECT_EQ(after.mana, before.mana);
    }
    // One frame more than the delay, as the cast drops any part of a frame. The shine lasts two
    // seconds and is still lit when the notice opens.
    fight.Frames(int(AdsManager::kNoticeDelay * 60) + 1);
    EXPECT_TRUE(fight.scene->FindObject(kRewardNotice)->active);
    EXPECT_TRUE(fight.scene->FindObject(BonusEffectName(type))->active);
}

// The boss falls to a spell already flying when its advert began: the
// offer goes with it, the advert still pays, and the timer keeps resting
// for the walk to the next monster.
TEST(BossOffer, ABossSlainDuringItsAdvertTakesTheOfferAndLeavesTheTimerResting) {
    BossFight fight;
    ASSERT_TRUE(fight.HitUntilOffered());
    ASSERT_TRUE(fight.scene->PressAction("RewardedAdMob.ShowRewardedAd(1)"));
    fight.SlayTheBoss();
    fight.Frames(1);
    EXPECT_FALSE(fight.OfferShown());
    // 100 is the timer's value at rest between monsters. The credit below must leave it so,
    // instead of setting the maximum plus two as it does with a living boss.
    ASSERT_EQ(fight.Game().timeLeft, 100);
    // Taken after the boss has fallen, so that its own loot is not counted as the advert's. The
    // two balances are added because the reward may be of either kind.
    const int earned = fight.Game().data.croogls + fight.Game().data.mana;
    fight.held.Finish(true);
    fight.Frames(1);
    EXPECT_EQ(fight.Game().timeLeft, 100);
    EXPECT_GT(fight.Game().data.croogls + fight.Game().data.mana, earned);
    EXPECT_FALSE(fight.Settings().gameSessionPaused);
}

TEST(BossOffer, AnOfferNotTakenGoesWhenItsBossFallsOrTheSessionEnds) {
    {
        BossFight fight;
        ASSERT_TRUE(fight.HitUntilOffered());
        fight.SlayTheBoss();
        fight.Frames(1);
        EXPECT_FALSE(fight.OfferShown());
    }
    {
        BossFight fight;
        ASSERT_TRUE(fight.HitUntilOffered());
        // Here the boss is still alive; the end of the session alone must take the offer away.
        fight.Get<UIManager>().ShowOrCloseSessionEndWindow();
        fight.Frames(1);
        EXPECT_FALSE(fight.OfferShown());
    }
}

// Closed early: nothing paid, the battle goes on, the offer stays.
TEST(BossOffer, AnAdvertClosedEarlyPaysNothingAndLetsTheBattleGoOn) {
    BossFight fight;
    ASSERT_TRUE(fight.HitUntilOffered());
    const Data before = fight.Game().data;
    ASSERT_TRUE(fight.scene->PressAction("RewardedAdMob.ShowRewardedAd(1)"));
    fight.held.Finish(false);
    fight.Frames(1);
    // The whole record is compared, so a change to anything in it would show, not just to the two
    // balances.
    EXPECT_EQ(fight.Game().data, before);
    EXPECT_FALSE(fight.Settings().gameSessionPaused);
    EXPECT_TRUE(fight.OfferShown());
}

}  // namespace
