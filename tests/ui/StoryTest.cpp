/*
 * Plays the story of a new player's first battles: monologues at stage starts and after kills, the
 * two gods' remarks, and the cheering phrases under the end window. The tests call the GameEvents
 * entry points directly, read the words on screen, press the panel's button and check whether the
 * player was sent walking. What has been seen is kept in the prefs, so one call can show something
 * the first time and nothing the next, and many tests write those keys to skip ahead. Between
 * steps the walking flags are cleared, since otherwise an earlier walk would pass for a new one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/Scene.h"
#include "ui/UIManager.h"
#include "ui/story/CrooglAndLgoork.h"
#include "ui/story/GameEvents.h"
#include "ui/story/MotivationalPhrases.h"
#include "ui/story/StoryPanels.h"
#include "ui/story/StoryTexts.h"

using namespace krugl;

namespace {

// A new player's first battle, with the story events called as the
// player's fade-in and the monster's deaths call them.
struct Story : ::testing::Test {
    // Must stay the first member: the references below are initialised in order and are taken from
    // this kit once its scene is loaded.
    BattleKit kit;
    Scene& scene = kit.LoadGame();
    GameEvents& events = kit.Get<GameEvents>();
    GameSettings& settings = kit.Get<GameSettings>();
    Player& player = kit.Get<Player>();
    Data& data = kit.Get<GameManager>().data;

    // The fade-in's own stage start stays out of the way, and the monster
    // stands far off, so that no arrival stops a walk or re-arms the timer.
    Story() {
        player.dissolved = true;
        scene.FindObject("MobContainer")->transform.position.x = 1000;
        kit.Get<Monster>().newPos.x = 1000;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) kit.scenes->Frame(1.0f / 60);
    }
    // A key that was never written reads as 0, which the tests take as "not seen yet".
    int Key(const std::string& name) const { return kit.prefs.GetInt(name); }
    // The words on the monologue panel, "" when it is not up.
    std::string Shown() const {
        const SceneObject* panel = scene.FindObject(kMonologuePanel);
        if (!panel->active) return "";
        // Joins the visible texts that sit directly under the panel, so the result equals a
        // monologue's text only while no other text there is showing.
        std::string words;
        for (const SceneObject* o : scene.Objects())
            if (o->text && o->ActiveInHierarchy() && o->Parent() == panel) words += o->text->text;
        return words;
    }
    bool Press() { return scene.PressAction(kMonologueAction); }
    // Gives the panel 0.35 s to go away, so that what follows the monologue, a walk or a window,
    // has happened on return.
    void Close() {
        ASSERT_TRUE(Press());
        Run(0.35f);
    }
    // A walk asked for since the player last stood still.
    bool Walking() const { return player.move || player.newPosCount; }
    // Clears both flags that Walking reads. After this, Walking is true only if a new walk was
    // asked for.
    void StandStill() {
        player.move = player.newPosCount = false;
        player.velocityX = 0;
    }
};

TEST_F(Story, TutorialMonologuesComeOneAStageStartInTheirOrderOfPriority) {
    // Enough for tutorials 0, 1 and 2 but not for 3 and 4, so after three monologues nothing more
    // is due.
    data.croogls = 30;
    data.playerLvl = 3;
    for (int expected : {1, 2, 0}) {
        SCOPED_TRACE(expected);
        // The same stage each time: one call shows one monologue, and the next in line has to wait
        // for another stage start.
        events.StartPlayerMonologueAfterHeAppears(2);
        EXPECT_EQ(Shown(), kTutorialMonologues[expected].text);
        EXPECT_EQ(Key("PlayerTutorialMonologue_" + std::to_string(expected)), 1);
        Close();
        EXPECT_TRUE(Walking());
        StandStill();
    }
    // Tutorial 1 led to the character sheet's marker.
    EXPECT_EQ(Key("charWin"), 1);
    EXPECT_EQ(Key("scrollsWin"), 0);
    // Nothing more is due: the player walks into the stage.
    events.StartPlayerMonologueAfterHeAppears(2);
    EXPECT_EQ(Shown(), "");
    // With no panel to close, the walk is looked for after half a second of frames and not
    // straight after the call.
    Run(0.5f);
    EXPECT_TRUE(Walking());
    // Tutorials 3 and 4 are still unseen, so the tutorial as a whole is not done.
    EXPECT_EQ(Key("AllTutorialMonologueEventsDone"), 0);
}

TEST_F(Story, TheLastTwoTutorialsPointAtTheScrollsAndTheShopAndThenTheTutorialIsDone) {
    data.croogls = 100;
    data.playerLvl = 10;
    // Marks the first three as seen, which leaves 3 and 4 as the ones that can come.
    for (int n : {0, 1, 2}) kit.prefs.SetInt("PlayerTutorialMonologue_" + std::to_string(n), 1);
    for (const auto& [monologue, marker] : {std::pair{3, "scrollsWin"}, std::pair{4, "shopWin"}}) {
        events.StartPlayerMonologueAfterHeAppears(4);
        EXPECT_EQ(Shown(), kTutorialMonologues[monologue].text);
        Close();
        // The marker's key turns to 1 once the monologue has been closed: the scrolls after
        // tutorial 3, the shop after 4.
        EXPECT_EQ(Key(marker), 1) << marker;
    }
    // One more stage start that finds nothing left to show, after which the tutorial counts as
    // done.
    events.StartPlayerMonologueAfterHeAppears(4);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Key("AllTutorialMonologueEventsDone"), 1);
}

TEST_F(Story, StagesWithTheirOwnMonologueNeverShowATutorialAndStageFifteenEndsTheStageStarts) {
    // The same values that make tutorials due at stage 2, so their absence here is owed to the
    // stages and not to a lack of croogls or levels.
    data.croogls = 30;
    data.playerLvl = 3;
    const int stages[] = {3, 6, 9, 12, 15};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(stages[i]);
        events.StartPlayerMonologueAfterHeAppears(stages[i]);
        // Every third stage has its own monologue, number stage / 3 - 1: stage 9 shows index 2.
        EXPECT_EQ(Shown(), kSecondMonologues[i].text);
        Close();
        // Seen once, the stage's monologue does not return, and no tutorial steps into its place.
        events.StartPlayerMonologueAfterHeAppears(stages[i]);
        EXPECT_EQ(Shown(), "");
    }
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Key("PlayerTutorialMonologue_" + std::to_string(n)), 0);
    // Stage 15 seen, but the tutorial is not done yet.
    EXPECT_EQ(Key("AllMonologuesDone"), 0);
    // Both conditions are now met, stage 15 seen and tutorial done, and the next start of stage 15
    // records it.
    kit.prefs.SetInt("AllTutorialMonologueEventsDone", 1);
    events.StartPlayerMonologueAfterHeAppears(15);
    EXPECT_EQ(Key("AllMonologuesDone"), 1);
    // From now on no stage start shows anything, not even stage 1's.
    StandStill();
    // Stage 1's monologue has not been shown in this test, so only the key just set can hold it
    // back.
    events.StartPlayerMonologueAfterHeAppears(1);
    EXPECT_EQ(Shown(), "");
    Run(0.5f);
    EXPECT_TRUE(Walking());
}

TEST_F(Story, StageOneStartsWithItsMonologueAndTheTutorialRainOnce) {
    events.StartPlayerMonologueAfterHeAppears(1);
    EXPECT_EQ(Shown(), kFirstMonologues[1].text);
    EXPECT_EQ(Key("3stageRain"), 1);
    EXPECT_TRUE(scene.FindObject("Rain")->ActiveInHierarchy());
    Run(1);  // the sound is made before it plays
    EXPECT_TRUE(kit.audio.IsPlaying("Окр Зел Пог Дождь 1"));
    Close();
    events.StartPlayerMonologueAfterHeAppears(1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Story, TheSecondKillOfStageZeroIntroducesThePlayerOnceAndItsButtonOpensTheNameWindow) {
    UIManager& ui = kit.Get<UIManager>();
    // The first kill brings a late monologue, which has to be closed and walked away from before
    // the second kill's turn.
    settings.mobsSlayed = 1;
    events.StartPlayerMonologueAfterMonsterSlayed(0);
    EXPECT_EQ(Shown(), kLateMonologues[0].text);
    Close();
    EXPECT_TRUE(Walking());
    StandStill();

    settings.mobsSlayed = 2;
    events.StartPlayerMonologueAfterMonsterSlayed(0);
    EXPECT_EQ(Shown(), kFirstMonologues[2].text);
    // The key goes from 1, shown, to 2 when the name window closes. At 2 the second kill of the
    // stage no longer speaks.
    EXPECT_EQ(Key("PlayerMonologue_2"), 1);
    Close();
    EXPECT_FALSE(Walking());  // the name comes first
    EXPECT_TRUE(ui.windowActive[UIManager::kNameAndSex]);
    ui.ShowOrCloseChangeNameAndSex();
    EXPECT_TRUE(Walking());
    EXPECT_EQ(Key("PlayerMonologue_2"), 2);

    // A later visit to stage 0: its second kill just walks on.
    StandStill();
    events.StartPlayerMonologueAfterMonsterSlayed(0);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Walking());
}

TEST_F(Story, ASecondPressWhileThePanelClosesDoesNothing) {
    UIManager& ui = kit.Get<UIManager>();
    // Marks the first kill's monologue as seen, so that it cannot come up instead of the
    // introduction.
    kit.prefs.SetInt("PlayerLateMonologue_0", 1);
    settings.mobsSlayed = 2;
    // Two presses in one frame, then two 0.1 s apart. Acting twice would
    // open the name window and close it again.
    for (float apart : {0.0f, 0.1f}) {
        SCOPED_TRACE(apart);
        kit.prefs.SetInt("PlayerMonologue_2", 0);
        events.StartPlayerMonologueAfterMonsterSlayed(0);
        EXPECT_TRUE(Press());
        // With 0 no frame runs, so both presses fall into the same one. With 0.1 the second lands
        // while the panel is still closing.
        Run(apart);
        Press();
        Run(0.4f);
        EXPECT_TRUE(ui.windowActive[UIManager::kNameAndSex]);
        EXPECT_EQ(Shown(), "");
        // Shuts the name window again, so the next round cannot pass on a window left open by this
        // one.
        ui.ShowOrCloseChangeNameAndSex();
    }
}

TEST_F(Story, AMonologuePauseOutlivesAWindowClosedOverIt) {
    UIManager& ui = kit.Get<UIManager>();
    GameManager& game = kit.Get<GameManager>();
    events.StartPlayerMonologueAfterHeAppears(0);
    EXPECT_EQ(Shown(), kFirstMonologues[0].text);
    // The window opens and closes over the monologue and takes back its own pause only, so the
    // session stays paused.
    ui.OpenWindowAndStopInGameActivity(UIManager::kCharacter);
    ui.ShowMenuOrContinueGameActivities();
    EXPECT_TRUE(settings.gameSessionPaused);
    const float before = game.timeLeft;
    Run(2.5f);
    EXPECT_EQ(game.timeLeft, before);
    Close();
    EXPECT_FALSE(settings.gameSessionPaused);
    // As long as the paused run above, which shows that 2.5 s is enough for the timer to move when
    // nothing holds it.
    Run(2.5f);
    EXPECT_LT(game.timeLeft, before);
}

TEST_F(Story, TheGodsSpeakAtTheSecondAndThirdKillAndEachPairCompletesAtTheThird) {
    CrooglAndLgoork& gods = kit.Get<CrooglAndLgoork>();
    kit.prefs.SetInt("PlayerLateMonologue_0", 1);
    settings.stageNumber = 2;
    // Each row is one call, and the prefs carry over from row to row. The last number is how many
    // pairs are complete after the call. A second kill brings the first half of a pair, a third
    // kill the other half, and only that completes it.
    const struct {
        int kills;
        const char* speaker;
        const char* words;
        int pairsDone;
    } steps[] = {
        {1, "", "", 0},
        {2, "LgoorkSpeaker", "О! Выкруглы подъехали, ха!", 0},
        // A stage of two kills: the same pair comes again.
        {2, "LgoorkSpeaker", "О! Выкруглы подъехали, ха!", 0},
        {3, "CrooglSpeaker", "Неужели это?..", 1},
        {2, "LgoorkSpeaker", "Хмм, а может и нет...", 1},
        {3, "CrooglSpeaker", "Пропрочество... Наконец-то!", 2},
        {2, "LgoorkSpeaker", "Ыыы! Ну и мощь!", 2},
        {3, "CrooglSpeaker", "Ответы в книге. Я помогу.", 3},
        {2, "", "", 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.kills) + " " + step.words);
        settings.mobsSlayed = step.kills;
        StandStill();
        events.StartPlayerMonologueAfterMonsterSlayed(0);
        // Unlike a monologue, the gods talk without pausing the session.
        EXPECT_FALSE(settings.gameSessionPaused);
        if (*step.speaker) {
            SceneObject* speaker = scene.FindObject(step.speaker);
            EXPECT_TRUE(speaker->active);
            EXPECT_EQ(speaker == gods._croogl ? gods._crooglText->text->text : gods._lgoorkText->text->text,
                      step.words);
            EXPECT_FALSE(Walking());
            // After 3.6 s the speaker has been told to leave but the player still waits. The walk
            // comes within the following second.
            Run(3.6f);
            EXPECT_TRUE(speaker->animator->GetBool("end"));
            EXPECT_FALSE(Walking());
            Run(1.0f);
        }
        EXPECT_TRUE(Walking());
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Key("CrooglsAndLgoorkSpeachStage_" + std::to_string(k)), k <= step.pairsDone ? 1 : 0);
        // Set with the third pair. In the last row it keeps a second kill silent.
        EXPECT_EQ(Key("CrooglsAndLgoorkSpeach"), step.pairsDone == 3 ? 1 : 0);
    }
    // There are three pairs, so a number past them is answered with a log line.
    gods.GodsPhrase(4);
    EXPECT_EQ(kit.log.Lines().back().text, "Нет такого обращения богов");
}

TEST_F(Story, TheCheeringPhraseComesFromTheGodsTablesUnderTheEndWindow) {
    MotivationalPhrases& cheers = kit.Get<MotivationalPhrases>();
    // Asserted, so that back and front below are not called on an empty table.
    ASSERT_EQ(cheers._crooglPhrases.size(), 33u);
    ASSERT_EQ(cheers._lgoorkPhrases.size(), 26u);
    EXPECT_EQ(cheers._crooglPhrases.back(), "Круглы вам к лицу!");
    EXPECT_EQ(cheers._lgoorkPhrases.front(), "Обалдеть!");
    scene.FindObject("EndWindow")->active = true;
    std::vector<std::string> heard;
    int crooglSpoke = 0, lgoorkSpoke = 0;
    for (int i = 0; i < 40; ++i) {
        // Both are switched off before each call, so the one found active was chosen by this call.
        cheers._croogl->active = cheers._lgoork->active = false;
        cheers.MotivationPhrase();
        ASSERT_NE(cheers._croogl->active, cheers._lgoork->active);
        const auto& table = cheers._croogl->active ? cheers._crooglPhrases : cheers._lgoorkPhrases;
        const std::string& words = (cheers._croogl->active ? cheers._crooglText : cheers._lgoorkText)->text->text;
        EXPECT_NE(std::find(table.begin(), table.end(), words), table.end()) << words;
        (cheers._croogl->active ? crooglSpoke : lgoorkSpoke)++;
        heard.push_back(words);
    }
    EXPECT_GT(crooglSpoke, 0);
    EXPECT_GT(lgoorkSpoke, 0);
    // The game's stream decides: the same seed, the same phrase.
    kit.random.Seed(11);
    cheers.MotivationPhrase();
    const bool croogl = cheers._croogl->active;
    const std::string first = (croogl ? cheers._crooglText : cheers._lgoorkText)->text->text;
    cheers._croogl->active = cheers._lgoork->active = false;
    kit.random.Seed(11);
    // Seeding the visual stream differently shows that the choice of speaker and phrase does not
    // draw on it.
    kit.visualRandom.Seed(99);
    cheers.MotivationPhrase();
    EXPECT_EQ(cheers._croogl->active, croogl);
    EXPECT_EQ((croogl ? cheers._crooglText : cheers._lgoorkText)->text->text, first);
    // The window takes its speaker with it.
    scene.FindObject("EndWindow")->active = false;
    // Asks for the whole chain of parents: the speaker's own flag may stay on, but a closed window
    // hides it.
    EXPECT_FALSE(cheers._croogl->ActiveInHierarchy() || cheers._lgoork->ActiveInHierarchy());
}

}  // namespace
