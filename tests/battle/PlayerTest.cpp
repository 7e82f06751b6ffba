/*
 * Checks how a fight treats the player's hit points, hearts and deaths. A FightKit supplies the
 * running fight; a test sets the record, the preferences or the monster's damage, calls the player
 * or presses a scene button, and reads back what they then hold. LoseTheLastHeart brings about a
 * death, and ContinueOffered builds on it to reach the paid continue. The outcome of a death comes
 * after a pause, so the order matters: set the counts, take the hit, run the clock, then look.
 */
#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/UIManager.h"

using namespace krugl;

namespace {

// The expected maxima are whole because the count rounds: 24 * 0.9 = 21.6 gives 22, not 21. The
// potion raises both values (24 to 30), while the debuff lowers max alone and leaves withoutDebaf
// at 24.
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
        // The potion's strength is read from the preferences, not from the record, so it has to be
        // written before the count runs.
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
    // The flag stands for a death just suffered. The count then passes over the 7 carried over,
    // fills the hit points and puts the flag back to 0, so one death gives one refill.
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
    // 5 hit points against 7 damage: the 2 in excess go with the lost heart and are not taken from
    // the refilled hit points.
    player.ProcessHit();
    EXPECT_EQ(data.hearts, 2);
    EXPECT_EQ(player.playerCurrentHP, player.playerMaxHP);
    // The record has to follow the refill, since with a debuff running the count takes the current
    // hit points from remainingHP.
    EXPECT_EQ(data.remainingHP, player.playerMaxHP);
    EXPECT_TRUE(kit.Logged("Эссенция жизни потеряна!"));
    EXPECT_EQ(kit.scene->FindObject("Heart2")->sprite->image, "icon_heart_empty.svg");
    EXPECT_FALSE(player.dead);
}

// Brings about a death in one hit: 7 damage on 1 hit point of the last heart. The counts that
// choose what follows are set by the caller beforehand, and the pause after the death is the
// caller's to run.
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

    // The two runs bracket the pause: the window is still closed at 2.1 seconds and open by 2.3.
    kit.Run(2.1f);
    EXPECT_FALSE(kit.scene->FindObject("FirstDeathWindow")->active);
    kit.Run(0.2f);
    ASSERT_TRUE(kit.scene->FindObject("FirstDeathWindow")->active);
    EXPECT_TRUE(kit.Get<GameSettings>().gameSessionPaused);
    // Five replicas, one button each; a second press of a button acts not.
    for (int replica = 0; replica < 5; ++replica) {
        const std::string button = "Btn.BtnCSFRAnim(" + std::to_string(replica) + ")";
        ASSERT_TRUE(kit.scene->PressAction(button)) << replica;
        kit.scene->PressAction(button);
        // Holds after the fifth press too: the fight's end window waits for the clock, so it is
        // checked before the run.
        EXPECT_FALSE(kit.Get<UIManager>().endWindow);
        kit.Run(0.5f);
    }
    EXPECT_FALSE(kit.scene->FindObject("FirstDeathWindow")->active);
    EXPECT_EQ(Read(kit.prefs, keys::PlayerDeathsCount), 1);
    EXPECT_EQ(kit.Get<GameManager>().data.hearts, 3);
    EXPECT_TRUE(kit.Get<UIManager>().endWindow);
    EXPECT_EQ(kit.scene->FindObject("EndTitle")->text->text, "Поражение");
}

TEST(Player, ALaterDeathWithFewKillsEndsTheStageAtOnce) {
    FightKit kit;
    // One death already counted keeps the first death's scene away, and with few kills no continue
    // is offered either.
    Write(kit.prefs, keys::PlayerDeathsCount, 1);
    LoseTheLastHeart(kit);
    kit.Run(2.3f);
    EXPECT_TRUE(kit.Get<UIManager>().endWindow);
    EXPECT_EQ(Read(kit.prefs, keys::PlayerDeathsCount), 2);
    EXPECT_EQ(kit.Get<GameManager>().data.hearts, 3);
}

