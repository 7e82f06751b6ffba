/*
 * Checks the banner shown when a battle scene opens: which world and stage it names, and how it
 * fades away. BannerKit loads the scene twice, because the stage has to be in GameSettings before
 * the scene that displays it is loaded. The fade is measured in frames, not seconds.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "ui/UIAppearEffect.h"

using namespace krugl;

namespace {

struct BannerKit : BattleKit {
    // The scene loaded again for a stage or a FastRun.
    Scene& Enter(int stage, int gameType) {
        LoadGame();
        GameSettings& settings = Get<GameSettings>();
        settings.stageNumber = stage;
        settings.gameType = gameType;
        return LoadGame();
    }
    std::string Text(const char* name) { return scenes->Current()->FindObject(name)->text->text; }
};

TEST(StageBanner, NamesTheWorldAndTheStage) {
    // Stages count from 0 and the second world begins at 18, so 35 reads as 35 - 18 + 1 = 18.
    struct Case {
        int stage, gameType;
        const char* world;
        const char* title;
    } const cases[] = {
        {0, 0, "Зеленера", "Этап 1"},
        {4, 0, "Зеленера", "Этап 5"},
        {18, 0, "Чернозём", "Этап 1"},
        {35, 0, "Чернозём", "Этап 18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        BannerKit kit;
        kit.Enter(c.stage, c.gameType);
        EXPECT_EQ(kit.Text("StageBannerWorld"), c.world);
        EXPECT_EQ(kit.Text("StageBannerTitle"), c.title);
    }
    BannerKit fastRun;
    // With game type 1 the title ignores the stage number 7.
    fastRun.Enter(7, 1);
    EXPECT_EQ(fastRun.Text("StageBannerTitle"), "Быстрый забег");
}

TEST(StageBanner, FadesOutAHundredthAFrameAndHides) {
    BannerKit kit;
    Scene& scene = kit.LoadGame();
    SceneObject& banner = *scene.FindObject("StageBanner");
    EXPECT_TRUE(banner.active);
    const float start = banner.material.at("_Fade");
    EXPECT_GT(start, 0.95f);
    // 50 frames at 0.01 each take 0.5 off the starting value.
    for (int i = 0; i < 50; ++i) kit.scenes->Frame(1.0f / 60);
    EXPECT_NEAR(banner.material.at("_Fade"), start - 0.5f, 0.001f);
    EXPECT_NEAR(scene.FindObject("StageBannerTitle")->material.at("_Fade"), start - 0.5f, 0.001f)
        << "the words fade with the panel";
    // 110 frames in all, more than the 100 that a full fade from 1 needs.
    for (int i = 0; i < 60; ++i) kit.scenes->Frame(1.0f / 60);
    EXPECT_FALSE(banner.active);
    EXPECT_EQ(banner.material.at("_Fade"), 0);
}

}  // namespace
