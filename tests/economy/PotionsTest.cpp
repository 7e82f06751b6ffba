/*
 * Checks potions from the price table up to a purchase in the loaded game scene. The first tests
 * call static functions with tables of inputs. PotionTimerTest drives one timer against an
 * in-memory store and a tick count that the test moves by hand. PotionShopTest presses the shop's
 * buttons through BaffTimers and CrystalOffer, moves kit.clock, runs a frame so that the
 * components notice, and then reads the record, the store and the texts on screen. The last test
 * puts a recording store under the same scene and examines the state after each write of one
 * purchase.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "economy/BaffTimers.h"
#include "economy/CrystalOffer.h"
#include "economy/PotionTimer.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/screens/ShopPotions.h"
#include "ui/screens/TableWindows.h"
#include "ui/widgets/WindowFrame.h"

using namespace krugl;

namespace {

constexpr Potion kAll[] = {Potion::Hp, Potion::Dmg, Potion::Croogls, Potion::Speed};

// The first-potion price replaces only the 25 % step: with nothing bought yet Hp costs 5 there but
// still 550 at 50 %. The discount multiplies afterwards, so 0.8 turns 5 into 4 and 550 into 440.
// Speed has a steeper table of its own that ends at 100 %.
TEST(PotionPrice, FollowsTheTableWithTheFirstPotionAndTheDiscount) {
    const struct {
        Potion potion;
        bool firstBought;
        float discount;
        std::vector<int> prices;  // from 25 % up in steps of 25 %
    } cases[] = {
        {Potion::Hp, false, 1.0f, {5, 550, 850, 1200, 1800, 2500, 3200, 4000}},
        {Potion::Dmg, true, 1.0f, {250, 550, 850, 1200, 1800, 2500, 3200, 4000}},
        {Potion::Speed, true, 1.0f, {250, 750, 1500, 3000}},
        {Potion::Croogls, true, 0.8f, {200, 440, 680, 960, 1440, 2000, 2560, 3200}},
        {Potion::Speed, true, 0.8f, {200, 600, 1200, 2400}},
        {Potion::Hp, false, 0.8f, {4, 440}},
        {Potion::Hp, false, 0.5f, {2, 275}},  // 2.5 rounds to even
    };
    // The strength follows from the position in the list: index 0 asks for 0.25 and index 7 for
    // 2.0. Multiples of a quarter are exact in a float, so no rounding error can push a lookup to
    // a neighbouring step.
    for (const auto& c : cases)
        for (std::size_t i = 0; i < c.prices.size(); ++i)
            EXPECT_EQ(BaffTimers::PriceCount(c.potion, 0.25f * float(i + 1), c.firstBought, c.discount), c.prices[i])
                << "potion " << int(c.potion) << ", strength " << 25 * (i + 1) << " %, discount " << c.discount;
}

// What the store holds off the grid is priced as the step it snaps to.
TEST(PotionPrice, AStrengthOffTheGridSnapsToTheNearestStep) {
    // NaN fails every ordered comparison, so clamping by comparison alone could let it through.
    // The table expects it to end at the lowest step, 0.25, like zero and negative strengths.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Potion potion;
        float stored, snapped;
    } cases[] = {
        {Potion::Hp, 0.3f, 0.25f}, {Potion::Hp, 0.4f, 0.5f},   {Potion::Hp, 2.6f, 2.0f},
        {Potion::Speed, 1.6f, 1.0f}, {Potion::Dmg, 0.0f, 0.25f}, {Potion::Dmg, -1.0f, 0.25f},
        {Potion::Croogls, nan, 0.25f}, {Potion::Hp, 1.1f, 1.0f},
    };
    // Snapping goes to the nearest quarter and then stays within the kind's range: 0.3 becomes
    // 0.25, 0.4 becomes 0.5, and 1.6 becomes 1.0 for Speed, whose top is 100 %, while Hp goes on
    // to 2.0.
    for (const auto& c : cases) {
        EXPECT_EQ(BaffTimers::SnapStrength(c.potion, c.stored), c.snapped) << c.stored;
        EXPECT_EQ(BaffTimers::PriceCount(c.potion, c.stored, true, 1.0f),
                  BaffTimers::PriceCount(c.potion, c.snapped, true, 1.0f));
    }
}

// The seconds are rounded to a whole number before they are split into fields. 59.6 therefore
// becomes 60 and carries into the minutes as 00:01:00, and 3599.6 carries through to the hour.
// Splitting first and rounding last would show a seconds field of 60. Negative time reads as zero.
TEST(PotionCountdown, ReadsHoursMinutesSecondsAndNeverSixtySeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{845, "00:14:05"}, {59.6f, "00:01:00"}, {3599.6f, "01:00:00"}, {0.4f, "00:00:00"},
                 {-3, "00:00:00"},  {1200, "00:20:00"}};
    for (const auto& c : cases) EXPECT_EQ(PotionTimer::Countdown(c.seconds), c.text) << c.seconds;
}

// One potion's timer against a store and a clock of its own.
struct PotionTimerTest : ::testing::Test {
    Log log;
    SqlitePrefs prefs{":memory:", log};
    std::uint64_t now = 640'000'000'000'000'000;
    // Twenty minutes in milliseconds, 1,200,000, while now counts ticks of a ten-millionth of a
    // second. The tests step around the 1200 s mark: 1199 s is still running, 1201 s has ended.
    static constexpr float kMs = 20 * 60 * 1000;
    static constexpr std::uint64_t kTicksPerSecond = 10'000'000;

    // Each call builds a new timer that knows nothing but what the store holds, which is how a
    // restart looks to it. The call is not a pure query: Start may rewrite the start time or mark
    // the potion as ended, and the tests read those keys afterwards.
    bool StartsRunning() {
        PotionTimer timer(Potion::Hp);
        timer.Start(kMs, now, prefs, log);
        return timer.Running();
    }
};

TEST_F(PotionTimerTest, APotionEndsAfterItsTimeAlsoAcrossARestart) {
    PotionTimer bought(Potion::Hp);
    bought.Begin(0.5f, now, prefs);
    EXPECT_EQ(Read(prefs, keys::DidBaffTimerEnded(Potion::Hp)), "no");
    now += 1199 * kTicksPerSecond;
    EXPECT_TRUE(StartsRunning());
    EXPECT_EQ(Read(prefs, keys::Baff(Potion::Hp)), 0.5f);
    // 1199 + 2 = 1201 s since the purchase. The StartsRunning call below is what clears the
    // strength and sets the end mark, so the two reads have to come after it.
    now += 2 * kTicksPerSecond;
    EXPECT_FALSE(StartsRunning());
    EXPECT_EQ(Read(prefs, keys::Baff(Potion::Hp)), 0.0f);
    EXPECT_EQ(Read(prefs, keys::DidBaffTimerEnded(Potion::Hp)), "yes");
}

// A start that lies in the future cannot give an elapsed time; with unsigned ticks the subtraction
// would wrap to a huge value and end the potion at once. The timer stores the present moment as
// the new start instead. The end then comes 1201 s after that moment, although the clock still
// stands 2399 s before the original purchase.
TEST_F(PotionTimerTest, TheClockSetBackNeverEndsAPotionItRestartsFromNow) {
    PotionTimer bought(Potion::Hp);
    bought.Begin(1.0f, now, prefs);
    now -= 3600 * kTicksPerSecond;
    EXPECT_TRUE(StartsRunning());
    EXPECT_EQ(Read(prefs, keys::LastTimeBaffed(Potion::Hp)), std::to_string(now));
    now += 1199 * kTicksPerSecond;
    EXPECT_TRUE(StartsRunning());
    now += 2 * kTicksPerSecond;
    EXPECT_FALSE(StartsRunning());
}

// The start must be a whole unsigned number: a word, trailing letters, a minus sign and a value
// beyond 64 bits are each refused. The fallback is written back to the store; otherwise each
// restart would grant the full time again and the potion would never end.
TEST_F(PotionTimerTest, AnUnreadableOrMissingStartRunsTheFullTimeFromNow) {
    for (const char* stored : {"", "soon", "12x", "99999999999999999999", "-5"}) {
        prefs.DeleteAll();
        Write(prefs, keys::Baff(Potion::Hp), 0.25f);
        // A case with no text writes nothing, so the key stays missing after DeleteAll.
        if (*stored != '\0') Write(prefs, keys::LastTimeBaffed(Potion::Hp), stored);
        EXPECT_TRUE(StartsRunning()) << stored;
        EXPECT_EQ(Read(prefs, keys::LastTimeBaffed(Potion::Hp)), std::to_string(now)) << stored;
        now += 1201 * kTicksPerSecond;
        EXPECT_FALSE(StartsRunning()) << stored;
    }
}

// The real game scene with a new character and the shop's potions.
struct PotionShopTest : ::testing::Test {
    BattleKit kit;

    PotionShopTest() { kit.LoadGame(); }

    // Looked up on each call, so that after another LoadGame a test reads the record of the new
    // scene.
    Data& Record() { return kit.Get<GameManager>().data; }
    BaffTimers& Potions() { return kit.Get<BaffTimers>(); }
    CrystalOffer& Offer() { return kit.Get<CrystalOffer>(); }
    // The helpers below use the result without a null check, so the name must exist in the scene.
    SceneObject* Object(const std::string& name) { return kit.scenes->Current()->FindObject(name); }
    std::string Text(const std::string& name) { return Object(name)->text->text; }
    std::string Price(Potion p) { return Text(CaptionName(PotionBuyName(int(p)))); }
    std::string Strength(Potion p) { return Text(PotionStrengthName(int(p))); }
    float Running(Potion p) { return Read(kit.prefs, keys::Baff(p)); }
    // Whether the selector's "−" and "+" can be pressed.
    std::pair<bool, bool> Steps(Potion p) {
        return {Object(PotionMinusName(int(p)))->button->interactable,
                Object(PotionPlusName(int(p)))->button->interactable};
    }
    void NextFrame() { kit.scenes->Frame(1.0f / 60); }
    void OpenShop() {
        kit.Get<UIManager>().ShowOrCloseShop();
        NextFrame();
    }
};

// The price of 5 is granted once for all kinds together: buying Dmg moves the other three to 250
// as well. The second LoadGame shows that both the charge in the record and the strength in the
// store outlive the scene.
TEST_F(PotionShopTest, ANewPlayerSeesTwentyFivePercentForFiveAndThenTheFullPrice) {
    for (Potion p : kAll) {
        EXPECT_EQ(Strength(p), "25%");
        EXPECT_EQ(Price(p), "5 кр");
    }
    Record().croogls = 100;
    Potions().BtnBuyBaffCroogls(Potion::Dmg);
    EXPECT_EQ(Record().croogls, 95);
    EXPECT_EQ(Running(Potion::Dmg), 0.25f);
    for (Potion p : kAll) EXPECT_EQ(Price(p), "250 кр");
    EXPECT_EQ(Read(kit.prefs, keys::FirstPotionForFree), 1);
    EXPECT_EQ(kit.LoadGame().Find<GameManager>()->data.croogls, 95);
    EXPECT_EQ(Running(Potion::Dmg), 0.25f);
}

// Ten presses are more than either range needs: Speed has three steps above 25 % and Hp seven. The
// surplus presses must neither wrap around nor change the price. Steps gives minus first, so
// (true, false) means the selector is at its top.
TEST_F(PotionShopTest, TheSelectorStopsAtItsEndsAndPricesEachStep) {
    Write(kit.prefs, keys::FirstPotionForFree, 1);
    for (int i = 0; i < 10; ++i) Potions().BtnBaffPlus(Potion::Speed);
    EXPECT_EQ(Strength(Potion::Speed), "100%");
    EXPECT_EQ(Price(Potion::Speed), "3000 кр");
    EXPECT_EQ(Steps(Potion::Speed), std::make_pair(true, false));
    for (int i = 0; i < 10; ++i) Potions().BtnBaffPlus(Potion::Hp);
    EXPECT_EQ(Strength(Potion::Hp), "200%");
    EXPECT_EQ(Price(Potion::Hp), "4000 кр");
    for (int i = 0; i < 10; ++i) Potions().BtnBaffMinus(Potion::Hp);
    EXPECT_EQ(Strength(Potion::Hp), "25%");
    EXPECT_EQ(Steps(Potion::Hp), std::make_pair(false, true));
    EXPECT_EQ(Price(Potion::Hp), "250 кр");
    EXPECT_EQ(Read(kit.prefs, keys::BaffPrice(Potion::Hp)), 250.0f);
}

// Five presses up from 25 % select 150 % for 2500, and four down from there select 50 % for 550.
// Strengths do not add up, and the weaker potion wins because it is the later one.
TEST_F(PotionShopTest, ANewPotionOfAKindReplacesTheRunningOneWithTheFullTime) {
    Write(kit.prefs, keys::FirstPotionForFree, 1);
    Record().croogls = 10'000;
    for (int i = 0; i < 5; ++i) Potions().BtnBaffPlus(Potion::Hp);
    Potions().BtnBuyBaffCroogls(Potion::Hp);
    EXPECT_EQ(Running(Potion::Hp), 1.5f);
    kit.clock.AdvanceSeconds(600);
    for (int i = 0; i < 4; ++i) Potions().BtnBaffMinus(Potion::Hp);
    NextFrame();
    Potions().BtnBuyBaffCroogls(Potion::Hp);
    EXPECT_EQ(Running(Potion::Hp), 0.5f);
    EXPECT_EQ(Record().croogls, 10'000 - 2500 - 550);
    // This is 1799 s after the first purchase, well past its end, but only 1199 s after the
    // second. The potion still runs only if the second purchase restarted the time.
    kit.clock.AdvanceSeconds(1199);
    NextFrame();
    EXPECT_EQ(Running(Potion::Hp), 0.5f);
    kit.clock.AdvanceSeconds(2);
    NextFrame();
    EXPECT_EQ(Running(Potion::Hp), 0.0f);
}

// The countdown is written only while the shop is open; opening it shows
// what is left, and the running strength on the selector.
TEST_F(PotionShopTest, TheCountdownRunsWhileTheShopIsOpen) {
    Record().croogls = 10;
    Potions().BtnBuyBaffCroogls(Potion::Croogls);
    // Moves the selector to 50 % while 25 % is running, so that the check after OpenShop can tell
    // whether opening put it back to the running strength.
    Potions().BtnBaffPlus(Potion::Croogls);
    kit.clock.AdvanceSeconds(60);
    NextFrame();
    EXPECT_EQ(Text(PotionTimerName(int(Potion::Croogls))), "");
    OpenShop();
    EXPECT_EQ(Text(PotionTimerName(int(Potion::Croogls))), "00:19:00");
    EXPECT_EQ(Strength(Potion::Croogls), "25%");
    kit.clock.AdvanceSeconds(5);
    NextFrame();
    EXPECT_EQ(Text(PotionTimerName(int(Potion::Croogls))), "00:18:55");
    kit.clock.AdvanceSeconds(1200);
    NextFrame();
    EXPECT_EQ(Text(PotionTimerName(int(Potion::Croogls))), "");
}

// 550 croogls are one short at 549, and the offer asks a twenty-fifth of the price: 550 / 25 = 22
// crystals. Strength and price are fixed when the offer is made, not when it is accepted.
TEST_F(PotionShopTest, TooFewCrooglsOfferThePotionForCrystalsAsOffered) {
    Write(kit.prefs, keys::FirstPotionForFree, 1);
    Potions().BtnBaffPlus(Potion::Hp);
    Record().croogls = 549;
    Record().mana = 100;
    Potions().BtnBuyBaffCroogls(Potion::Hp);
    EXPECT_EQ(Record().croogls, 549);
    EXPECT_TRUE(Object(kCrooglsForCryNotice)->active);
    EXPECT_EQ(Text(kCrooglsForCryPrice), "22 кри");
    EXPECT_EQ(Text(kCrooglsForCryWhat), "Зелье здоровья +50%");
    EXPECT_EQ(Read(kit.prefs, keys::WhatToBuy), CrystalOffer::kHpPotion);
    // Raising the selector behind the offer buys nothing dearer.
    for (int i = 0; i < 6; ++i) Potions().BtnBaffPlus(Potion::Hp);
    // The second press falls in the same frame and must not charge again: 100 - 22 = 78. The press
    // after NextFrame shows that the closed offer stays spent in later frames too.
    Offer().BtnBuyCrooglsForCry();
    Offer().BtnBuyCrooglsForCry();
    EXPECT_EQ(Record().mana, 78);
    EXPECT_EQ(Running(Potion::Hp), 0.5f);
    EXPECT_FALSE(Object(kCrooglsForCryNotice)->active);
    NextFrame();
    Offer().BtnBuyCrooglsForCry();
    EXPECT_EQ(Record().mana, 78);
}

TEST_F(PotionShopTest, TooFewCrystalsForTheOfferChangeNothingAndSaySo) {
    Write(kit.prefs, keys::FirstPotionForFree, 1);
    Record().mana = 9;
    Potions().BtnBuyBaffCroogls(Potion::Speed);
    EXPECT_EQ(Text(kCrooglsForCryPrice), "10 кри");
    // A copy, because Record returns a reference and comparing the record with itself would always
    // succeed.
    const Data before = Record();
    Offer().BtnBuyCrooglsForCry();
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Running(Potion::Speed), 0.0f);
    EXPECT_TRUE(Object(kNoMannaNotice)->active);
}

// The store and the record as a kill after any one store write would
// leave them: a potion is never paid for and missing, and never runs
// without an end.
struct Journal final : Prefs {
    Prefs& inner;
    std::function<int()> croogls;  // the record as saved at a save point
    struct Moment {
        std::map<std::string, PrefValue> store;
        int savedCroogls;
    };
    std::vector<Moment> moments;
    // Changes only at a save point. In between, a moment pairs the newest store with the croogls
    // last saved, which is what a restart would find, whatever the record holds in memory.
    int savedCroogls = 0;

    Journal(Prefs& prefs, std::function<int()> record) : inner(prefs), croogls(std::move(record)) {}
    // Copies the whole store, so later writes cannot alter a moment already taken.
    void Note() {
        std::map<std::string, PrefValue> store;
        for (const PrefEntry& e : inner.All()) store[e.key] = e.value;
        moments.push_back({std::move(store), savedCroogls});
    }
    int GetInt(const std::string& k, int f) const override { return inner.GetInt(k, f); }
    float GetFloat(const std::string& k, float f) const override { return inner.GetFloat(k, f); }
    std::string GetString(const std::string& k, const std::string& f) const override { return inner.GetString(k, f); }
    // The comma runs the inner write first, so the moment already contains it. The other writing
    // methods keep the same order.
    void SetInt(const std::string& k, int v) override { inner.SetInt(k, v), Note(); }
    void SetFloat(const std::string& k, float v) override { inner.SetFloat(k, v), Note(); }
    void SetString(const std::string& k, const std::string& v) override { inner.SetString(k, v), Note(); }
    bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
    void DeleteKey(const std::string& k) override { inner.DeleteKey(k), Note(); }
    void DeleteAll() override { inner.DeleteAll(), Note(); }
    std::vector<PrefEntry> All() const override { return inner.All(); }
    void SavePoint() override {
        inner.SavePoint();
        // Taken before Note, so that this moment already carries the newly saved croogls.
        savedCroogls = croogls();
        Note();
    }
};

TEST_F(PotionShopTest, AKillAtAnyMomentOfAPurchaseNeverChargesWithoutAPotion) {
    Journal journal(kit.prefs, [this] { return Record().croogls; });
    kit.services.prefs = &journal;
    // The scene manager is built again after the store is swapped, so that the scene it loads
    // writes through the journal.
    kit.scenes = std::make_unique<SceneManager>(kit.services, kit.time);
    kit.scenes->Register(kGameSceneName, [](Scene& s) { BuildGameScene(s, false); });
    kit.LoadGame();
    Record().croogls = 1000;
    // The 1000 croogls were put into memory without a save, so the saved value is set to match by
    // hand. Clearing the moments then drops the writes of the scene's start and leaves only those
    // of the purchase.
    journal.savedCroogls = 1000;
    journal.moments.clear();
    Potions().BtnBuyBaffCroogls(Potion::Hp);
    ASSERT_EQ(Record().croogls, 995);
    // With no moments the loop would check nothing and still pass.
    ASSERT_FALSE(journal.moments.empty());
    for (std::size_t i = 0; i < journal.moments.size(); ++i) {
        const auto& store = journal.moments[i].store;
        const auto strength = store.find("baff_hp");
        // The type is tested before std::get, which throws when the variant holds another type.
        const bool running = strength != store.end() && std::holds_alternative<float>(strength->second) &&
                             std::get<float>(strength->second) > 0;
        // Once the charge is saved the strength must already be stored, so the record has to be
        // saved after it. The reverse, a running potion with 1000 still saved, is allowed.
        if (journal.moments[i].savedCroogls < 1000) {
            EXPECT_TRUE(running) << "after write " << i;
        }
        // A stored strength needs its start time and its "no" mark beside it, so both have to be
        // written before the strength.
        if (running) {
            EXPECT_TRUE(store.count("lastTimeHPBaffed")) << "after write " << i;
            const auto ended = store.find("DidHPBaffTimerEnded");
            EXPECT_TRUE(ended != store.end() && ended->second == PrefValue(std::string("no"))) << "after write " << i;
        }
    }
    EXPECT_EQ(journal.moments.back().savedCroogls, 995);
}

}  // namespace
