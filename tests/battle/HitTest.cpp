/*
 * Plays single exchanges in the real battle scene: an answer or the combo button goes in, and the
 * tests check what changes at once and then, after some simulated time, what flies or lands.
 * canHit is the gate between the two: the player's attack closes it and the landing opens it
 * again, so an answer given in between is ignored. The kit first brings the player to the monster,
 * and the tests then set combo, timer and monster-type fields directly. Table cases build a fresh
 * kit so that no projectile or counter carries over.
 */
#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "battle/Spells.h"
#include "state/PrefKeys.h"

using namespace krugl;

namespace {

enum class Event { Right, Wrong, Button };

// Accepts whichever of the six is flying, so the caller need not know which spell was cast. The
// lookup is dereferenced unchecked, so these names must exist in the scene.
bool PlayerProjectileFlying(Scene& scene) {
    for (const char* name : {"water_0", "water_1", "fire_0", "fire_1", "lightning_0", "lightning_1"})
        if (scene.FindObject(name)->active) return true;
    return false;
}

TEST(Combo, EveryStateAndEventGoesWhereTheTableSays) {
    // In combo mode the first right answer charges (step 1) without attacking, and the second
    // fires and returns to step 0 with the mode still on. A wrong answer ends the mode only when a
    // charge is held, and the button switches the mode off from either step.
    struct Case {
        bool combo;
        int step;
        Event event;
        bool comboAfter;
        int stepAfter;
        const char* logged;  // the newest event line, or nullptr
        bool attacks;
    } const cases[] = {
        {false, 0, Event::Button, true, 0, "— усиление —", false},
        {false, 0, Event::Right, false, 0, nullptr, true},
        {false, 0, Event::Wrong, false, 0, nullptr, false},
        {true, 0, Event::Right, true, 1, "Заряжено!", false},
        {true, 0, Event::Wrong, true, 0, nullptr, false},
        {true, 0, Event::Button, false, 0, "— отмена —", false},
        {true, 1, Event::Right, true, 0, "Бах!", true},
        {true, 1, Event::Wrong, false, 0, "— отмена —", false},
        {true, 1, Event::Button, false, 0, "— отмена —", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "combo " << c.combo << " step " << c.step << " event " << int(c.event));
        FightKit kit;
        Damage& damage = kit.Get<Damage>();
        damage.combo = c.combo;
        damage.comboStep = c.step;
        // Marks where this event's lines begin, so older lines cannot satisfy the search. The
        // index holds as long as the log stays under its limit of 18 lines and drops nothing from
        // the front.
        const std::size_t before = kit.Log().size();
        if (c.event == Event::Button)
            damage.Combo();
        else
            kit.Answer(c.event == Event::Right);
        EXPECT_EQ(damage.combo, c.comboAfter);
        EXPECT_EQ(damage.comboStep, c.stepAfter);
        const std::vector<std::string> log = kit.Log();
        if (c.logged) {
            bool found = false;
            for (std::size_t i = before; i < log.size(); ++i) found = found || log[i] == c.logged;
            EXPECT_TRUE(found) << c.logged;
        } else {
            EXPECT_EQ(log.size(), before);
        }
        // Just the player's own attack closes the gate here; after a wrong answer it is still open
        // at this moment.
        EXPECT_EQ(kit.Get<Hit>().canHit, !c.attacks);
        // Long enough for a projectile to be launched, short enough that it has not landed yet.
        kit.Run(0.2f);
        EXPECT_EQ(PlayerProjectileFlying(*kit.scene), c.attacks);
    }
}

TEST(Answers, ARightAnswerLaunchesOneAttackAndTheNextIsTakenWhenItLands) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    // Enough hit points to survive the attack, so the damage can be read as the difference and no
    // next monster interferes.
    monster.mobCurrentHP = monster.mobMaxHP = 1000;
    kit.Answer(true);
    kit.Answer(true);  // in flight: ignored
    EXPECT_EQ(kit.Get<GameManager>().rightAnswers, 1);
    EXPECT_FALSE(kit.Get<Hit>().canHit);
    kit.Run(1.0f);
    const float damage = 1000 - monster.mobCurrentHP;
    EXPECT_GT(damage, 0);
    EXPECT_TRUE(kit.Logged("Игрок наносит " + std::to_string(int(damage)) + " ед урона"));
    EXPECT_TRUE(kit.Get<Hit>().canHit);
    EXPECT_EQ(kit.Get<GameManager>().data.rightAnswers, 1);
}

