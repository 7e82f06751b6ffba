#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "economy/HeartsTimer.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

// A clock set back before the death time starts the debuff's full time
// again from the moment it was set back, once; a clock set back less than
// the time already run only takes that time back.
TEST(HeartsTimerClockBack, TheFullTimeRunsFromTheMomentTheClockWasSetBack) {
    const struct {
        double secondsAfterDeath;
        double setBack;
        bool closedMeanwhile;  // the game started again after the set-back
        double secondsLeft;
    } cases[] = {
        {0, 86'400, false, 300},      {0, 86'400, true, 300},   {120, 365 * 86'400.0, false, 300},
        {200, 201, true, 300},        {200, 100, false, 200},   {200, 100, true, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsAfterDeath) + " s after the death, " + std::to_string(c.setBack) +
                     " s back" + (c.closedMeanwhile ? ", restarted" : ""));
        BattleKit kit;
        kit.LoadGame();  // level 1: five minutes
        kit.Get<HeartsTimer>().StartHeartsTimer();
        const std::string death = Read(kit.prefs, keys::LastTimePlayerSlayed);
        kit.clock.AdvanceSeconds(c.secondsAfterDeath);
        kit.scenes->Frame(1.0f / 60);
        kit.clock.AdvanceSeconds(-c.setBack);
        const std::string setBackAt = std::to_string(kit.clock.UtcTicks());
        if (c.closedMeanwhile) kit.LoadGame();
        kit.scenes->Frame(1.0f / 60);
        HeartsTimer& timer = kit.Get<HeartsTimer>();
        EXPECT_FLOAT_EQ(timer.secondsLeft, float(c.secondsLeft));
        EXPECT_EQ(Read(kit.prefs, keys::LastTimePlayerSlayed), c.setBack > c.secondsAfterDeath ? setBackAt : death);

        kit.clock.AdvanceSeconds(c.secondsLeft - 1);
        kit.scenes->Frame(1.0f / 60);
        EXPECT_TRUE(timer.heartsTimerActive);
        EXPECT_FLOAT_EQ(kit.Get<GameManager>().data.debaf, 0.95f);
        kit.clock.AdvanceSeconds(2);
        kit.scenes->Frame(1.0f / 60);
        EXPECT_FALSE(timer.heartsTimerActive);
        EXPECT_EQ(kit.Get<GameManager>().data.debaf, 1);
    }
}

}  // namespace