// The third death of a stage: the continue is offered for crystals only.
struct ContinueOffered : ::testing::Test {
    FightKit kit;
    // Each value rules out another outcome: a counted death skips the first death's scene, and
    // kills exactly at the threshold are enough for the offer. A failed ASSERT here keeps the
    // test's body from running without the window.
    void SetUp() override {
        Write(kit.prefs, keys::PlayerDeathsCount, 1);
        kit.Get<Player>().currentGameDeathsCount = 2;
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
    // Called past the button, the purchase must still refuse once the offer has closed: 12 - 5 = 7
    // is charged a single time.
    game.BuyGameContinue(5);
    EXPECT_EQ(game.data.mana, 7);
    EXPECT_EQ(game.timeLeft, 14);
    EXPECT_EQ(game.data.hearts, 3);
    EXPECT_TRUE(kit.Logged("Никогда не сдавайся!"));
    EXPECT_TRUE(kit.Get<Hit>().canHit);
    // The death has to be undone along with the pause, because AllowAnswers leaves canHit false
    // while the player is dead.
    EXPECT_FALSE(kit.Get<Player>().dead);
    EXPECT_FALSE(kit.Get<GameSettings>().gameSessionPaused);
    EXPECT_EQ(kit.Get<Player>().playerCurrentHP, kit.Get<Player>().playerMaxHP);
}

TEST_F(ContinueOffered, TooFewCrystalsKeepTheOfferAndDecliningLosesTheStage) {
    GameManager& game = kit.Get<GameManager>();
    game.data.mana = 4;
    // True means that the button acted, not that the purchase went through: 4 crystals do not
    // cover the price of 5.
    EXPECT_TRUE(kit.scene->PressAction("GameManager.BuyGameContinue(5)"));
    EXPECT_EQ(game.data.mana, 4);
    EXPECT_TRUE(kit.scene->FindObject("ContinueWindow")->active);
    EXPECT_TRUE(kit.scene->FindObject("NoMannaNotice")->active) << "too few crystals are told over the offer";
    EXPECT_TRUE(kit.scene->PressAction("UIManager.CloseNotificationNoManna"));
    EXPECT_TRUE(kit.scene->PressAction("UIManager.CloseContinueChance"));
    EXPECT_TRUE(kit.Get<UIManager>().endWindow);
    // The hearts are refilled for the next battle even though this one is lost.
    EXPECT_EQ(game.data.hearts, 3);
    EXPECT_EQ(kit.scene->FindObject("EndTitle")->text->text, "Поражение");
}

}  // namespace

namespace {

// A record saved right after the last heart went (the game was closed in
// the death's pause) starts the next battle with its hearts refilled.
TEST(Player, ABattleStartingWithNoHeartsGetsThreeBack) {
    FightKit kit;
    kit.Get<GameManager>().data.hearts = 0;
    // The zero has to be stored before Begin, which starts the battle from the saved record.
    kit.Get<SaveManager>().Save();
    kit.Begin();
    EXPECT_EQ(kit.Get<GameManager>().data.hearts, 3);
    EXPECT_EQ(kit.scene->FindObject("Heart0")->sprite->image, "icon_heart.svg");
}

// The last heart and the monster go in the same moment: the fallen player
// stays put, and walks on to the next monster only after a continue.
TEST_F(ContinueOffered, APlayerWhoFellWithHisMonsterWalksOnOnlyAfterAContinue) {
    Player& player = kit.Get<Player>();
    Monster& monster = kit.Get<Monster>();
    kit.Get<GameSettings>().mobsOnStage = 10;  // another monster, not the portal, comes next
    kit.Get<Damage>().playerDamage = 1e6f;
    monster.ProcessHit();
    // Taken after the monster has fallen, so an exact match 3 seconds later proves that the player
    // never set off.
    const float x = player.figure->transform.position.x;
    kit.Run(3);
    EXPECT_EQ(player.figure->transform.position.x, x);
    // Exactly the price: a balance equal to it is enough.
    kit.Get<GameManager>().data.mana = 5;
    ASSERT_TRUE(kit.scene->PressAction("GameManager.BuyGameContinue(5)"));
    EXPECT_FALSE(monster.mobCanvas->active) << "the next monster is not reached yet";
    kit.Run(6);
    // The walk ends about 5.5 to the left of the monster's new place; the tolerance allows for
    // where the last frame leaves the figure.
    EXPECT_NEAR(player.figure->transform.position.x, monster.newPos.x - 5.5f, 0.5f);
    EXPECT_TRUE(kit.Get<Hit>().canHit);
    // SetUp wrote 1 and this death adds one; neither the monster's fall nor the continue may add
    // another.
    EXPECT_EQ(Read(kit.prefs, keys::PlayerDeathsCount), 2) << "one death, counted once";
}

TEST(Player, TheFirstArrivalShowsTheAnswerHintUntilTheFirstRightAnswer) {
    FightKit kit;
    SceneObject* hint = kit.scene->FindObject("FirstAnswerScreamer");
    ASSERT_TRUE(hint->active);
    kit.Run(5);
    EXPECT_GT(hint->LookAlpha(), 0.9f);
    MathManager& math = kit.Get<MathManager>();
    // Types the answer as a player would, from the leftmost digit: 42 becomes EnterNumber(4), then
    // EnterNumber(2). This suits answers without a minus sign.
    for (char digit : std::to_string(math.correctAnswer)) math.EnterNumber(digit - '0');
    math.CheckAnswer();
    kit.Run(0.5f);
    EXPECT_EQ(hint->LookAlpha(), 0);
    EXPECT_EQ(kit.scene->FindObject("FirstAnswerHintText")->LookAlpha(), 0);
    EXPECT_EQ(Read(kit.prefs, keys::FirstAnswerScreamer), 2);
}

}  // namespace
