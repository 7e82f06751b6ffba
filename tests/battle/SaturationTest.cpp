#include <climits>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"

using namespace krugl;

namespace {

// Stage 0 won with every answer right, from a record whose balance and
// statistics stand one below the int maximum: the pickups, the kills and
// the star bonus all add to them, and none wraps.
TEST(Saturation, AWinNearTheIntMaximumStaysAtTheMaximum) {
    FightKit kit;
    Data& data = kit.Get<GameManager>().data;
    for (std::int32_t* counter : {&data.croogls, &data.crooglsReceived, &data.rightAnswers, &data.mobsSlayed,
                                  &data.bossesSlayed, &data.comboDealt})
        *counter = INT_MAX - 1;
    data.damageDealt = std::numeric_limits<float>::max();
    Write(kit.prefs, keys::CompletedFustRuns, INT_MAX);
    Write(kit.prefs, keys::StagePasses(0, 0), INT_MAX);
    UIManager& ui = kit.Get<UIManager>();
    for (int step = 0; step < 120 && !ui.endWindow; ++step) {
        if (kit.Get<Hit>().canHit) kit.Answer(true);
        kit.Run(0.5f);
    }
    ASSERT_TRUE(ui.endWindow);
    const GameManager& game = kit.Get<GameManager>();
    EXPECT_GT(game.sessionCrooglsRecieved, 0);
    EXPECT_GT(game.starBonus, 0) << "a perfect score earns its bonus";
    EXPECT_EQ(data.croogls, INT_MAX);
    EXPECT_EQ(data.crooglsReceived, INT_MAX);
    EXPECT_EQ(data.rightAnswers, INT_MAX);
    EXPECT_EQ(data.mobsSlayed, INT_MAX);
    EXPECT_EQ(data.damageDealt, std::numeric_limits<float>::max());
    EXPECT_EQ(Read(kit.prefs, keys::StagePasses(0, 0)), INT_MAX);
    EXPECT_EQ(kit.scene->FindObject("CrooglText")->text->text, std::to_string(INT_MAX));
}

}  // namespace
