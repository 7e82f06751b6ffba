/*
 * Runs the number counters of the battle and end-window texts frame by frame and checks what a
 * player would read on the way. A test puts an amount into GameManager, then either picks up balls
 * or raises a flag on the one SmoothNumbersUpdate, and steps the scene with frames of fixed
 * length. Watch turns those frames into a list of text changes with their game times, so the steps
 * and their spacing can be compared, not just the final number. The counter drops its flag when a
 * count is finished, and several tests end on that.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/Croogls.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/UIManager.h"
#include "ui/widgets/CrooglWord.h"

using namespace krugl;

namespace {

constexpr float kFrame = 1.0f / 60;

// The last two digits decide, not just the last one. 11, 12, 14, 111 and 112 take "круглов"
// although 1, 2 and 4 alone would not, while 104 ends in 04 and so takes "кругла" like 4.
TEST(CrooglWord, FollowsTheLastDigitsOfTheNumber) {
    const std::pair<int, const char*> cases[] = {
        {1, "кругл"},     {2, "кругла"},    {5, "круглов"},   {11, "круглов"}, {21, "кругл"},  {22, "кругла"},
        {111, "круглов"}, {0, "круглов"},   {12, "круглов"},  {14, "круглов"}, {112, "круглов"}, {104, "кругла"},
    };
    for (auto [n, word] : cases) EXPECT_EQ(CrooglWord(n), word) << n;
}

// What a text showed, each time it changed, with the game time of the change.
struct Shown {
    std::string text;
    double at;
};

struct CounterKit : BattleKit {
    // Loaded while the kit is being built, so a test body can use Get and Text at once. The
    // pointer goes stale when a test loads the scene again and must then be set anew.
    Scene* scene = &LoadGame();

    SmoothNumbersUpdate& Counter() { return Get<SmoothNumbersUpdate>(); }
    // Looks in the current scene and not in `scene`, so it also works after a reload. The name
    // must exist, since the result is dereferenced unchecked.
    SceneObject& Text(const char* name) { return *scenes->Current()->FindObject(name); }

    // A monster dies on `balance` and throws `balls` balls of `each`
    // croogls; all of them are picked up at once.
    void Loot(int balance, int balls, int each) {
        Get<GameManager>().data.croogls = balance;
        Croogls& croogls = Get<Croogls>();
        Get<GameManager>().mobMaxHP = 10;
        croogls.CrooglsInBall(false, false);
        // Set after the CrooglsInBall call, so that whatever the call puts in this field is
        // replaced and the total is exactly `balls` times `each`.
        croogls.crooglsInBall = each;
        std::vector<SceneObject*> thrown;
        for (int i = 0; i < balls; ++i) {
            thrown.push_back(scene->Instantiate("CrooglBall", {0, 0}));
            croogls.Thrown(*thrown.back());
        }
        // Picking up starts when the last ball has been thrown, so the balls belong to one loot: 4
        // balls of 5 make a loot of 20.
        for (SceneObject* ball : thrown) croogls.PickUp(*ball);
    }

    // Runs `seconds` of frames and lists every change of the named texts.
    std::vector<std::vector<Shown>> Watch(std::vector<const char*> names, float seconds) {
        std::vector<std::vector<Shown>> changes(names.size());
        std::vector<std::string> last;
        // Starting from the texts already on screen keeps the initial value out of the list of
        // changes.
        for (const char* name : names) last.push_back(Text(name).text->text);
        for (float t = 0; t < seconds; t += kFrame) {
            scenes->Frame(kFrame);
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Read after the frame, so two writes within one frame show up as a single change
                // to the later text.
                const std::string& now = Text(names[i]).text->text;
                if (now != last[i]) changes[i].push_back({now, time.time});
                last[i] = now;
            }
        }
        return changes;
    }
};

std::vector<std::string> Texts(const std::vector<Shown>& shown) {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    return texts;
}

TEST(SmoothNumbers, ALootOfFiveOrMoreCountsTheBalanceUpInFiveSteps) {
    CounterKit kit;
    // The loot is 4 * 5 = 20, a fifth of it is 4, and so the text goes from 100 through 104 to
    // 120.
    kit.Loot(100, 4, 5);
    EXPECT_EQ(kit.Get<GameManager>().data.croogls, 120);  // credited at once, only the text counts
    const auto changes = kit.Watch({"CrooglText"}, 1.5f);
    EXPECT_EQ(Texts(changes[0]), (std::vector<std::string>{"104", "108", "112", "116", "120"}));
    // Starts at the second change, as a gap needs two. The small tolerance takes up the rounding
    // in the summed frame times.
    for (std::size_t i = 1; i < changes[0].size(); ++i)
        EXPECT_GE(changes[0][i].at - changes[0][i - 1].at, 0.1 - 1e-4);
    EXPECT_FALSE(kit.Counter().crooglsChanged);
}

TEST(SmoothNumbers, ASmallerLootWritesTheBalanceAtEachPickUp) {
    CounterKit kit;
    Croogls& croogls = kit.Get<Croogls>();
    kit.Get<GameManager>().data.croogls = 100;
    kit.Get<GameManager>().mobMaxHP = 10;
    croogls.CrooglsInBall(false, false);
    // Four balls of one croogl make a loot of 4, just under the five that would start a count.
    croogls.crooglsInBall = 1;
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 4; ++i) {
        balls.push_back(kit.scene->Instantiate("CrooglBall", {0, 0}));
        croogls.Thrown(*balls.back());
    }
    for (int i = 0; i < 4; ++i) {
        croogls.PickUp(*balls[i]);
        // No frame has run since the pick-up, so the text must have been written by PickUp itself:
        // 101, 102, 103, 104.
        EXPECT_EQ(kit.Text("CrooglText").text->text, std::to_string(101 + i));
    }
    kit.Watch({"CrooglText"}, 0.2f);
    EXPECT_FALSE(kit.Counter().crooglsChanged);
}

TEST(SmoothNumbers, TheEndWindowCountsStageCrooglsAndTheStarBonusTrailsThem) {
    CounterKit kit;
    GameManager& game = kit.Get<GameManager>();
    game.sessionCrooglsRecieved = 100;
    game.starBonus = 30;
    kit.Counter().crooglsReceivedChanged = true;
    const auto changes = kit.Watch({"EndCrooglsText", "EndBonusText"}, 1.5f);
    std::vector<std::string> stage, stars;
    // Ten equal steps each: 100 goes up by 10 and the bonus of 30 by 3, which gives "10" and "+3"
    // first, "100" and "+30" last.
    for (int k = 1; k <= 10; ++k) {
        stage.push_back(std::to_string(10 * k));
        stars.push_back("+" + std::to_string(3 * k));
    }
    EXPECT_EQ(Texts(changes[0]), stage);
    ASSERT_EQ(Texts(changes[1]), stars);
    // Texts change only on a frame, so the delay between the two counts may be off by up to one
    // frame.
    for (std::size_t i = 0; i < stars.size(); ++i)
        EXPECT_NEAR(changes[1][i].at - changes[0][i].at, SmoothNumbersUpdate::kStarStepDelay, kFrame);
}

// The session end window counts from 0 what is worth a step of ten, and
// writes smaller numbers at once.
TEST(SmoothNumbers, TheSessionResultCountsItsCrooglsUpFromZero) {
    const int collected[] = {100, 8};
    for (int croogls : collected) {
        SCOPED_TRACE(croogls);
        CounterKit kit;
        GameManager& game = kit.Get<GameManager>();
        GameSettings& settings = kit.Get<GameSettings>();
        game.rightAnswers = 3;
        game.sessionCrooglsRecieved = croogls;
        settings.mobsSlayed = settings.mobsOnStage;
        kit.Get<UIManager>().ShowOrCloseSessionEndWindow();
        // Read after the window has opened, so the test follows the bonus the game holds by then.
        // A bonus of zero is written without a plus sign.
        const std::string stars = game.starBonus == 0 ? "0" : "+" + std::to_string(game.starBonus);
        const bool counted = croogls >= 10;
        EXPECT_EQ(kit.Text("EndCrooglsText").text->text, counted ? "0" : std::to_string(croogls));
        // The bonus is held against ten by its own size, so one text may count while the other is
        // written at once.
        EXPECT_EQ(kit.Text("EndBonusText").text->text, game.starBonus >= 10 ? "0" : stars);
        kit.Watch({"EndCrooglsText"}, 1.5f);
        EXPECT_EQ(kit.Text("EndCrooglsText").text->text, std::to_string(croogls));
        EXPECT_EQ(kit.Text("EndBonusText").text->text, stars);
    }
}

// In single precision ten steps of 5.8 add up just below 58.
TEST(SmoothNumbers, TheEndWindowCountEndsOnItsTargetAfterTenSteps) {
    // Steps of 5.8, 0.7 and 10: two that are not whole numbers and one that is.
    const int targets[] = {58, 7, 100};
    for (int target : targets) {
        SCOPED_TRACE(target);
        CounterKit kit;
        SmoothNumbersUpdate& counter = kit.Counter();
        kit.Get<GameManager>().sessionCrooglsRecieved = target;
        counter.crooglsReceivedChanged = true;
        int steps = 0;
        // The limit of 120 frames, two seconds, keeps a count that never ends from hanging the
        // test.
        for (int frame = 0; frame < 120 && counter.crooglsReceivedChanged; ++frame) {
            const int before = counter.smoothTextReceivedCrChangesCount;
            kit.scenes->Frame(kFrame);
            // Any change is taken for a step, not just a rise, so a last step that sets the
            // counter back to zero is still counted.
            if (counter.smoothTextReceivedCrChangesCount != before) ++steps;
        }
        EXPECT_FALSE(counter.crooglsReceivedChanged);
        EXPECT_EQ(steps, 10);
        EXPECT_EQ(kit.Text("EndCrooglsText").text->text, std::to_string(target));
    }
}

// As the doubled advert reward does: the count goes on from its step.
TEST(SmoothNumbers, SettingTheFlagAgainWhileCountingGoesOnFromTheCurrentStep) {
    CounterKit kit;
    GameManager& game = kit.Get<GameManager>();
    SmoothNumbersUpdate& counter = kit.Counter();
    game.sessionCrooglsRecieved = 100;
    counter.crooglsReceivedChanged = true;
    while (counter.smoothTextReceivedCrChangesCount < 4) kit.scenes->Frame(kFrame);
    // Four steps of 10 are done. The step is now 200 / 10 = 20, so the fifth shows 5 * 20 = 100
    // and five more lead to 200.
    game.sessionCrooglsRecieved = 200;
    counter.crooglsReceivedChanged = true;
    const auto changes = kit.Watch({"EndCrooglsText"}, 1.0f);
    EXPECT_EQ(Texts(changes[0]), (std::vector<std::string>{"100", "120", "140", "160", "180", "200"}));
}

TEST(SmoothNumbers, OneCounterOutlivesReloadsAndCountsInTheNewScene) {
    CounterKit kit;
    SmoothNumbersUpdate* first = &kit.Counter();
    EXPECT_EQ(SmoothNumbersUpdate::instance, first);
    kit.Loot(100, 4, 5);
    // Longer than one step of 0.1 s but far short of five, so the reload cuts into a running
    // count.
    kit.scenes->Frame(0.15f);  // the old scene's count is under way
    kit.scenes->Load(kGameSceneName);
    kit.scenes->Frame(0);
    // Loot throws its balls into `scene`, which still points to the old scene until this line.
    kit.scene = kit.scenes->Current();
    ASSERT_EQ(&kit.Counter(), first);
    EXPECT_EQ(SmoothNumbersUpdate::instance, first);
    EXPECT_FALSE(first->crooglsChanged);  // that count ended with its scene

    const int balance = kit.Get<GameManager>().data.croogls;
    // Two balls of 10 add 20, enough to be counted, and the end window below counts to its own 20
    // at the same time.
    kit.Loot(balance, 2, 10);
    kit.Get<GameManager>().sessionCrooglsRecieved = 20;
    first->crooglsReceivedChanged = true;
    const auto changes = kit.Watch({"CrooglText", "EndCrooglsText"}, 1.0f);
    ASSERT_FALSE(changes[0].empty());
    EXPECT_EQ(changes[0].back().text, std::to_string(balance + 20));
    ASSERT_FALSE(changes[1].empty());
    EXPECT_EQ(changes[1].back().text, "20");
}

}  // namespace