TEST(Answers, AWrongAnswerAddsTimeFirstAndThenTheMonsterStrikes) {
    FightKit kit;
    GameManager& game = kit.Get<GameManager>();
    kit.Get<GameSettings>().maxTimeLeft = 6;
    kit.Get<Damage>().timeTillMobHit = 5;
    game.timeLeft = 3;
    const std::string task = kit.Get<MathManager>().TaskText();
    // The added time, the wrong-answer count and the attack count change within the call, and the
    // same task stays up. The monster's projectile is looked for only after 0.15 seconds more.
    kit.Answer(false);
    EXPECT_EQ(game.timeLeft, 7);
    EXPECT_EQ(game.wrongAnswers, 1);
    EXPECT_EQ(kit.Get<Hit>().mobJustHitted, 1);
    EXPECT_EQ(kit.Get<MathManager>().TaskText(), task);
    kit.Run(0.15f);
    EXPECT_TRUE(kit.scene->FindObject("MobProjectile0")->active);
}

TEST(Shield, OnlyAWrongAnswerAsTheMonstersFirstAttackRaisesIt) {
    for (bool timerFirst : {false, true}) {
        SCOPED_TRACE(timerFirst);
        FightKit kit;
        kit.Get<Monster>().mobTypeInvulnerable = true;
        if (timerFirst) kit.Get<Hit>().MobSpell();
        kit.Answer(false);
        EXPECT_EQ(kit.Get<Hit>().shield != nullptr, !timerFirst);
        // Both orders end at 2, by different routes: the timer's strike and the wrong answer count
        // one each, while a wrong answer that raises the shield counts two by itself.
        EXPECT_EQ(kit.Get<Hit>().mobJustHitted, 2);
    }
}

// The shield and the monster share a centre and a size, so one physics
// step brings the projectile into both.
TEST(Shield, TakesTheWholeAttackEvenWhenTheMonsterIsTouchedInTheSameStep) {
    FightKit kit;
    Monster& monster = kit.Get<Monster>();
    Hit& hit = kit.Get<Hit>();
    monster.mobTypeInvulnerable = true;
    kit.Answer(false);
    ASSERT_NE(hit.shield, nullptr);
    hit.shield->SetWorldPosition(monster.figure->WorldPosition());
    hit.shield->body->radius = monster.figure->body->radius;
    kit.Run(1.5f);  // the monster's strike lands
    // Hit points and task are read after the monster's strike is over, so a later difference can
    // only come from the player's attack.
    const float hp = monster.mobCurrentHP;
    const std::string task = kit.Get<MathManager>().TaskText();
    ASSERT_TRUE(hit.canHit);
    kit.Answer(true);
    kit.Run(1.0f);
    // The shield absorbs the damage and is used up, yet the exchange ends as usual: the attack
    // count returns to 0, answers are allowed again and a new task appears.
    EXPECT_EQ(monster.mobCurrentHP, hp);
    EXPECT_EQ(hit.shield, nullptr);
    EXPECT_EQ(hit.mobJustHitted, 0);
    EXPECT_TRUE(hit.canHit);
    EXPECT_NE(kit.Get<MathManager>().TaskText(), task);
}

TEST(Answers, ADeadPlayerNeitherAnswersNorIsStruckAgain) {
    FightKit kit;
    Hit& hit = kit.Get<Hit>();
    kit.Get<Player>().dead = true;
    // The kit hands over with the gate open, so AllowAnswers has to close it for a dead player,
    // not merely refrain from opening it.
    hit.AllowAnswers();
    EXPECT_FALSE(hit.canHit);
    const int attacks = hit.mobJustHitted;
    hit.MobSpell();
    kit.Answer(false);
    EXPECT_EQ(hit.mobJustHitted, attacks);
    EXPECT_EQ(kit.Get<GameManager>().wrongAnswers, 0);
}

}  // namespace

namespace {

TEST(Combo, TheButtonIsUsableOnlyOnceItsCampaignBlockIsActive) {
    for (int block : {0, 1}) {
        SCOPED_TRACE(block);
        FightKit kit;
        // The preference is written before Begin loads the scene again, so the new scene starts
        // with the block in this state.
        Write(kit.prefs, keys::Block(0, 0, 2), block);
        kit.Begin();
        EXPECT_TRUE(kit.scene->FindObject("ComboButton")->active);
        // The button is shown in both cases. What differs is whether the press is accepted, and a
        // refused press must leave the combo off.
        EXPECT_EQ(kit.scene->PressAction("Damage.Combo"), block == 1);
        EXPECT_EQ(kit.Get<Damage>().combo, block == 1);
    }
}

}  // namespace
