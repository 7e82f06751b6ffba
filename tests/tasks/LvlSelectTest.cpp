/*
 * Tests the campaign map inside the real game scene. A test builds a MapKit, writes scores, wins
 * and choices to the store, then redraws the map or calls LvlSelect directly and reads back the
 * buttons, the settings and the scene load count. The store and the settings live on while a load
 * replaces the scene objects, so the kit finds objects by name through a pointer it renews after
 * loading. Starting a stage is delayed, so those tests also run frames before they expect the
 * load.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "tasks/LvlSelect.h"
#include "ui/screens/StageMapWindow.h"

using namespace krugl;

namespace {

constexpr Color kWhite{1, 1, 1, 1};

// The real game scene with its stage map, in the given world.
struct MapKit : BattleKit {
    // Borrowed from the scene manager. A load puts another scene in its place, so Reload and
    // Frames fetch it again.
    Scene* scene = nullptr;

    explicit MapKit(int world = 0) {
        Reload();
        // Written after the load because the first launch clears the store. The scene is already
        // up by now, so a test calls Draw to see this world on the map.
        Write(prefs, keys::WorldNumber, world);
    }
    void Reload() {
        scenes->Load(kGameSceneName);
        scenes->Frame(0);
        scene = scenes->Current();
    }
    LvlSelect& Map() { return Get<LvlSelect>(); }
    GameSettings& Settings() { return Get<GameSettings>(); }
    void LevelUps(bool on) { Get<GameManager>().data.campainLvlsUp = on ? 1 : 0; }
    void Draw() { Map().ReloadCurrenDifCampainLvlProgress(); }
    SceneObject& Obj(const std::string& name) { return *scene->FindObject(name); }
    SceneObject& Btn(int i) { return Obj("LvlBtn" + std::to_string(i)); }
    // Builds the name of one piece of a button: index 4 with "_Lock" gives "LvlBtn4_Lock". Indices
    // run through both worlds, 0 to 35.
    SceneObject& Part(int i, const char* part) { return Obj("LvlBtn" + std::to_string(i) + part); }
    bool Clickable(int i) { return Btn(i).button->interactable; }
    // One frame lasts 0.05 s, so Frames(1) stays under the tenth of a second a chosen stage waits,
    // and Frames(20) runs a full second. The scene may have been swapped meanwhile, hence the new
    // pointer.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scenes->Frame(0.05f);
        scene = scenes->Current();
    }
    std::string Progress() { return Obj("CampainProgressText").text->text; }
};

// Alpha is left out of the comparison, so a colour that differs only there passes.
void ExpectColour(Color got, Color want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
}

TEST(LvlSelect, ANewPlayersMapOpensTheFirstStageOfEachWorldOnly) {
    const char* titles[] = {"Зеленера", "Чернозём"};
    for (int world = 0; world < 2; ++world) {
        SCOPED_TRACE(world);
        MapKit kit(world);
        kit.Draw();
        // World 0 holds indices 0 to 17 and world 1 holds 18 to 35, so the first stages are 0 and
        // 18.
        const int first = world * 18;
        EXPECT_EQ(kit.Obj("MapTitle").text->text, titles[world]);
        for (int i = 0; i < 36; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kit.Btn(i).button->action, "LvlSelect.SelectLvl(" + std::to_string(i) + ")");
            EXPECT_EQ(kit.Btn(i).active, i / 18 == world);
            // The printed number starts again in the second world: index 18 shows 18 % 18 + 1 = 1.
            EXPECT_EQ(kit.Part(i, "_Face").text->text, std::to_string(i % 18 + 1));
            // Buttons of the other world are inactive as a whole, so the state of their pieces is
            // not checked.
            if (i / 18 != world) continue;
            EXPECT_EQ(kit.Clickable(i), i == first);
            EXPECT_EQ(kit.Part(i, "_Lock").active, i != first);
            EXPECT_EQ(kit.Part(i, "_Face").active, i == first);
            EXPECT_FALSE(kit.Part(i, "_Bar").active);
            EXPECT_FALSE(kit.Part(i, "_Wins").active);
        }
    }
}

TEST(LvlSelect, AStageOpensAtAScoreOf80OnTheWorldsChosenDifficulty) {
    struct Case {
        int world, chosen, scoredOn, score;
        bool opens;
    } const cases[] = {
        {0, 0, 0, 79, false}, {0, 0, 0, 80, true},  {0, 0, 1, 100, false},
        {1, 1, 1, 80, true},  {1, 0, 1, 80, false}, {1, 2, 2, 79, false},
    };
    // A score counts only for the difficulty it was made on: 100 on difficulty 1 leaves the next
    // stage locked while 0 is chosen.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.chosen << " " << c.scoredOn << " " << c.score);
        MapKit kit(c.world);
        // The fifth stage of the world, index 4 or 22, so the stage under test is not the one that
        // is open from the start.
        const int stage = c.world * 18 + 4;
        Write(kit.prefs, c.world == 0 ? keys::MaxDiffLvlZelenera : keys::MaxDiffLvlChernozem, 2);
        Write(kit.prefs, c.world == 0 ? keys::DifLvlZelenera : keys::DifLvlChernozem, c.chosen);
        Write(kit.prefs, keys::StageScore(c.scoredOn, stage), c.score);
        kit.Draw();
        EXPECT_EQ(kit.Settings().difLvl, c.chosen);
        EXPECT_EQ(kit.Clickable(stage + 1), c.opens);
        EXPECT_EQ(kit.Part(stage + 1, "_Lock").active, !c.opens);
        // Opening goes one stage at a time. Stage + 1 has no score of its own yet, so the stage
        // after it stays locked even when stage + 1 opens.
        EXPECT_FALSE(kit.Clickable(stage + 2));
    }
}

TEST(LvlSelect, WinCountsColourTheButtonAndFillItsBarByBand) {
    // The bands start at 3, 5, 10 and 25 wins, with white below 3. The bar shows the way through
    // the band: 9 wins are 4 steps into the five from 5 to 9, so 0.8. In the purple band a win
    // adds 0.066, so 24 wins give 14 * 0.066 = 0.924.
    const Color cyan{0.3f, 1, 1, 1}, green{0, 1, 0.4f, 1}, purple{0.9f, 0, 1, 1}, red{1, 0.2f, 0.3f, 1};
    // Highest first: each drawing must undo the look of the one before.
    struct Case {
        int wins;
        Color colour;
        float fill;
    } const cases[] = {
        {30, red, 1},         {25, red, 1},     {24, purple, 0.924f}, {11, purple, 0.066f},
        {10, purple, 0},      {9, green, 0.8f}, {5, green, 0},        {4, cyan, 0.5f},
        {3, cyan, 0},         {2, kWhite, 0.66f}, {1, kWhite, 0.33f}, {0, kWhite, 0},
    };
    for (bool levelUps : {true, false}) {
        MapKit kit;
        kit.LevelUps(levelUps);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.wins << (levelUps ? " with level-ups" : " without"));
            Write(kit.prefs, keys::StagePasses(0, 0), c.wins);
            kit.Draw();
            SceneObject& badge = kit.Part(0, "_Wins");
            SceneObject& bar = kit.Part(0, "_BarFill");
            EXPECT_EQ(badge.active, c.wins > 0);
            EXPECT_EQ(badge.text->text, c.wins > 0 ? std::to_string(c.wins) : "");
            EXPECT_EQ(kit.Part(0, "_Bar").active, levelUps && c.wins > 0);
            const Color colour = levelUps ? c.colour : kWhite;
            ExpectColour(kit.Btn(0).button->color, colour);
            ExpectColour(badge.tint, colour);
            // Without level-ups the bar is hidden, so its fill and tint do not matter.
            if (!levelUps) continue;
            EXPECT_NEAR(bar.fill->amount, c.fill, 1e-6f);
            // The bar does not follow the button's colour: it keeps its own tint through the lower
            // bands and turns red from 25 wins.
            ExpectColour(bar.tint, c.wins >= 25 ? red : stagemap::kBar);
        }
    }
}

TEST(LvlSelect, TheLevelUpOptionShowsOrHidesTheBarsAndRecoloursTheCounts) {
    MapKit kit;
    Write(kit.prefs, keys::StagePasses(0, 0), 12);
    Write(kit.prefs, keys::StagePasses(0, 1), 12);  // a locked stage keeps its bar hidden
    kit.Draw();
    // The option changes after the map was drawn, so the two calls below must bring the buttons up
    // to date without another Draw.
    kit.LevelUps(false);
    kit.Map().ResetLvlProgressBars();
    kit.Map().SetCampainLvlsUpUI();
    EXPECT_FALSE(kit.Part(0, "_Bar").active);
    ExpectColour(kit.Btn(0).button->color, kWhite);
    EXPECT_EQ(kit.Part(0, "_Wins").text->text, "12");
    kit.LevelUps(true);
    kit.Map().ResetLvlProgressBars();
    kit.Map().SetCampainLvlsUpUI();
    EXPECT_TRUE(kit.Part(0, "_Bar").active);
    EXPECT_FALSE(kit.Part(1, "_Bar").active);
    // 12 wins lie in the band from 10 to 24, whose colour is purple.
    ExpectColour(kit.Btn(0).button->color, {0.9f, 0, 1, 1});
}

// The buffs step up at 3, 5, 10 and 25 wins and stay level in between and above: 24 wins still
// give 3 and 2.25, and 90 give the same as 25.
TEST(LvlSelect, TheStagesWinsOnItsDifficultyGiveTheCampaignBuffs) {
    struct Case {
        bool levelUps;
        int wins, wonOn;
        float croogls, mobs;
    } const cases[] = {
        {true, 0, 1, 1, 1},      {true, 2, 1, 1, 1},        {true, 3, 1, 1.5f, 1.25f}, {true, 4, 1, 1.5f, 1.25f},
        {true, 5, 1, 2, 1.5f},   {true, 9, 1, 2, 1.5f},     {true, 10, 1, 3, 2.25f},   {true, 24, 1, 3, 2.25f},
        {true, 25, 1, 5, 3.5f},  {true, 90, 1, 5, 3.5f},    {true, 25, 0, 1, 1},       {false, 25, 1, 1, 1},
        {false, 3, 1, 1, 1},
    };
    // One kit serves all cases, so the settings still hold the buffs of the case before. The case
    // with wins on difficulty 0 follows 5 and 3.5 and must bring both back to 1.
    MapKit kit;
    GameSettings& settings = kit.Settings();
    settings.stageNumber = 7;
    settings.difLvl = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " on " << c.wonOn << (c.levelUps ? " on" : " off"));
        // Without this the 90 wins stored on difficulty 1 would still be there when the next case
        // writes its wins to difficulty 0.
        kit.prefs.DeleteAll();
        kit.LevelUps(c.levelUps);
        Write(kit.prefs, keys::StagePasses(c.wonOn, 7), c.wins);
        kit.Map().SetCampaiLvlUpBuffs();
        EXPECT_FLOAT_EQ(settings.campainLvlCroogleBuff, c.croogls);
        EXPECT_FLOAT_EQ(settings.campainLvlMobBuff, c.mobs);
    }
}

TEST(LvlSelect, OldPlayersSecondWorldMovesOncePerFlag) {
    MapKit kit;
    using List = std::span<const IntKey>;
    const List lists[] = {keys::StageScoreList(0), keys::StageScoreList(1), keys::StageScoreList(2),
                          keys::StagePassList(0),  keys::StagePassList(1),  keys::StagePassList(2)};
    // Each write gets its own value, 1 to 108, so a value moved from the wrong list or by the
    // wrong offset shows up.
    int value = 1;
    for (List list : lists)
        for (int i = 24; i < 42; ++i) Write(kit.prefs, list[i], value++);
    // The move shifts indices 24 to 41 down by 6, to 18 to 35, so it overwrites part of its own
    // source and the old values must be saved first. They are read back, not computed, because
    // lists can share a key and the later write then wins.
    int old[6][18];
    for (int l = 0; l < 6; ++l)
        for (int i = 0; i < 18; ++i) old[l][i] = Read(kit.prefs, lists[l][i + 24]);
    // A flag of 0 makes the next load do the move, which then sets it to 1.
    Write(kit.prefs, keys::SaveLvlPassesForOldPlayers, 0);
    kit.Reload();
    EXPECT_EQ(Read(kit.prefs, keys::SaveLvlPassesForOldPlayers), 1);
    for (int l = 0; l < 6; ++l)
        for (int i = 0; i < 18; ++i) EXPECT_EQ(Read(kit.prefs, lists[l][i + 18]), old[l][i]) << l << " " << i;
    // Difficulty 1 keeps index 36 under the easy key.
    EXPECT_EQ(Read(kit.prefs, keys::StageScore(1, 30)), Read(kit.prefs, IntKey{"d_0_stage_037"}));

    // The flag is now 1. A second move would carry this value from index 24 to 18, where it must
    // not appear.
    Write(kit.prefs, lists[0][24], 555);
    kit.Reload();
    EXPECT_NE(Read(kit.prefs, lists[0][18]), 555);

    // Clearing the store removes the flag too, so the move runs again. Its source is empty this
    // time, and the 7 at index 18 is replaced by a stored 0.
    kit.prefs.DeleteAll();
    Write(kit.prefs, lists[3][18], 7);
    kit.Reload();
    EXPECT_EQ(Read(kit.prefs, keys::SaveLvlPassesForOldPlayers), 1);
    EXPECT_TRUE(kit.prefs.HasKey(lists[3][18].name));
    EXPECT_EQ(Read(kit.prefs, lists[3][18]), 0);
}

// A stage gives up to 3 points on each difficulty, so the map is worth 36 * 3 * 3 = 324. A score
// of 60 gives 1 point and 80 gives 2: 36 stages at 80 on one difficulty make 72 points, and 72 /
// 324 is shown as 22%.
TEST(LvlSelect, ProgressCountsTheMapsStagesOutOfWhatTheyCanGive) {
    struct Case {
        int score, difficulties;
        int points;
        const char* text;
    } const cases[] = {
        {100, 3, 324, "Общий прогресс 100%"},
        {60, 1, 36, "Общий прогресс 11%"},
        {80, 1, 72, "Общий прогресс 22%"},
        {0, 3, 0, "Общий прогресс 0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MapKit kit;
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 48; ++i)  // indices past the map count for nothing
                Write(kit.prefs, keys::StageScore(d, i), d < c.difficulties || i >= 36 ? c.score : 0);
        kit.Map().CountCampainProgress();
        EXPECT_EQ(kit.Map().CampainProgressCount, c.points);
        EXPECT_EQ(kit.Progress(), c.text);
    }
}

TEST(LvlSelect, ChoosingAStageSetsTheSessionAndLoadsTheSceneOnceAfterATenthOfASecond) {
    MapKit kit;
    GameSettings& settings = kit.Settings();
    settings.gameType = 1;
    settings.gameStartedOnce = false;
    settings.gameSessionStarted = false;
    // Five wins on stage 0 are what give the buffs of 2 and 1.5 expected below.
    Write(kit.prefs, keys::StagePasses(0, 0), 5);
    kit.Draw();
    kit.Get<Player>().footStepsPlaying = true;
    kit.Obj("CampaignWindow").active = true;
    const int loads = kit.scenes->LoadCount();
    // Kept only to compare addresses after the load; it must not be dereferenced then.
    LvlSelect* before = &kit.Map();

    EXPECT_FALSE(kit.scene->PressAction("LvlSelect.SelectLvl(1)"));  // locked
    EXPECT_TRUE(kit.scene->PressAction("LvlSelect.SelectLvl(0)"));
    // The first choice holds until the load. If a later call got through, the stage would end up
    // as 9 or 1 instead of 0.
    kit.Map().SelectLvl(0);  // the second tap
    kit.Map().SelectLvl(9);
    kit.Map().GoNextLvl();
    EXPECT_EQ(settings.stageNumber, 0);
    EXPECT_EQ(settings.gameType, 0);
    EXPECT_TRUE(settings.gameStartedOnce);
    EXPECT_TRUE(settings.gameSessionStarted);
    EXPECT_FLOAT_EQ(settings.campainLvlCroogleBuff, 2);
    EXPECT_FLOAT_EQ(settings.campainLvlMobBuff, 1.5f);
    EXPECT_FALSE(kit.Get<Player>().footStepsPlaying);

    kit.Frames(1);
    EXPECT_FALSE(kit.scenes->LoadPending());
    EXPECT_EQ(kit.scenes->LoadCount(), loads);
    kit.Frames(20);
    EXPECT_EQ(kit.scenes->LoadCount(), loads + 1);
    EXPECT_NE(&kit.Map(), before);
    // The settings outlive the scene, so the reference taken at the start can still be read here.
    EXPECT_EQ(settings.stageNumber, 0);
}

TEST(LvlSelect, TheNextStageAddsOneOnlyOnceHoweverOftenItIsAskedFor) {
    MapKit kit;
    GameSettings& settings = kit.Settings();
    settings.stageNumber = 3;
    const int loads = kit.scenes->LoadCount();
    kit.Map().GoNextLvl();
    kit.Map().GoNextLvl();
    kit.Frames(1);
    // Asked again 0.05 s into the wait, when the load has not begun. The stage must still go from
    // 3 to 4 and no further.
    kit.Map().GoNextLvl();
    EXPECT_EQ(settings.stageNumber, 4);
    kit.Frames(20);
    EXPECT_EQ(kit.scenes->LoadCount(), loads + 1);
    EXPECT_EQ(settings.stageNumber, 4);
}

TEST(LvlSelect, AFastRunKeepsTheStageAndBuffsAndLoadsOnce) {
    MapKit kit;
    GameSettings& settings = kit.Settings();
    settings.stageNumber = 7;
    // The store holds no wins for stage 7, so working the buffs out again would set them to 1.
    // Keeping 3 and 2.25 shows that a fast run leaves them alone.
    settings.campainLvlCroogleBuff = 3;
    settings.campainLvlMobBuff = 2.25f;
    // No such world exists, so finding 0 or 1 afterwards proves the run stored a world itself.
    // Either one is accepted.
    Write(kit.prefs, keys::WorldNumber, 7);
    const int loads = kit.scenes->LoadCount();
    kit.Map().GoFastRun();
    kit.Map().GoFastRun();
    kit.Map().SelectLvl(2);
    kit.Frames(20);
    EXPECT_EQ(kit.scenes->LoadCount(), loads + 1);
    EXPECT_EQ(settings.gameType, 1);
    EXPECT_TRUE(settings.gameSessionStarted);
    EXPECT_EQ(settings.stageNumber, 7);
    EXPECT_FLOAT_EQ(settings.campainLvlCroogleBuff, 3);
    EXPECT_FLOAT_EQ(settings.campainLvlMobBuff, 2.25f);
    const int world = Read(kit.prefs, keys::WorldNumber);
    EXPECT_TRUE(world == 0 || world == 1) << world;
}

TEST(LvlSelect, NoStageStartsWhileAnotherLoadIsPending) {
    MapKit kit;
    GameSettings& settings = kit.Settings();
    settings.stageNumber = 3;
    ASSERT_TRUE(kit.scenes->LoadInBackground(kGameSceneName));
    // Counted after the background load was requested, so the one load expected at the end is that
    // request finishing.
    const int loads = kit.scenes->LoadCount();
    kit.Map().SelectLvl(5);
    EXPECT_EQ(settings.stageNumber, 3);
    kit.Map().GoNextLvl();
    EXPECT_EQ(settings.stageNumber, 3);
    kit.Map().GoFastRun();
    kit.Frames(20);
    EXPECT_EQ(kit.scenes->LoadCount(), loads + 1);
    EXPECT_EQ(settings.gameType, 0);
    EXPECT_EQ(settings.stageNumber, 3);
}

TEST(LvlSelect, ValuesOutsideTheMapAreRefusedOrReadAsNothing) {
    MapKit kit;
    GameSettings& settings = kit.Settings();
    const int loads = kit.scenes->LoadCount();
    for (int stage : {-1, 36, INT_MAX, INT_MIN}) {
        kit.Map().SelectLvl(stage);
        EXPECT_NE(settings.stageNumber, stage);
    }
    EXPECT_TRUE(kit.log.Contains("Нет такого уровня: 36"));
    // 35 is the last stage and has no next one. INT_MAX could not even have 1 added without
    // overflow.
    for (int stage : {35, -5, INT_MAX}) {
        settings.stageNumber = stage;
        kit.Map().GoNextLvl();
        EXPECT_EQ(settings.stageNumber, stage);
    }
    kit.Frames(20);
    EXPECT_EQ(kit.scenes->LoadCount(), loads);

    // Real wins are stored past the map, so the zeros expected for indices 36 and 47 must come
    // from a range check and not from empty keys.
    for (int i = 36; i < 48; ++i) Write(kit.prefs, keys::StagePasses(0, i), 30);
    Write(kit.prefs, keys::StageScore(1, 20), 85);
    Write(kit.prefs, keys::StagePasses(2, 30), 4);
    EXPECT_EQ(kit.Map().StageScore(1, 20), 85);
    EXPECT_EQ(kit.Map().StageWins(2, 30), 4);
    for (auto [d, i] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 36}, {0, 47}, {INT_MAX, INT_MIN}}) {
        EXPECT_EQ(kit.Map().StageScore(d, i), 0);
        EXPECT_EQ(kit.Map().StageWins(d, i), 0);
    }
    for (int stage : {-3, 36, 1000, INT_MIN}) {
        settings.stageNumber = stage;
        kit.Map().SetCampaiLvlUpBuffs();
        EXPECT_FLOAT_EQ(settings.campainLvlCroogleBuff, 1);
    }
    // Only easy has this score, so stage 1 opening below shows that the easy scores were read for
    // difficulties -1, 3 and 99.
    Write(kit.prefs, keys::StageScore(0, 0), 100);
    // A difficulty no choice gives is drawn as easy, as it is played.
    for (int difficulty : {-1, 3, 99}) {
        Write(kit.prefs, keys::DifLvlZelenera, difficulty);
        kit.Draw();
        EXPECT_TRUE(kit.Clickable(0));
        EXPECT_TRUE(kit.Clickable(1));
        kit.Map().CountLvlsPasses(-1);
        kit.Map().CountLvlsPasses(36);
    }
    Write(kit.prefs, keys::WorldNumber, 9);
    // Set to a value other than the default so that a draw for an unknown world would be caught
    // changing it.
    settings.difLvl = 1;
    kit.log.Clear();
    kit.Draw();
    EXPECT_TRUE(kit.log.Contains("Нет такого Мира"));
    EXPECT_EQ(settings.difLvl, 1);
}

}  // namespace
