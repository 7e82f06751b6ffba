/*
 * Walks the review prompt through its branches in the real game scene and checks the rewards, the
 * pause it holds over the battle, and the store page that opens some seconds later. It also covers
 * the community buttons, which take their addresses from the same links.txt. The presses are
 * mostly actions invoked by name, which run whether or not their button is showing. Timed effects
 * are checked by running frames to just before and just after the moment they are due.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/Scene.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/rManager.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/Btn.h"
#include "ui/screens/CommunityLinks.h"
#include "ui/screens/ReviewPrompt.h"
#include "ui/widgets/Widgets.h"

using namespace krugl;

namespace {

constexpr const char* kStore = "https://shop.example/krugl";

// The real game scene on a data folder that may hold a links.txt, with
// the web addresses it opens kept.
struct PromptKit {
    BattleKit kit;
    RecordingUrlOpener url;
    Scene* scene = nullptr;

    explicit PromptKit(const std::string& links = "") {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the scene is loaded below.
        if (!links.empty()) std::ofstream(kit.dir.File("links.txt")) << links;
        kit.services.url = &url;
        kit.scenes = std::make_unique<SceneManager>(kit.services, kit.time);
        kit.scenes->Register(kGameSceneName, [](Scene& s) { BuildGameScene(s, false); });
        kit.scenes->Register("Community", [](Scene& s) {
            BuildGameScene(s, false);
            BuildCommunityLinks(s, s.CreateObject("Holder"), {270, 700}, 50);
        });
        scene = &kit.LoadGame();
        kit.StorySeen();
    }
    // A player past stage 15 starts a battle: the prompt comes as the
    // character has faded in.
    void Prompt() {
        // Saved before the load, because the new scene takes its record from the save. This works
        // once per kit: showing the prompt sets ReviewPassed, and later loads then skip it.
        data().latestStage = 15;
        kit.Get<SaveManager>().Save();
        scene = &kit.LoadGame();
        Run(1.1f);
        ASSERT_TRUE(Shown(kReviewPrompt));
    }
    void Run(float seconds) {
        // Rounded to the nearest frame, so the timing checks do not drift: 1.1 s is 66 frames.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) kit.scenes->Frame(1.0f / 60);
    }
    Data& data() { return kit.Get<GameManager>().data; }
    // Asks only about the pause held for the review; gameSessionPaused is checked separately where
    // the battle resumes.
    bool Paused() { return kit.Get<GameSettings>().PausedFor(GameSettings::kPauseReview); }
    bool Shown(const std::string& name) { return scene->FindObject(name)->ActiveInHierarchy(); }
};

// One way through the prompt, with the total rewards it should bring and the time until the prompt
// lets go.
struct Branch {
    const char* name;
    std::vector<std::string> presses;  // in order, each a frame apart
    int crystals, croogls;
    float resumesAfter;  // from the last press
    bool pauseScreen;    // the way back is the pause screen's button
};

class ReviewBranches : public testing::TestWithParam<Branch> {};

// Every press comes twice in its frame and once more in the next: each
// reward is credited once, and the battle goes on at the end.
TEST_P(ReviewBranches, EachRewardOnceAndTheBattleGoesOn) {
    const Branch& b = GetParam();
    PromptKit p;
    p.Prompt();
    ASSERT_TRUE(p.Paused());
    const int crystals = p.data().mana, croogls = p.data().croogls;
    for (const std::string& press : b.presses) {
        // An action may belong to a step not on screen: two branches begin with a BtnReviewGood
        // while the first step still shows.
        ASSERT_TRUE(p.scene->actions().Invoke(press)) << press;
        ASSERT_TRUE(p.scene->actions().Invoke(press));
        p.Run(1.0f / 60);
        ASSERT_TRUE(p.scene->actions().Invoke(press));
        p.Run(1.0f / 60);
    }
    EXPECT_EQ(p.data().mana - crystals, b.crystals);
    EXPECT_EQ(p.data().croogls - croogls, b.croogls);
    // The loop has already run 2 frames since the last press. For a wait of 9 s this makes 524
    // frames, about 8.73 s, and the 0.4 s run below brings it to about 9.13 s, so the change must
    // fall between the two.
    p.Run(b.resumesAfter - 0.3f);
    EXPECT_TRUE(p.Paused());
    EXPECT_EQ(p.kit.Get<Player>().velocityX, 0);
    p.Run(0.4f);
    if (b.pauseScreen) {
        EXPECT_TRUE(p.Paused());
        EXPECT_TRUE(p.Shown(kPauseScreen));
        EXPECT_FALSE(p.Shown(kReviewPrompt));
        // Far longer than any wait in the table, so a timer that still ended the pause would show.
        p.Run(30);
        EXPECT_TRUE(p.Paused()) << "the pause screen waits for its button";
        ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnContinueGame"));
        ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnContinueGame"));
        EXPECT_FALSE(p.Shown(kPauseScreen));
        p.Run(0.6f);
    }
    EXPECT_FALSE(p.Paused());
    EXPECT_FALSE(p.kit.Get<GameSettings>().gameSessionPaused);
    EXPECT_FALSE(p.Shown(kReviewPrompt));
    // Time for the player to pick up speed after the pause.
    p.Run(0.5f);
    EXPECT_GT(p.kit.Get<Player>().velocityX, 0) << "the player walks on";
    // Compared again at the end, so a reward credited late or a second time by a timer is caught.
    EXPECT_EQ(p.data().mana - crystals, b.crystals);
    EXPECT_EQ(p.data().croogls - croogls, b.croogls);
}

// A yes brings 50 crystals, a review 1000 croogls, a not now 500 croogls and a not really 25
// crystals. Only the first answer of a kind pays: a not really after a yes leaves 50 and not 75,
// and a not now after a review leaves 1000 and not 1500.
INSTANTIATE_TEST_SUITE_P(
    Prompt, ReviewBranches,
    testing::Values(
        Branch{"YesThenAReview", {"Btn.BtnReviewStart(1)", "Btn.BtnReviewGood(1)", "Btn.BtnReviewGood(2)"}, 50, 1000, 9,
               true},
        Branch{"YesThenNotNow", {"Btn.BtnReviewStart(1)", "Btn.BtnReviewGood(1)", "Btn.BtnReviewGood(3)"}, 50, 500,
               8.2f, false},
        Branch{"NotReally", {"Btn.BtnReviewStart(1)", "Btn.BtnReviewBad(1)"}, 25, 0, 7, false},
        Branch{"YesThenNotReally", {"Btn.BtnReviewGood(1)", "Btn.BtnReviewBad(1)"}, 50, 0, 7, false},
        Branch{"AReviewThenNotNow", {"Btn.BtnReviewGood(2)", "Btn.BtnReviewGood(3)"}, 0, 1000, 9, true}),
    [](const testing::TestParamInfo<Branch>& info) { return std::string(info.param.name); });

// Each step shows alone, and each step a child can stand at has a button
// that leads on; the thanks lead back by themselves.
TEST(ReviewPrompt, EveryStepButTheThanksOffersAWayOn) {
    PromptKit p;
    p.Prompt();
    // Row n holds the start, good and bad values that must lead to step n: 1, 2, 0 gives step 3
    // and 1, 0, 1 gives step 5. The loops run to kReviewSteps, so a new step needs its row here.
    const struct {
        int start, good, bad;
        bool hasButton;
    } steps[] = {{0, 0, 0, true}, {1, 0, 0, true}, {1, 1, 0, true}, {1, 2, 0, false}, {1, 3, 0, false}, {1, 0, 1, false}};
    for (int n = 0; n < kReviewSteps; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReviewStepFor(steps[n].start, steps[n].good, steps[n].bad), n);
        // FindOptional, because for the thanks a missing button is the expected result.
        EXPECT_EQ(p.scene->FindOptional(ReviewStepName(n) + "Button0") != nullptr, steps[n].hasButton);
    }
    for (int n = 0; n < kReviewSteps; ++n) EXPECT_EQ(p.Shown(ReviewStepName(n)), n == 0) << n;
}

// Two fingers on «Да!» and «Не очень» in one frame: only the first acts.
TEST(ReviewPrompt, TwoButtonsInOneFrameActAsTheFirstOnly) {
    PromptKit p;
    p.Prompt();
    const int crystals = p.data().mana;
    ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnReviewStart(1)"));
    // Moves to a new frame, so the start press does not use up the one press that counts in the
    // next pair.
    p.Run(1.0f / 60);
    ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnReviewGood(1)"));
    ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnReviewBad(1)"));
    // Longer than the 7 s after which a not really lets the battle go on, so a pause that still
    // holds shows that the second button was ignored.
    p.Run(8);
    EXPECT_EQ(p.data().mana - crystals, 50);
    EXPECT_TRUE(p.Shown(ReviewStepName(2)));
    EXPECT_TRUE(p.Paused()) << "the yes waits for the review or a not now";
}

TEST(ReviewPrompt, ThePauseScreensButtonDoesNothingWhileThePromptIsUp) {
    PromptKit p;
    p.Prompt();
    ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnContinueGame"));
    // On the pause screen this button resumes the battle within 0.6 s, so 2 s is ample to see that
    // nothing happens.
    p.Run(2);
    EXPECT_TRUE(p.Paused());
    EXPECT_TRUE(p.Shown(kReviewPrompt));
}

TEST(ReviewPrompt, GreetsByTheStoredNameOrAsAStranger) {
    for (const char* stored : {"", "Маша"}) {
        PromptKit p;
        // Written before Prompt, which loads the scene and brings the greeting up.
        if (*stored) Write(p.kit.prefs, keys::PlayerName, stored);
        const std::string name = *stored ? stored : "Пришелец";
        p.Prompt();
        EXPECT_EQ(p.scene->FindObject(kReviewGreeting)->text->text, "- Привет " + name + "!");
        EXPECT_EQ(p.scene->FindObject(kReviewSoThen)->text->text, " - Так вот, " + name + ".");
        // The mark is already set while the prompt is merely showing, before any answer.
        EXPECT_EQ(Read(p.kit.prefs, keys::ReviewPassed), 1);
        // The saved stage is still 15, so only the mark keeps the prompt away this time.
        p.scene = &p.kit.LoadGame();
        p.Run(1.1f);
        EXPECT_FALSE(p.Shown(kReviewPrompt)) << "once per player";
    }
}

struct StoreCase {
    const char* name;
    const char* links;
    std::vector<std::string> opened;
};

class StorePage : public testing::TestWithParam<StoreCase> {};

// The store page opens 8.5 s after the review was asked for, once, and
// only when its address is set; a missing one is told once.
TEST_P(StorePage, OpensAfterTheThanksWhenSet) {
    const StoreCase& c = GetParam();
    PromptKit p(c.links);
    p.Prompt();
    ASSERT_TRUE(p.scene->actions().Invoke("Btn.BtnReviewGood(2)"));
    // Stops at 8.3 s and then at 8.7 s, on either side of the 8.5 s wait.
    p.Run(8.3f);
    EXPECT_TRUE(p.url.Urls().empty());
    p.Run(0.4f);
    EXPECT_EQ(p.url.Urls(), c.opened);
    // Asks a second time and lets its wait run out as well, so a message logged for each request
    // would be counted twice.
    p.kit.Get<rManager>().Review();
    p.Run(9);
    int told = 0;
    for (const LogLine& line : p.kit.log.Lines()) told += line.text.find("магазине") != std::string::npos;
    EXPECT_EQ(told, c.opened.empty() ? 1 : 0);
}

// An address that is not https counts as not set: nothing opens and the log tells it once.
INSTANTIATE_TEST_SUITE_P(Links, StorePage,
                         testing::Values(StoreCase{"Set", "store=https://shop.example/krugl\n", {kStore}},
                                         StoreCase{"NotSet", "", {}},
                                         StoreCase{"NotHttps", "store=http://shop.example/krugl\n", {}}),
                         [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// The sixth press and every one after open the page; two in a frame count once.
TEST(ReviewPrompt, TheTestButtonOpensTheStoreFromItsSixthPress) {
    PromptKit p("store=https://shop.example/krugl\n");
    std::vector<std::size_t> openedAfter;
    for (int press = 1; press <= 7; ++press) {
        ASSERT_TRUE(p.scene->actions().Invoke("rManager.TestReview"));
        ASSERT_TRUE(p.scene->actions().Invoke("rManager.TestReview"));
        // Outlasts the 8.5 s wait, so the page a press asks for is open before the next press. The
        // sizes are running totals; if both presses of a frame counted, the first page would come
        // at the third round.
        p.Run(8.6f);
        openedAfter.push_back(p.url.Urls().size());
    }
    EXPECT_EQ(openedAfter, (std::vector<std::size_t>{0, 0, 0, 0, 0, 1, 2}));
}

// Only the buttons of set addresses show, side by side and centred; each
// opens its address once per press.
TEST(CommunityLinks, ShowsOnlySetLinksAndEachOpensItsAddress) {
    PromptKit p("telegram=https://t.me/krugl\nvkontakte=https://vk.com/krugl\ndiscord=http://discord.gg/x\n");
    p.kit.scenes->Load("Community");
    // A frame of no length brings the new scene up before Current is read, without moving the time
    // on.
    p.kit.scenes->Frame(0);
    p.scene = p.kit.scenes->Current();
    // The Discord address is plain http, so its button stays hidden and leaves no gap: the two
    // shown stand at -44 and 44, evenly about the centre. The x of a hidden button is not checked.
    const struct {
        LinkKey key;
        bool shown;
        float x;
    } buttons[] = {{LinkKey::Telegram, true, -44}, {LinkKey::Discord, false, 0}, {LinkKey::Vkontakte, true, 44},
                   {LinkKey::Youtube, false, 0}};
    for (const auto& b : buttons) {
        SceneObject* button = p.scene->FindObject(CommunityLinkName(b.key));
        EXPECT_EQ(button->active, b.shown) << CommunityLinkName(b.key);
        if (b.shown) {
            EXPECT_EQ(button->transform.position.x, b.x) << CommunityLinkName(b.key);
        }
    }
    for (const char* action : {"Links.LinkTelegram", "Links.LinkTelegram", "Links.LinkDiscord"})
        ASSERT_TRUE(p.scene->actions().Invoke(action));
    // A new frame, so the next press is not taken together with those before it.
    p.Run(1.0f / 60);
    ASSERT_TRUE(p.scene->actions().Invoke("Links.LinkVkontakte"));
    EXPECT_EQ(p.url.Urls(), (std::vector<std::string>{"https://t.me/krugl", "https://vk.com/krugl"}));
}

}  // namespace
