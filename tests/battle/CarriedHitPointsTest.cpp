#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

// With a debuff running the hit points carry over from the last battle;
// an HP potion that ran then and has ended since lowers the maximum under
// them.
TEST(CarriedHitPoints, NeverStandAboveTheMaximum) {
    FightKit kit;
    Data& data = kit.Get<GameManager>().data;
    Player& player = kit.Get<Player>();
    data.vitality = 2;
    data.debaf = 0.9f;
    data.remainingHP = 24;  // 18 × 1.5 with the potion, as it ended
    Write(kit.prefs, keys::Baff(Potion::Hp), 0);
    player.PlayerMaxHPCount();
    EXPECT_EQ(player.playerMaxHP, 16);  // 18 × 0.9 = 16.2
    EXPECT_EQ(player.playerCurrentHP, 16);
    EXPECT_EQ(data.remainingHP, 16);
}

}  // namespace
