#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"

using namespace krugl;

namespace {

TEST(Player, MaximumHitPointsTakeVitalityBonusPotionAndDebuff) {
    struct Case {
        int vitality, bonusHp, bonusUpCount;
        float debaf, hpPotion;
        float max, withoutDebaf;
    } const cases[] = {
        {5, 0, 0, 1, 0, 24, 24},
        {5, 1, 2, 1, 0, 30, 30},
        {5, 0, 0, 0.9f, 0, 22, 24},   // 21.6
        {5, 0, 0, 1, 0.25f, 30, 30},  // 24 * 1.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vitality << " " << c.bonusHp << " " << c.debaf << " " << c.hpPotion);
        FightKit kit;
        Data& data = kit.Get<GameManager>().data;
        data.vitality = c.vitality;
        data.bonus_hp = c.bonusHp;
        data.bonusUpCount = c.bonusUpCount;
        data.debaf = c.debaf;
        Write(kit.prefs, keys::Baff(Potion::Hp), c.hpPotion);
        Player& player = kit.Get<Player>();
        player.PlayerMaxHPCount();
        EXPECT_EQ(player.playerMaxHP, c.max);
        EXPECT_EQ(player.playerMaxHPNoDebaf, c.withoutDebaf);
    }
}

TEST(Player, WithADebuffRunningTheHitPointsCarryOverAndRightAfterADeathTheyAreFull) {
    FightKit kit;
    Data& data = kit.Get<GameManager>().data;
    Player& player = kit.Get<Player>();
    data.debaf = 0.9f;
    data.remainingHP = 7;
    player.PlayerMaxHPCount();
    EXPECT_EQ(player.playerCurrentHP, 7);
    Write(kit.prefs, keys::DebafApplied, 1);
    player.PlayerMaxHPCount();
    EXPECT_EQ(player.playerCurrentHP, player.playerMaxHP);
    EXPECT_EQ(Read(kit.prefs, keys::DebafApplied), 0);
}

TEST(Player, RunningOutOfHitPointsCostsAHeartAndRefillsThem) {
    FightKit kit;
    Player& player = kit.Get<Player>();
    Data& data = kit.Get<GameManager>().data;
    player.playerCurrentHP = 5;
    kit.Get<Damage>().mobDamage = 7;
    player.ProcessHit();
    EXPECT_EQ(data.hearts, 2);
    EXPECT_EQ(player.playerCurrentHP, player.playerMaxHP);
    EXPECT_EQ(data.remainingHP, player.playerMaxHP);
    EXPECT_TRUE(kit.Logged("Эссенция жизни потеряна!"));
    EXPECT_EQ(kit.scene->FindObject("Heart2")->sprite->image, "icon_heart_empty.svg");
    EXPECT_FALSE(player.dead);
}

void LoseTheLastHeart(FightKit& kit) {
    Player& player = kit.Get<Player>();
    kit.Get<GameManager>().data.hearts = 1;
    player.playerCurrentHP = 1;
    kit.Get<Damage>().mobDamage = 7;
    player.ProcessHit();
}

TEST(Player, TheLastHeartEndsTheFightAtOnceAndTheFirstDeathShowsItsScene) {
    FightKit kit;
    Hit& hit = kit.Get<Hit>();
    LoseTheLastHeart(kit);
    EXPECT_TRUE(kit.Get<Player>().dead);
    EXPECT_FALSE(hit.canHit);
    EXPECT_TRUE(kit.Logged("Вы погибли :("));
    EXPECT_EQ(Read(kit.prefs, keys::DebafApplied), 1);
    EXPECT_EQ(kit.Get<GameManager>().data.debaf, 0.95f);
    hit.AllowAnswers();  // a late contact
    EXPECT_FALSE(hit.canHit);

    kit.Run(2.1f);
    EXPECT_FALSE(kit.scene->FindObject("FirstDeathWindow")->active);
    kit.Run(0.2f);
    ASSERT_TRUE(kit.scene->FindObject("FirstDeathWindow")->active);
    EXPECT_TRUE(kit.Get<GameSettings>().gameSessionPaused);
    EXPECT_TRUE(kit.scene->PressAction("UIManager.CloseFirstDeath"));
    EXPECT_TRUE(kit.scene->PressAction("UIManager.CloseFirstDeath"));
    kit.Run(0.5f);
    EXPECT_EQ(Read(kit.prefs, keys::PlayerDeathsCount), 1);
    EXPECT_EQ(kit.Get<GameManager>().data.hearts, 3);
    EXPECT_TRUE(kit.Get<UIManager>().endWindow);
    EXPECT_EQ(kit.scene->FindObject("EndTitle")->text->text, "Поражение");
}

TEST(Player, ALaterDeathWithFewKillsEndsTheStageAtOnce) {
    FightKit kit;
    Write(kit.prefs, keys::PlayerDeathsCount, 1);
    LoseTheLastHeart(kit);
    kit.Run(2.3f);
    EXPECT_TRUE(kit.Get<UIManager>().endWindow);
    EXPECT_EQ(Read(kit.prefs, keys::PlayerDeathsCount), 2);
    EXPECT_EQ(kit.Get<GameManager>().data.hearts, 3);
}

struct ContinueOffered : ::testing::Test {
    FightKit kit;
    void SetUp() override {
        Write(kit.prefs, keys::PlayerDeathsCount, 1);
        kit.Get<GameSettings>().mobsSlayed = kit.Get<Player>().mobsSlayedToHaveContinueChance;
        LoseTheLastHeart(kit);
        kit.Run(2.3f);
        ASSERT_TRUE(kit.scene->FindObject("ContinueWindow")->active);
    }
};

TEST_F(ContinueOffered, PaidWithCrystalsTheFightGoesOnOnce) {
    GameManager& game = kit.Get<GameManager>();
    game.data.mana = 12;
    EXPECT_TRUE(kit.scene->PressAction("GameManager.BuyGameContinue(5)"));
    EXPECT_FALSE(kit.scene->PressAction("GameManager.BuyGameContinue(5)"));  // the window has closed
    game.BuyGameContinue(5);
    EXPECT_EQ(game.data.mana, 7);
    EXPECT_EQ(game.timeLeft, 14);
    EXPECT_EQ(game.data.hearts, 3);
    EXPECT_TRUE(kit.Logged("Второй шанс!"));
    EXPECT_TRUE(kit.Get<Hit>().canHit);
    EXPECT_FALSE(kit.Get<Player>().dead);
    EXPECT_FALSE(kit.Get<GameSettings>().gameSessionPaused);
    EXPECT_EQ(kit.Get<Player>().playerCurrentHP, kit.Get<Player>().playerMaxHP);
}

TEST_F(ContinueOffered, TooFewCrystalsKeepTheOfferAndDecliningLosesTheStage) {
    GameManager& game = kit.Get<GameManager>();
    game.data.mana = 4;
    EXPECT_TRUE(kit.scene->PressAction("GameManager.BuyGameContinue(5)"));
    EXPECT_EQ(game.data.mana, 4);
    EXPECT_TRUE(kit.scene->FindObject("ContinueWindow")->active);
    EXPECT_TRUE(kit.scene->PressAction("UIManager.CloseContinueChance"));
    EXPECT_TRUE(kit.Get<UIManager>().endWindow);
    EXPECT_EQ(game.data.hearts, 3);
    EXPECT_EQ(kit.scene->FindObject("EndTitle")->text->text, "Поражение");
}

}  // namespace
