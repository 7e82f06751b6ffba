/*
 * Checks what the end of a session yields: score, stars, bonus, stored stage keys and the buttons
 * left usable. ResultKit loads the real game scene, and its End writes the answer and kill counts
 * straight into the managers before asking for the end window, so no fight is played. The tests
 * then read the window's texts, the preferences and the record. Counts that run up on the window
 * need CountUp before they are read.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"

using namespace krugl;

namespace {

// The real scene, its session ended by the end window after the given
// answers; `won` slays every monster of the stage first.
struct ResultKit : BattleKit {
    // Points at the scene loaded by the constructor, which the kit's scene manager keeps; a later
    // LoadGame does not move it.
    Scene* scene = nullptr;

    // The stage and difficulty go in after loading, because GameSettings is a component of the
    // loaded scene.
    explicit ResultKit(int stage = 0, int difficulty = 0) {
        scene = &LoadGame();
        GameSettings& settings = Get<GameSettings>();
        settings.stageNumber = stage;
        settings.difLvl = difficulty;
    }
    // Victory is decided by the kill count alone: all of mobsOnStage slain wins, one fewer loses.
    // The croogls are noted only as the session's pickups; the record's balance is left as it was.
    void End(float right, float wrong, bool won, int croogls = 0) {
        GameManager& game = Get<GameManager>();
        GameSettings& settings = Get<GameSettings>();
        game.rightAnswers = right;
        game.wrongAnswers = wrong;
        game.sessionCrooglsRecieved = croogls;
        settings.mobsSlayed = won ? settings.mobsOnStage : settings.mobsOnStage - 1;
        Get<UIManager>().ShowOrCloseSessionEndWindow();
    }
    // The end window's counts run up to their values.
    void CountUp() {
        // 90 frames of 1/60 second make 1.5 seconds, enough for the counts to reach their final
        // values.
        for (int frame = 0; frame < 90; ++frame) scenes->Frame(1.0f / 60);
    }
    std::string Text(const char* name) const { return scene->FindObject(name)->text->text; }
    bool Usable(const char* name) const { return scene->FindObject(name)->button->interactable; }
    int Key(const IntKey& key) const { return Read(prefs, key); }
};

// Exact halves round to the even number: 7 of 8 is 87.5 and gives 88, while 1 of 8 is 12.5 and
// gives 12. No answers at all score 0. The bonus is checked as a range: a perfect score at
// difficulty 2 on 100 croogls must bring 140 to 160.
TEST(SessionResult, ScoreStarsAndStarBonusFollowTheShareOfRightAnswers) {
    struct Case {
        float right, wrong;
        int difficulty;
        bool won;
        float score;
        const char* stars;  // "" when a defeat shows none
        float bonusLo, bonusHi;  // factor of the 100 croogls picked up
    } const cases[] = {
        {7, 1, 0, true, 88, "stars_2.svg", 0.2f, 0.3f},
        {1, 7, 0, true, 12, "stars_0.svg", 0, 0},
        {0, 0, 0, true, 0, "stars_0.svg", 0, 0},
        {3, 0, 0, true, 100, "stars_3.svg", 0.4f, 0.6f},
        {3, 1, 1, false, 75, "", 0.15f, 0.25f},  // a defeat still earns its bonus
        {3, 2, 2, true, 60, "stars_1.svg", 0.25f, 0.35f},
        {5, 0, 2, true, 100, "stars_3.svg", 1.4f, 1.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << "/" << c.wrong << " at " << c.difficulty);
        ResultKit kit(0, c.difficulty);
        GameManager& game = kit.Get<GameManager>();
        const int before = game.data.croogls;
        kit.End(c.right, c.wrong, c.won, 100);
        EXPECT_EQ(game.sessionScore, c.score);
        EXPECT_EQ(kit.Text("EndScoreText"), std::to_string(int(c.score)) + "%");
        EXPECT_GE(game.starBonus, int(c.bonusLo * 100));
        EXPECT_LE(game.starBonus, int(c.bonusHi * 100));
        // The 100 picked up are not paid again here; the end window adds the bonus alone to the
        // balance.
        EXPECT_EQ(game.data.croogls, before + game.starBonus);
        EXPECT_EQ(kit.Text("CrooglText"), std::to_string(game.data.croogls)) << "the HUD counts the bonus in";
        kit.CountUp();
        // The plus sign goes with a real bonus; zero stands bare.
        EXPECT_EQ(kit.Text("EndBonusText"), game.starBonus == 0 ? "0" : "+" + std::to_string(game.starBonus));
        const SceneObject* stars = kit.scene->FindObject("EndStars");
        EXPECT_EQ(stars->active, *c.stars != '\0');
        if (*c.stars) {
            EXPECT_EQ(stars->sprite->image, c.stars);
        }
    }
}

TEST(SessionResult, AVictoryKeepsTheBestScoreAndCountsEveryWin) {
    ResultKit kit(4);
    kit.End(7, 1, true);
    EXPECT_EQ(kit.Text("EndTitle"), "Победа!");
    EXPECT_EQ(kit.Key(keys::StageScore(0, 4)), 88);
    EXPECT_EQ(kit.Key(keys::StagePasses(0, 4)), 1);
    EXPECT_EQ(kit.Get<GameManager>().data.latestStage, 4);

    // A second kit has preferences of its own, so the first win is written by hand. The replay
    // scores 1 of 2, or 50: too low to replace 88, yet still counted as a win.
    ResultKit replay(4);
    Write(replay.prefs, keys::StageScore(0, 4), 88);
    Write(replay.prefs, keys::StagePasses(0, 4), 1);
    replay.End(1, 1, true);
    EXPECT_EQ(replay.Key(keys::StageScore(0, 4)), 88);
    EXPECT_EQ(replay.Key(keys::StagePasses(0, 4)), 2);
}

// Out of 100 answers the score equals the number of right ones, which puts the two rows on either
// side of the limit: 79 keeps stage 5 shut, 80 opens it.
TEST(SessionResult, EightyOnAStageOpensTheNextOnTheMapAndSeventyNineDoesNot) {
    struct Case {
        float right, wrong;
        int score;
        bool opens;
    } const cases[] = {{79, 21, 79, false}, {80, 20, 80, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ResultKit kit(4);
        kit.End(c.right, c.wrong, true);
        EXPECT_EQ(kit.Key(keys::StageScore(0, 4)), c.score);
        EXPECT_EQ(kit.Usable("LvlBtn5"), c.opens);
        if (c.opens) {
            EXPECT_FALSE(kit.scene->FindObject("LvlBtn5_Lock")->active) << "in its opened look at once";
        }
        // A good score opens one stage, not the ones beyond it.
        EXPECT_FALSE(kit.Usable("LvlBtn6"));
    }
}

// All 5 answers are right, so the missing keys and the shut button can come only from the defeat.
TEST(SessionResult, ADefeatWritesNoStageKeyAndShutsTheNextStage) {
    ResultKit kit(3);
    kit.End(5, 0, false);
    EXPECT_EQ(kit.Text("EndTitle"), "Поражение");
    const Color red = kit.scene->FindObject("EndTitle")->text->color;
    EXPECT_FLOAT_EQ(red.r, 0.82f);
    EXPECT_FLOAT_EQ(red.g, 0.17f);
    EXPECT_FALSE(kit.Usable("NextButton"));
    EXPECT_EQ(kit.Key(keys::StageScore(0, 3)), 0);
    EXPECT_EQ(kit.Key(keys::StagePasses(0, 3)), 0);
    EXPECT_EQ(kit.Get<GameManager>().data.latestStage, 0);
}

// With gameType 1 the win goes to the FastRun counter, and a perfect score leaves the stage's own
// keys at 0. The title also lacks the exclamation mark of a campaign victory.
TEST(SessionResult, AFastRunVictoryCountsItselfAndNoStage) {
    ResultKit kit(6);
    kit.Get<GameSettings>().gameType = 1;
    kit.End(4, 0, true);
    EXPECT_EQ(kit.Text("EndTitle"), "Победа");
    EXPECT_EQ(kit.Key(keys::CompletedFustRuns), 1);
    EXPECT_EQ(kit.Key(keys::StageScore(0, 6)), 0);
    EXPECT_EQ(kit.Key(keys::StagePasses(0, 6)), 0);
    EXPECT_FALSE(kit.Usable("NextButton"));
}

// The next button asks for 60, less than the 80 that opens a stage on the map: 3 of 5 passes, 3 of
// 6 does not. The tint marks the button to press instead, replay after a low score and the map
// after the last stage, where even 100 leads no further.
TEST(SessionResult, TheNextStageWaitsForSixtyAndTheMapEnds) {
    struct Case {
        int stage;
        float right, wrong;
        bool next, replayTinted, mapTinted;
    } const cases[] = {
        {3, 3, 2, true, false, false},   // 60
        {3, 3, 3, false, true, false},   // 50
        {35, 3, 0, false, false, true},  // the last stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ResultKit kit(c.stage);
        kit.End(c.right, c.wrong, true);
        EXPECT_EQ(kit.Usable("NextButton"), c.next);
        const Color again = kit.scene->FindObject("AgainButton")->button->color;
        EXPECT_EQ(again.r == 0.34f && again.g == 1.0f, c.replayTinted);
        const Color map = kit.scene->FindObject("MapButton")->button->color;
        EXPECT_EQ(map.r == 0.34f && map.g == 1.0f, c.mapTinted);
    }
}

TEST(SessionResult, TheEndWindowOpensOnceAndSavesTheRecord) {
    ResultKit kit(1);
    kit.End(3, 0, true);
    // The repeat must neither count a second pass nor reopen the session.
    kit.End(3, 0, true);
    EXPECT_EQ(kit.Key(keys::StagePasses(0, 1)), 1);
    EXPECT_FALSE(kit.Get<GameSettings>().gameSessionStarted);
    // Loading again brings the record back from storage, which proves that the end window saved
    // it. From here on the test reads through Get, not through the kit's older scene pointer.
    kit.LoadGame();
    EXPECT_EQ(kit.Get<GameManager>().data.latestStage, 1);
}

}  // namespace
