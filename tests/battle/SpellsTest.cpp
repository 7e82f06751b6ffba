/*
 * Checks how spells open with the player's level, how one is chosen and what casting it shows,
 * sounds and adds to the damage. The choice is stored in the preferences, one key per type, and
 * ChosenType reads it back. Choosing only asks Damage for a recount, which comes when the clock
 * runs, while a cast acts at once. Tests on sound therefore clear the recorded events after the
 * setup, and tests on factors run a short moment first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "battle/Spells.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"

using namespace krugl;

namespace {

// Keeps the order of playing and drops other audio operations, so a comparison with a list also
// shows that nothing else was played.
std::vector<std::string> Played(const HeadlessAudio& audio) {
    std::vector<std::string> played;
    for (const AudioEvent& e : audio.Events())
        if (e.op == "play") played.push_back(e.name);
    return played;
}

bool Shown(Scene& scene, const std::string& name) { return scene.FindObject(name)->active; }

TEST(Spells, TheButtonsOpenWithTheLevel) {
    struct Case {
        int level;
        bool random, water, fire, air;
    } const cases[] = {{1, false, true, false, false},
                       {10, false, true, true, false},
                       {15, false, true, true, true},
                       {20, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        FightKit kit;
        kit.Get<GameManager>().data.playerLvl = c.level;
        // The level has to be saved, since Begin starts the battle from the stored record; the
        // scene is fetched after it for the same reason.
        kit.Get<SaveManager>().Save();
        kit.Begin();
        Scene& scene = *kit.scene;
        // The order must match the type numbers, because the loop uses them as indexes: the random
        // button is type 0.
        const bool shown[] = {c.random, c.water, c.fire, c.air};
        for (int type = 0; type < Spells::kTypes; ++type) {
            EXPECT_EQ(Shown(scene, "SpellButton" + std::to_string(type)), shown[type]) << type;
            EXPECT_EQ(Shown(scene, "SpellLocked" + std::to_string(type)), !shown[type]) << type;
        }
        EXPECT_EQ(Read(kit.prefs, keys::SpellType(Spells::kWater)), 1) << "a new player fights with water";
    }
}

TEST(Spells, ChoosingFireTellsItsTextDimsTheOthersAndPricesTheNextHit) {
    FightKit kit;
    Spells& spells = kit.Get<Spells>();
    Damage& damage = kit.Get<Damage>();
    kit.audio.ClearEvents();
    spells.ChooseSpellBtn(Spells::kFire);
    EXPECT_EQ(spells.ChosenType(), Spells::kFire);
    // The choice only raises this flag; the factor 1.6, the text's 160%, is there after the short
    // run below.
    EXPECT_TRUE(damage.countDamage);
    EXPECT_TRUE(kit.Logged("Элемент огня — урон 160%,\nбаф от молнии -20% за каждое\nприменение"));
    EXPECT_EQ(Played(kit.audio), (std::vector<std::string>{"Клик цифры"}));
    for (int type = 0; type < Spells::kTypes; ++type)
        EXPECT_EQ(spells._spellBtnObject[type]->button->color.a, type == Spells::kFire ? 1.0f : 0.25f) << type;
    kit.Run(0.05f);
    EXPECT_EQ(damage._spellInfluence, 1.6f);
}

TEST(Spells, AnUnknownTypeKeepsTheChoiceAndALostChoiceFightsWithWater) {
    FightKit kit;
    Spells& spells = kit.Get<Spells>();
    spells.ChooseSpellBtn(Spells::kFire);
    const std::size_t lines = kit.Log().size();
    // A number outside the types changes neither the choice nor the fight's log on the screen; the
    // refusal goes to the kit's other log.
    spells.ChooseSpellBtn(7);
    EXPECT_EQ(spells.ChosenType(), Spells::kFire);
    EXPECT_EQ(kit.Log().size(), lines);
    EXPECT_TRUE(kit.log.Contains("Нет такого элемента"));

    // With no type marked as chosen, ChosenType falls back to water, and the cast must use that
    // same fallback.
    for (int type = 0; type < Spells::kTypes; ++type) Write(kit.prefs, keys::SpellType(type), 0);
    EXPECT_EQ(spells.ChosenType(), Spells::kWater);
    spells.critOrNot = 0;
    spells.PlayerCastSpell();
    EXPECT_TRUE(kit.scene->FindObject("water_0")->active);
}

// critOrNot picks the tier: 0 sends the bolt ending in _0, while 1 and 2 send the one ending in
// _1. Water alone changes its sound with the tier, to ice.
TEST(Spells, EachBoltSoundsLikeItsElementAndAStrongHitSendsTheSecondTier) {
    struct Case {
        int type, critOrNot;
        const char* bolt;
        const char* sound;
    } const cases[] = {
        {Spells::kWater, 0, "water_0", "water_spell"},    {Spells::kWater, 2, "water_1", "ice_spell"},
        {Spells::kFire, 0, "fire_0", "fire_spell"},       {Spells::kFire, 1, "fire_1", "fire_spell"},
        {Spells::kAir, 0, "lightning_0", "lightning_spell"}, {Spells::kAir, 2, "lightning_1", "lightning_spell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bolt);
        FightKit kit;
        Spells& spells = kit.Get<Spells>();
        spells.ChooseSpellBtn(c.type);
        spells.critOrNot = c.critOrNot;
        // Choosing plays a click of its own, so the events are cleared after it and before the
        // cast.
        kit.audio.ClearEvents();
        spells.PlayerCastSpell();
        EXPECT_TRUE(kit.scene->FindObject(c.bolt)->active);
        EXPECT_EQ(Played(kit.audio), (std::vector<std::string>{c.sound}));
    }
}

TEST(Spells, EveryAirAttackLaunchedRaisesTheAirFactorOnce) {
    FightKit kit;
    Spells& spells = kit.Get<Spells>();
    Damage& damage = kit.Get<Damage>();
    spells.ChooseSpellBtn(Spells::kAir);
    kit.Run(0.05f);
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.0f);
    // The launch itself raises the factor from 1.0 to 1.3, with no frame run in between.
    spells.PlayerCastSpell();
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.3f);
    spells.ChooseSpellBtn(Spells::kAir);  // a recompute, no attack
    kit.Run(0.05f);
    EXPECT_FLOAT_EQ(damage.lightningInfluence, 1.3f);
}

}  // namespace
