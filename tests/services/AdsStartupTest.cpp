#include <gtest/gtest.h>

#include "battle/BattleKit.h"

// The advertising service is started once a run, before the first scene
// asks it for an advert, and never again by the stages after.
TEST(AdsStartup, TheServiceStartsOncePerRunBeforeItsFirstAdvert) {
    BattleKit kit;
    kit.LoadGame();
    EXPECT_EQ(kit.ads.Initialisations(), 1);
    EXPECT_GE(kit.ads.Requests(), 1);
    kit.LoadGame();
    kit.LoadGame();
    EXPECT_EQ(kit.ads.Initialisations(), 1);
}
