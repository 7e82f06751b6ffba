/*
 * Runs the rewarded advert flow on a headless game: a button press or a direct ShowRewardedAd call
 * asks for an advert, an outcome scripted beforehand with SetNext decides how it ends, and frames
 * stepped by hand bring the reward. The checks then read the windows, the sound events, the log
 * and the saved preferences. Each test builds its own AdKit, so advert counts, the clock and the
 * stored time of the last advert do not pass from one test to the next.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "services/RewardedAdMob.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"

using namespace krugl;
using Next = HeadlessAds::Next;

namespace {

struct AdKit : BattleKit {
    // Set while the kit is constructed, after the BattleKit base, so a test starts with the game
    // scene loaded. The pointer is not renewed by a later load; after one, read through Get or
    // scenes.
    Scene* scene = &LoadGame();

    RewardedAdMob& Adverts() { return Get<RewardedAdMob>(); }
    // The found object is dereferenced at once, so the name must exist in the current scene.
    bool Shown(const char* name) { return scenes->Current()->FindObject(name)->active; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scenes->Frame(1.0f / 60);
    }
    // Counts looped and one-off plays alike; each comparison adds 0 or 1 to the sum.
    int Played(const std::string& sound) const {
        int plays = 0;
        for (const auto& e : audio.Events()) plays += e.name == sound && (e.op == "play" || e.op == "playOnce");
        return plays;
    }
    void OpenContinueChance() {
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line.
        Get<UIManager>().ChanceToContinueAfterDeath();
        ASSERT_TRUE(Get<UIManager>().windowActive[UIManager::kContinueChance]);
    }
};

TEST(RewardedAd, WithoutAnAdvertThePressFlipsTheNoticeThatSitsAboveTheWindows) {
    AdKit kit;
    kit.ads.SetNext(Next::None);
    kit.OpenContinueChance();
    ASSERT_TRUE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(2)"));
    EXPECT_TRUE(kit.Shown("NoAdWindow"));
    EXPECT_FALSE(kit.Shown("NoAdWindowTime"));
    // The notice covers the continue window; only its own button is reachable.
    EXPECT_FALSE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(2)"));
    ASSERT_TRUE(kit.scene->PressKey("Escape"));
    EXPECT_FALSE(kit.Shown("NoAdWindow"));
    EXPECT_TRUE(kit.Get<UIManager>().windowActive[UIManager::kContinueChance]);
    // Direct calls are not subject to the reach check of PressAction. The first call opens the
    // notice and the second closes it, so two in a row end with it hidden and no advert shown.
    kit.Adverts().ShowRewardedAd(2);
    kit.Adverts().ShowRewardedAd(2);
    EXPECT_FALSE(kit.Shown("NoAdWindow"));
    EXPECT_EQ(kit.ads.Shows(), 0);
}

TEST(RewardedAd, ASecondAdvertWaitsFortyFiveSecondsAfterTheFirstWasShown) {
    AdKit kit;
    RewardedAdMob& adverts = kit.Adverts();
    adverts.ShowRewardedAd(0);  // the first one has no pause to keep
    kit.Frames(1);
    EXPECT_EQ(kit.ads.Shows(), 1);
    EXPECT_EQ(Read(kit.prefs, keys::LastTimeAdWatched), "01.01.2026 09:00:00");
    // One second short of the pause: the request is refused with the time notice, not the one for
    // a missing advert, and the show count stays at 1.
    kit.clock.AdvanceSeconds(44);
    adverts.ShowRewardedAd(0);
    EXPECT_TRUE(kit.Shown("NoAdWindowTime"));
    EXPECT_FALSE(kit.Shown("NoAdWindow"));
    EXPECT_TRUE(kit.log.Contains("Секунд с последней активности 44"));
    EXPECT_EQ(kit.ads.Shows(), 1);
    // The notice is put away first, so the check after the next request can tell whether it was
    // opened again.
    adverts.OpenCloseNoAdWindowTime();
    // 44 + 1 = 45, and exactly 45 seconds is already enough.
    kit.clock.AdvanceSeconds(1);
    adverts.ShowRewardedAd(0);
    EXPECT_FALSE(kit.Shown("NoAdWindowTime"));
    EXPECT_EQ(kit.ads.Shows(), 2);
}

TEST(RewardedAd, OnlyAWatchedAdvertContinuesTheBattle) {
    AdKit kit;
    kit.OpenContinueChance();
    kit.ads.SetNext(Next::Fail);
    ASSERT_TRUE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(2)"));
    kit.Frames(1);
    EXPECT_TRUE(kit.Get<UIManager>().windowActive[UIManager::kContinueChance]);
    EXPECT_EQ(kit.Played("Блок за рекламу"), 0);
    EXPECT_TRUE(kit.ads.RewardedLoaded());  // another one was asked for

    kit.ads.SetNext(Next::Complete);
    // With the pause over, only the scripted outcome differs from the first try.
    kit.clock.AdvanceSeconds(45);
    ASSERT_TRUE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(2)"));
    EXPECT_TRUE(kit.Get<UIManager>().windowActive[UIManager::kContinueChance]);  // the reward comes later
    kit.Frames(1);
    EXPECT_FALSE(kit.Get<UIManager>().windowActive[UIManager::kContinueChance]);
    EXPECT_FALSE(kit.Get<GameSettings>().gameSessionPaused);
    EXPECT_EQ(kit.Played("Блок за рекламу"), 1);
    // The failed advert counts as a show too: 1 + 1.
    EXPECT_EQ(kit.ads.Shows(), 2);
    EXPECT_TRUE(kit.ads.RewardedLoaded());
}

TEST(RewardedAd, TheDebuffRewardLiftsThePenaltyAndUnknownRewardsGiveNothing) {
    AdKit kit;
    GameManager& game = kit.Get<GameManager>();
    game.data.debaf = 0.5f;
    const int croogls = game.data.croogls;
    kit.Adverts().ShowRewardedAd(7);
    kit.Frames(1);
    EXPECT_TRUE(kit.log.Contains("Нет такой награды"));
    EXPECT_EQ(game.data.debaf, 0.5f);
    // Longer than the 45 second pause, so the second request cannot be held back by the first.
    kit.clock.AdvanceSeconds(60);
    kit.Adverts().ShowRewardedAd(0);
    kit.Frames(1);
    EXPECT_EQ(game.data.debaf, 1.0f);
    // This reward changes the debuff alone and pays no croogls.
    EXPECT_EQ(game.data.croogls, croogls);
    // One play over both adverts: the unknown reward adds no sound of its own.
    EXPECT_EQ(kit.Played("Блок за рекламу"), 1);
}

TEST(RewardedAd, DoubleCrooglsPaysOnceForTwoPressesAndRecountsTheEndWindow) {
    AdKit kit;
    GameManager& game = kit.Get<GameManager>();
    GameSettings& settings = kit.Get<GameSettings>();
    game.rightAnswers = 3;
    game.sessionCrooglsRecieved = 50;
    settings.mobsSlayed = settings.mobsOnStage;
    kit.Get<UIManager>().ShowOrCloseSessionEndWindow();
    // Both values are read after the end window has opened, so anything it changes is already in
    // them and the later difference comes from the advert.
    const int stars = game.starBonus;
    const int balance = game.data.croogls;
    ASSERT_GE(stars, 10);
    ASSERT_TRUE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(3)"));
    EXPECT_TRUE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(3)"));  // the same frame
    // 90 frames of 1/60 s are 1.5 seconds of game time, enough for the reward to arrive and the
    // window to finish its recount.
    kit.Frames(90);
    EXPECT_EQ(kit.ads.Shows(), 1);
    EXPECT_FALSE(kit.Shown("NoAdWindow"));  // the second press asked for nothing
    EXPECT_FALSE(kit.Shown("NoAdWindowTime"));
    // With a balance of 200 and 10 stars the sum is 200 + 50 + 10 = 260; the session then shows
    // 100 and the bonus "+20". A second payment would break this sum.
    EXPECT_EQ(game.data.croogls, balance + 50 + stars);
    EXPECT_EQ(game.sessionCrooglsRecieved, 100);
    EXPECT_EQ(game.starBonus, 2 * stars);
    EXPECT_FALSE(kit.scene->FindObject("DoubleCrooglsButton")->button->interactable);
    EXPECT_EQ(kit.scene->FindObject("EndCrooglsText")->text->text, "100");
    EXPECT_EQ(kit.scene->FindObject("EndBonusText")->text->text, "+" + std::to_string(2 * stars));
    EXPECT_FALSE(kit.scene->PressAction("RewardedAdMob.ShowRewardedAd(3)"));

    kit.scenes->Load(kGameSceneName);  // the record was saved with the reward
    kit.scenes->Frame(0);
    EXPECT_EQ(kit.Get<GameManager>().data.croogls, balance + 50 + stars);
}

// A stored time that cannot be read cannot measure the pause: the advert
// is shown and a readable time is stored.
TEST(RewardedAd, AnUnreadableLastAdvertTimeDoesNotStandInTheWay) {
    // The texts are a word, an empty string, a day its month does not have, a valid time with a
    // tail, and fields out of range.
    const char* stored[] = {"garbage", "", "31.02.2026 10:00:00", "01.01.2026 09:00:00 extra",
                            "99.99.9999 99:99:99"};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        AdKit kit;
        Write(kit.prefs, keys::LastTimeAdWatched, text);
        kit.Adverts().ShowRewardedAd(0);
        EXPECT_EQ(kit.ads.Shows(), 1);
        EXPECT_FALSE(kit.Shown("NoAdWindowTime"));
        kit.Frames(1);
        // Ten seconds is inside the pause, so the refusal below proves that the first show
        // replaced the bad text with a time that can be measured from.
        kit.clock.AdvanceSeconds(10);
        kit.Adverts().ShowRewardedAd(0);
        EXPECT_TRUE(kit.Shown("NoAdWindowTime"));
    }
}

}  // namespace
