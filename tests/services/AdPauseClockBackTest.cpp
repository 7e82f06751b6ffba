/*
 * Checks how the pause between two rewarded adverts behaves when the clock jumps. A fresh game
 * shows one advert, moves the clock and asks again: a refusal opens the pause notice and leaves
 * the count of shown adverts at 1, and the pause is over once that count reaches 2.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "engine/Scene.h"
#include "services/RewardedAdMob.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

// A clock set back before the last advert's time starts the whole pause
// again from the moment it was set back.
TEST(AdPauseClockBack, TheWholePauseRunsFromTheMomentTheClockWasSetBack) {
    const struct {
        double clockMoved;  // after the first advert
        int pauseLeft;
    } cases[] = {{-365 * 86'400.0, 45}, {-86'400, 45}, {-1, 45}, {20, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE("the clock moved by " + std::to_string(c.clockMoved) + " s");
        BattleKit kit;
        Scene& scene = kit.LoadGame();
        RewardedAdMob& adverts = kit.Get<RewardedAdMob>();
        SceneObject& pauseNotice = *scene.FindObject("NoAdWindowTime");
        adverts.ShowRewardedAd(0);
        kit.scenes->Frame(1.0f / 60);
        ASSERT_EQ(kit.ads.Shows(), 1);
        kit.clock.AdvanceSeconds(c.clockMoved);
        adverts.ShowRewardedAd(0);
        EXPECT_TRUE(pauseNotice.active);
        adverts.OpenCloseNoAdWindowTime();
        // Stops one second short of the end. After a jump of +20 s, 24 s more is still refused and
        // the 25th lets the advert through, 45 s after the first.
        kit.clock.AdvanceSeconds(c.pauseLeft - 1);
        adverts.ShowRewardedAd(0);
        EXPECT_TRUE(pauseNotice.active);
        adverts.OpenCloseNoAdWindowTime();
        EXPECT_EQ(kit.ads.Shows(), 1);
        kit.clock.AdvanceSeconds(1);
        adverts.ShowRewardedAd(0);
        EXPECT_FALSE(pauseNotice.active);
        EXPECT_EQ(kit.ads.Shows(), 2);
    }
}

}  // namespace
