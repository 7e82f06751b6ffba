/*
 * Checks that the overview of running potions and the debuff, and the indicators leading to it,
 * agree with the stored state. Potion strengths are written to the preferences and the debuff to
 * the player record. RefreshBuffIndicators then brings the indicators and an open overview up to
 * date, while BtnBaffDebaff opens the overview with fresh lines or closes it. Closing takes a
 * moment, so the tests run frames before they expect it gone.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "battle/FightKit.h"
#include "economy/HeartsTimer.h"
#include "state/PrefKeys.h"
#include "ui/Btn.h"
#include "ui/screens/BuffOverview.h"
#include "ui/story/GameEvents.h"

using namespace krugl;

namespace {

// This order is shared by the strengths given to SetPotions and by the first four lines of the
// overview; the fifth line is the debuff.
constexpr Potion kPotions[] = {Potion::Hp, Potion::Dmg, Potion::Croogls, Potion::Speed};

using LineTexts = std::array<std::string, kBuffLines>;
using IndicatorsShown = std::array<bool, kBuffIndicators>;

struct BuffOverview : ::testing::Test {
    FightKit kit;
    Btn& btn = kit.Get<Btn>();
    Data& data = kit.Get<GameManager>().data;

    SceneObject& Object(const std::string& name) { return *kit.scene->FindObject(name); }
    bool Open() { return Object(kBuffOverview).active; }
    void SetPotions(const std::array<float, 4>& strengths) {
        // A strength is a fraction, so 0.25 is shown as +25% and 1.5 as +150%. Zero means the
        // potion is not running and its line is hidden.
        for (int i = 0; i < 4; ++i) Write(kit.prefs, keys::Baff(kPotions[i]), strengths[i]);
    }
    // The lines shown, each as its percent, "" for a hidden one.
    LineTexts ShownLines() {
        LineTexts lines;
        for (int n = 0; n < kBuffLines; ++n)
            if (Object(BuffLineName(n)).active) lines[n] = Object(BuffPercentName(n)).text->text;
        return lines;
    }
    IndicatorsShown Indicators() {
        IndicatorsShown shown{};
        for (int i = 0; i < kBuffIndicators; ++i) shown[i] = Object(BuffIndicatorName(i)).active;
        return shown;
    }
    void Close() {
        // The same call opens and closes, so Close may only be used while the overview is open.
        btn.BtnBaffDebaff();
        kit.Run(0.4f);
    }
};

struct Case {
    const char* what;
    std::array<float, 4> potions;  // HP, damage, croogls, speed
    // A factor, not a loss: 1 means no debuff, and 0.7 is shown as -30%.
    float debaf;
    LineTexts lines;
    IndicatorsShown indicators;  // battle, menu debuff, menu potions
    // Null where the battle indicator is hidden and there is no icon to compare.
    const char* battleIcon;
};

const Case kCases[] = {
    {"nothing works", {0, 0, 0, 0}, 1, {"", "", "", "", ""}, {false, false, false}, nullptr},
    {"a weak HP potion", {0.25f, 0, 0, 0}, 1, {"+25%", "", "", "", ""}, {true, false, true}, kPotionsIcon},
    {"damage and speed", {0, 1.5f, 0, 1.0f}, 1, {"", "+150%", "", "+100%", ""}, {true, false, true}, kPotionsIcon},
    {"the debuff", {0, 0, 0, 0}, 0.7f, {"", "", "", "", "-30%"}, {true, true, false}, kDebafIcon},
    {"croogls and the debuff", {0, 0, 0.75f, 0}, 0.95f, {"", "", "+75%", "", "-5%"}, {true, true, true}, kBuffsIcon},
};

TEST_F(BuffOverview, ShowsALinePerRunningPotionAndTheDebuffWithTheirIndicators) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetPotions(c.potions);
        data.debaf = c.debaf;
        btn.RefreshBuffIndicators();
        EXPECT_EQ(Indicators(), c.indicators);
        if (c.battleIcon) {
            EXPECT_EQ(Object(BuffIndicatorIconName(0)).sprite->image, c.battleIcon);
        }
        btn.BtnBaffDebaff();
        ASSERT_TRUE(Open());
        EXPECT_EQ(ShownLines(), c.lines);
        // The text for an empty overview shows exactly when all five lines are hidden.
        EXPECT_EQ(Object(kBuffOverviewNothing).active, c.lines == LineTexts{});
        // Left open, the overview would be closed by the next case's press instead of opened.
        Close();
        EXPECT_FALSE(Open());
    }
}

// Filled once per stage, the overview would still show a potion that has
// ended; and an indicator that only ever shows would lead to an empty one.
TEST_F(BuffOverview, APotionThatEndedLeavesTheOverviewAndItsIndicatorsAtOnce) {
    SetPotions({0.25f, 0, 0, 0.5f});
    btn.RefreshBuffIndicators();
    btn.BtnBaffDebaff();
    Close();
    SetPotions({0, 0, 0, 0.5f});
    // The indicators were not refreshed after the change, so this opening has to read the
    // strengths anew by itself.
    btn.BtnBaffDebaff();
    EXPECT_EQ(ShownLines(), (LineTexts{"", "", "", "+50%", ""}));
    // The last one ends while the overview is open.
    SetPotions({0, 0, 0, 0});
    // Here the overview stays open, and the refresh alone has to rewrite its lines as well as hide
    // the indicators.
    btn.RefreshBuffIndicators();
    EXPECT_EQ(ShownLines(), (LineTexts{}));
    EXPECT_TRUE(Object(kBuffOverviewNothing).active);
    EXPECT_EQ(Indicators(), (IndicatorsShown{}));
}

// The overview pauses nothing, but no tap or key reaches the pad under it;
// its indicator opens it and a second press closes it.
TEST_F(BuffOverview, OpenInABattleItKeepsThePadFromTapsAndClosesOnTheSecondPress) {
    SetPotions({0.5f, 0, 0, 0});
    btn.RefreshBuffIndicators();
    ASSERT_TRUE(kit.scene->PressAction(kBuffOverviewAction));
    ASSERT_TRUE(Open());
    EXPECT_FALSE(kit.Get<GameSettings>().gameSessionPaused);
    EXPECT_FALSE(kit.scene->Reachable(Object("Pad5")));
    // The key is tried as well as the tap, since blocking only the button would still let an
    // answer be typed.
    EXPECT_FALSE(kit.scene->PressKey("5"));
    ASSERT_TRUE(kit.scene->PressAction(kBuffOverviewAction));  // its close button
    kit.Run(0.4f);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(kit.scene->Reachable(Object("Pad5")));
}

TEST_F(BuffOverview, ADeathShowsTheDebuffIndicatorsAndTheLiftHidesThem) {
    HeartsTimer& timer = kit.Get<HeartsTimer>();
    timer.StartHeartsTimer();
    EXPECT_EQ(Indicators(), (IndicatorsShown{true, true, false}));
    // One second past the full duration, so the time is certainly up. The short run after it gives
    // the timer frames in which to notice.
    kit.clock.AdvanceSeconds(HeartsTimer::DurationMs(data.playerLvl) / 1000 + 1);
    kit.Run(0.1f);
    EXPECT_EQ(data.debaf, 1);
    EXPECT_EQ(Indicators(), (IndicatorsShown{}));
}

TEST_F(BuffOverview, TheFirstMonologueOfStageZeroHidesTheBattleIndicator) {
    // A running potion makes the indicator show first; without it the indicator would be hidden
    // anyway and the check would prove nothing.
    SetPotions({0.25f, 0, 0, 0});
    btn.RefreshBuffIndicators();
    // Both marks at 0 mean that the monologue has not been played, so the call below starts it.
    Write(kit.prefs, keys::AllMonologuesDone, 0);
    Write(kit.prefs, keys::PlayerMonologue(0), 0);
    kit.Get<GameEvents>().StartPlayerMonologueAfterHeAppears(0);
    EXPECT_FALSE(Object(BuffIndicatorName(0)).active);
}

}  // namespace
