/*
 * Checks how a loaded battle scene looks: which world is shown, its light by phase, the framing
 * and camera, the parallax layers and the weather. Most tests build a WorldsKit, which loads the
 * real scene, then set stage, mode and phase through Reload and compare scene objects, prefs or
 * log with a table of cases. Since a load builds the scene anew, objects and components are
 * fetched again after it. Rules that need no scene, such as the tables by aspect, the weather
 * draws and the particles, are called directly with plain values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BattleKit.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/CameraFollow.h"
#include "ui/scenery/GlobalLightSettings.h"
#include "ui/scenery/ParallaxBackground.h"
#include "ui/scenery/ScreenResolution.h"
#include "ui/scenery/Weather.h"
#include "ui/scenery/Worlds.h"

using namespace krugl;

namespace {

// The real scene, loaded again with a chosen stage, mode and light.
struct WorldsKit : BattleKit {
    // The base kit does not have to be loaded by hand: a test can use Current() from its first
    // line.
    WorldsKit() { LoadGame(); }

    krugl::Scene& Current() { return *scenes->Current(); }
    GameSettings& Settings() { return Get<GameSettings>(); }
    // Dereferences the result of the search, so the name must exist in the current scene.
    SceneObject& Object(const std::string& name) { return *Current().FindObject(name); }

    // The record's day/night option decides whether this load moves the
    // light on.
    krugl::Scene& Reload(int stage, int gameType = 0, int dayNight = 1, bool dayNightOption = false) {
        // Everything is written before LoadGame, because the tests look at what the load itself
        // makes of these values. A change made after it would not be part of that load.
        Settings().stageNumber = stage;
        Settings().gameType = gameType;
        Settings().dayNight = dayNight;
        Get<GameManager>().data.dayNight = dayNightOption ? 1 : 0;
        Get<SaveManager>().Save();
        return LoadGame();
    }
    // Runs whole frames, rounding the time up: Run(1.0f / 60) is exactly one frame, Run(0.03f) is
    // two.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) scenes->Frame(1.0f / 60);
    }
};

// In the campaign rows (mode 0) the pref starts at the opposite world, so a load that left it
// alone would fail: stage 17 must turn 1 into 0, stage 18 must turn 0 into 1. In the mode 1 rows
// the pref starts at the world the stage would not give: stage 3 keeps 1 and stage 30 keeps 0.
TEST(Worlds, TheCampaignTakesTheWorldFromTheStageAndFastRunKeepsItsOwn) {
    struct Case {
        int stage, gameType, before, world;
    } const cases[] = {{17, 0, 1, 0}, {18, 0, 0, 1}, {35, 0, 0, 1}, {0, 0, 1, 0}, {3, 1, 1, 1}, {30, 1, 0, 0}};
    WorldsKit kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " mode " << c.gameType);
        Write(kit.prefs, keys::WorldNumber, c.before);
        kit.Reload(c.stage, c.gameType);
        EXPECT_EQ(Read(kit.prefs, keys::WorldNumber), c.world);
        // Both worlds are looked at, so showing the right one while leaving the other on also
        // fails.
        for (int w = 0; w < 2; ++w) {
            EXPECT_EQ(kit.Object("WorldBackground" + std::to_string(w)).active, w == c.world);
            EXPECT_EQ(kit.Object("WorldPlatform" + std::to_string(w)).active, w == c.world);
        }
        // The monster's picture must come from the same world as the background, which its file
        // name tells.
        const std::string picture = kit.Object("MobFigure").sprite->image;
        EXPECT_NE(picture.find(c.world == 0 ? "_zel_" : "_cher_"), std::string::npos) << picture;
    }
}

// Stage 5 lies in world 0 and stage 20 in world 1. Phases 1 and 2 are tried in both, which shows
// that the dark colour needs the world as well as the phase.
TEST(Worlds, TheMonsterNameIsDarkOnlyInZeleneraByDayAndEvening) {
    const Color light{0.82f, 0.82f, 0.82f, 1}, dark{0, 0, 0, 1};
    struct Case {
        int stage, dayNight;
        Color colour;
    } const cases[] = {{5, 0, light}, {5, 1, dark}, {5, 2, dark}, {5, 3, light}, {20, 1, light}, {20, 2, light}};
    WorldsKit kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " phase " << c.dayNight);
        // The day/night option stays off here, so the load leaves the phase as the case gives it.
        kit.Reload(c.stage, 0, c.dayNight);
        EXPECT_EQ(kit.Object("MobNameText").text->color, c.colour);
    }
}

// The last case is night in the other world: phase 3 alone must not bring the moon out.
TEST(Worlds, ZeleneraHasItsStarsAndMoonOnlyAtNight) {
    struct Case {
        int stage, dayNight;
        bool shown;
    } const cases[] = {{5, 3, true}, {5, 1, false}, {5, 2, false}, {20, 3, false}};
    WorldsKit kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " phase " << c.dayNight);
        kit.Reload(c.stage, 0, c.dayNight);
        // Asks for the state in the hierarchy and not the object's own flag, as a hidden parent
        // hides the moon too.
        EXPECT_EQ(kit.Object("Moon").ActiveInHierarchy(), c.shown);
        EXPECT_EQ(kit.Object("NightSky").ActiveInHierarchy(), c.shown);
    }
}

TEST(Worlds, TheButtonsAndTheFastRunSetTheWorldAndTheArrowWaitsForItsBlock) {
    WorldsKit kit;
    Worlds& worlds = kit.Get<Worlds>();
    // Invoke must find the action under its name and succeed; the pref then shows that the world
    // was really changed.
    EXPECT_TRUE(kit.Current().actions().Invoke("Worlds.GoWorld02"));
    EXPECT_EQ(Read(kit.prefs, keys::WorldNumber), 1);
    EXPECT_TRUE(kit.Current().actions().Invoke("Worlds.GoWorld01")) << "no arrow in the scene yet: nothing to show";
    EXPECT_EQ(Read(kit.prefs, keys::WorldNumber), 0);
    worlds.GoWorld02();
    EXPECT_EQ(Read(kit.prefs, keys::WorldNumber), 1);

    // The arrow is made by hand and starts hidden, so the first GoWorld01 shows that it stays
    // hidden while the block is not bought.
    SceneObject& arrow = kit.Current().CreateObject("GoNextWorldArrowBtn");
    arrow.active = false;
    worlds.goNextWorldArrowBtn = &arrow;
    worlds.GoWorld01();
    EXPECT_FALSE(arrow.active);
    // The key is world 0, difficulty 0, block 4, the last of five blocks counted from 0. With it
    // set to 1, the same call shows the arrow.
    Write(kit.prefs, keys::Block(0, 0, 4), 1);
    worlds.GoWorld01();
    EXPECT_TRUE(arrow.active);

    // A fair draw gives about 30 of each world in 60 calls with a spread of about 4, so more than
    // 10 of each leaves wide room for chance.
    int seen[2] = {};
    for (int i = 0; i < 60; ++i) {
        worlds.RandomWorld();
        const int world = Read(kit.prefs, keys::WorldNumber);
        // Stops the test before a value outside 0 and 1 could be used as an index into seen.
        ASSERT_TRUE(world == 0 || world == 1);
        ++seen[world];
    }
    EXPECT_GT(seen[0], 10);
    EXPECT_GT(seen[1], 10);
}

TEST(Worlds, TheBackgroundLandsAtAWholeRandomXAndIsMirroredAsAWholeOneTimeInTwo) {
    WorldsKit kit;
    Worlds& worlds = kit.Get<Worlds>();
    SceneObject& background = kit.Object("WorldBackground0");
    // The starting extremes lie outside the range of x, so the first draw replaces both.
    int lowest = 99, highest = -99, turns = 0;
    bool wasTurned = background.transform.flipX;
    for (int i = 0; i < 200; ++i) {
        worlds.ChangeBackgroundPositionAndRotation(0);
        const float x = background.transform.position.x;
        EXPECT_EQ(x, std::nearbyint(x));
        lowest = std::min(lowest, int(x));
        highest = std::max(highest, int(x));
        EXPECT_FLOAT_EQ(background.transform.position.y, 0.1f);
        // Counts changes between one call and the next. With a mirror in half of the cases about
        // 100 of 200 calls change it, and the bounds of 60 and 140 leave room for chance.
        if (background.transform.flipX != wasTurned) ++turns;
        wasTurned = background.transform.flipX;
        // The tiles have to carry the same flip as the background; one left unmirrored would no
        // longer fit its neighbours.
        for (SceneObject* layer : background.Children())
            for (SceneObject* tile : layer->Children()) ASSERT_EQ(tile->transform.flipX, wasTurned);
    }
    // Both ends belong to the range. With 21 whole values and 200 draws, an even draw misses a
    // given end about once in 17000 runs.
    EXPECT_EQ(lowest, -10);
    EXPECT_EQ(highest, 10);
    EXPECT_GT(turns, 60);
    EXPECT_LT(turns, 140);
    worlds.ChangeBackgroundPositionAndRotation(1);
    EXPECT_FLOAT_EQ(kit.Object("WorldBackground1").transform.position.y, -1.0f);
}

// Aspect is width over height, so 0.5625 is a 9:16 upright screen and smaller values are taller
// ones. An empty result stands for a shape or a world without a height, as with aspect 0.45 or
// world 2.
TEST(Worlds, BackgroundHeightsFollowTheScreensShape) {
    struct Case {
        float aspect;
        int world;
        std::optional<float> y;
    } const cases[] = {{0.5625f, 0, 0.1f}, {0.5625f, 1, -1.0f}, {0.5f, 0, 0.0f}, {0.5f, 1, -0.9f},
                       {0.49f, 1, -0.4f},  {0.48f, 0, 0.1f},    {0.465f, 1, -0.2f}, {0.45f, 0, std::nullopt},
                       {0.5625f, 2, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Worlds::BackgroundY(c.aspect, c.world), c.y) << c.aspect << " " << c.world;
}

// The rows give the main light, the two point lights and MiddleBgLight by phase. Phase 1 hides the
// point lights' objects, and phase 3 is the one that turns MiddleBgLight on.
TEST(GlobalLightSettings, EachPhaseSetsItsLightsAndAnUnknownOneIsAnEclipse) {
    struct Case {
        int phase;
        float intensity;
        Color global;
        float points;
        Color pointColour;
        bool shown, moon;
    } const cases[] = {
        {0, 0.7f, {0.78f, 0.27f, 1.0f, 1}, 0.75f, {0.86f, 1.0f, 0.0f, 1}, true, false},
        {1, 1.0f, {1, 1, 1, 1}, 1, {1, 1, 1, 1}, false, false},
        {2, 0.8f, {1.0f, 0.68f, 0.27f, 1}, 0.5f, {1.0f, 0.75f, 0.57f, 1}, true, false},
        {3, 0.55f, {0.3f, 0.3f, 0.8f, 1}, 2.2f, {0.25f, 0.45f, 0.64f, 1}, true, true},
    };
    WorldsKit kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // A load in day light first: the scene's own lights, as phase 1 keeps them.
        Scene& scene = kit.Reload(5, 0, 1);
        // The reload in the loop keeps the cases apart: without it a phase that forgot to set a
        // value could pass on what the row before had left.
        kit.Get<GlobalLightSettings>().SetLights(c.phase);
        EXPECT_EQ(scene.lighting().globalIntensity, c.intensity);
        EXPECT_EQ(scene.lighting().globalColor, c.global);
        for (const char* at : {"LightBall", "MobPointLight"}) {
            const PointLight* light = nullptr;
            // The light is found by its object and not by its place in the list, so the order of
            // the points does not matter. The check for null comes before the first use of it.
            for (const PointLight& p : scene.lighting().points)
                if (p.at == scene.FindObject(at)) light = &p;
            ASSERT_NE(light, nullptr) << at;
            EXPECT_EQ(light->intensity, c.points) << at;
            EXPECT_EQ(light->color, c.pointColour) << at;
            EXPECT_EQ(light->at->active, c.shown) << at;
        }
        EXPECT_EQ(kit.Object("MiddleBgLight").active, c.moon);
    }

    Scene& scene = kit.Current();
    // A copy, not a reference, or the later comparison would hold the lighting against itself. The
    // last row left the night values, 0.55 and MiddleBgLight on, so a fall back to day light would
    // show.
    const Lighting before = scene.lighting();
    const bool moon = kit.Object("MiddleBgLight").active;
    // Empties the log first, so the message found below was written by this call.
    kit.log.Clear();
    kit.Get<GlobalLightSettings>().SetLights(4);
    EXPECT_TRUE(kit.log.Contains("Похоже случилось затмение"));
    // A phase below the range must leave the lights as they were, just like one above it.
    kit.Get<GlobalLightSettings>().SetLights(-1);
    EXPECT_EQ(scene.lighting().globalIntensity, before.globalIntensity);
    EXPECT_EQ(scene.lighting().globalColor, before.globalColor);
    EXPECT_EQ(scene.lighting().points.size(), before.points.size());
    EXPECT_EQ(kit.Object("MiddleBgLight").active, moon);
}

TEST(GlobalLightSettings, TheRunKeepsItsFirstPhaseAndLaterLoadsMoveItOnWhenTheOptionIsOn) {
    WorldsKit kit;
    EXPECT_EQ(kit.Settings().dayNight, 2) << "the first battle's phase, not moved on in the run's first scene";
    EXPECT_EQ(kit.Current().lighting().globalIntensity, 0.8f);

    // The load moves the light on from the 0 given here, so the first phase noted is already 1.
    kit.Reload(5, 0, 0, true);
    std::vector<int> phases = {kit.Settings().dayNight};
    // Uses LoadGame and not Reload, which would write the phase back before every load. Three more
    // steps then go 2, 3 and round to 0.
    for (int i = 0; i < 3; ++i) {
        kit.Get<GameManager>().data.dayNight = 1;
        kit.LoadGame();
        phases.push_back(kit.Settings().dayNight);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(kit.Current().lighting().globalIntensity, 0.7f) << "the lights follow the new phase";

    // With the option off, phase 3 stays; one step would have taken it round to 0.
    for (int i = 0; i < 3; ++i) kit.Reload(5, 0, 3, false);
    EXPECT_EQ(kit.Settings().dayNight, 3);
}

// The row for 0.49 has no weather offset while its other values are set, so the offset is a
// separate optional value and not a zero.
TEST(ScreenResolution, TheFramingTableByAspect) {
    struct Case {
        float aspect;
        float screenY, size;
        std::optional<float> weather;
    } const cases[] = {{0.5625f, 0.4f, 7.0f, 1.08f}, {0.5f, 0.465f, 7.8f, 0.225f}, {0.49f, 0.48f, 8.0f, std::nullopt},
                       {0.48f, 0.494f, 8.2f, -0.225f}, {0.46f, 0.506f, 8.5f, -0.42f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const ScreenResolution::Framing* framing = ScreenResolution::FramingFor(c.aspect);
        ASSERT_NE(framing, nullptr);
        EXPECT_EQ(framing->targetScreenY, c.screenY);
        EXPECT_EQ(framing->orthographicSize, c.size);
        EXPECT_EQ(framing->weatherOffset, c.weather);
    }
    // A screen narrower than the table gets no row at all, so callers have to expect null.
    EXPECT_EQ(ScreenResolution::FramingFor(0.45f), nullptr);
}

TEST(ScreenResolution, ThePlayerSitsAtTheFramedHeightAndTheWeatherMovesByItsOffset) {
    WorldsKit kit;
    Scene& scene = kit.Current();
    SceneObject& player = kit.Object("PlayerFigure");
    SceneObject& weather = kit.Object("Weather");
    // The player's height on the screen as a share of the screen's height, the unit of
    // targetScreenY. It is a lambda because the camera moves between the checks.
    const auto playerScreenY = [&] { return scene.WorldToScreen(player.WorldPosition()).y / float(kScreenHeight); };
    EXPECT_EQ(scene.camera().orthographicSize, 7.0f) << "our screen is the first row's";
    EXPECT_NEAR(playerScreenY(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(weather.transform.position.y, 1.08f);

    // Applies another row to the same scene. The frames after it let the camera reach the new
    // framing before the height is measured.
    kit.Get<ScreenResolution>().ApplyFraming(0.5f);
    kit.Run(0.1f);
    EXPECT_EQ(scene.camera().orthographicSize, 7.8f);
    EXPECT_NEAR(playerScreenY(), 0.465f, 1e-4f);
    // The offset is set and not added up: adding it to the first 1.08 would give 1.305.
    EXPECT_FLOAT_EQ(weather.transform.position.y, 0.225f);

    // An aspect without a row changes nothing, so the values of the 0.5 row stay.
    kit.Get<ScreenResolution>().ApplyFraming(0.45f);
    kit.Run(0.1f);
    EXPECT_EQ(scene.camera().orthographicSize, 7.8f);
    EXPECT_NEAR(playerScreenY(), 0.465f, 1e-4f);
    EXPECT_FLOAT_EQ(weather.transform.position.y, 0.225f);
}

TEST(CameraFollow, TheCameraEasesOntoThePlayerWithoutPassingAndKeepsHisHeight) {
    WorldsKit kit;
    Scene& scene = kit.Current();
    Camera& camera = scene.camera();
    SceneObject& player = kit.Object("PlayerFigure");
    // A copy of the offset at rest. The camera's goal in the checks below is the player's position
    // plus this.
    const Vec2 framing = camera.followOffset;
    EXPECT_NEAR(camera.position.x - player.WorldPosition().x, 2.9f, 1e-4f) << "the player left of the centre";

    // A jump of 30 leaves the camera far behind, so there is a way to ease along.
    player.transform.position.x += 30;
    float last = camera.position.x;
    for (int i = 0; i < 3 * 60; ++i) {
        kit.Run(1.0f / 60);
        // Frame by frame the camera may not go back, and the next check allows it past its goal by
        // no more than a rounding error. The height has no easing: it must fit in every frame.
        EXPECT_GE(camera.position.x, last);
        EXPECT_LE(camera.position.x, player.WorldPosition().x + framing.x + 1e-4f);
        EXPECT_FLOAT_EQ(camera.position.y, player.WorldPosition().y + framing.y);
        last = camera.position.x;
    }
    EXPECT_NEAR(camera.position.x, player.WorldPosition().x + framing.x, 0.01f);
    EXPECT_EQ(kit.Object("CameraRig").transform.position, camera.position) << "the weather goes with the view";
    // It arrives exactly and keeps still, so that a still screen may sleep.
    for (int i = 0; i < 10 * 60; ++i) kit.Run(1.0f / 60);
    // Compared without a tolerance, unlike the 0.01 allowed after three seconds. A camera that
    // kept creeping by tiny amounts would not report that it is quiet forever.
    EXPECT_EQ(camera.position.x, player.WorldPosition().x + framing.x);
    EXPECT_EQ(scene.Find<CameraFollow>()->QuietFor(), kQuietForever);
}

TEST(ParallaxBackground, ALayerMovesByItsShareAndJumpsATileWhenTheCameraHasGonePast) {
    SceneObject object("Layer");
    // The object, its share of the camera's way, the length of a tile and startpos.
    ParallaxBackground::Layer layer{&object, 0.4f, 10, 0};
    struct Step {
        float camera, x, startpos;
    } const steps[] = {{0, 0, 0}, {10, 4, 0}, {16.6f, 6.64f, 0}, {17, 6.8f, 10}, {17, 16.8f, 10}, {-10, 6, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.camera);
        ParallaxBackground::Follow(layer, s.camera);
        EXPECT_NEAR(object.transform.position.x, s.x, 1e-4f);
        EXPECT_NEAR(layer.startpos, s.startpos, 1e-4f);
    }
}

TEST(ParallaxBackground, EveryShownLayerCoversTheViewAlongTheWholePath) {
    WorldsKit kit;
    Scene& scene = kit.Current();
    SceneObject& player = kit.Object("PlayerFigure");
    const auto& layers = kit.Get<ParallaxBackground>().layers;
    ASSERT_EQ(layers.size(), 8u) << "sky, far, middle and ground of both worlds";
    // orthographicSize is half the height of the view, so times the aspect it is half the width: 7
    // on a 9:16 screen gives about 3.94.
    const float halfWidth = scene.camera().orthographicSize * float(kScreenWidth) / float(kScreenHeight);
    for (int metre = 0; metre < 160; metre += 4) {
        player.transform.position.x = float(metre);
        kit.Run(0.1f);
        // Measured from where the camera really is, as it may still be easing after 0.1 seconds;
        // the layers must cover the view on the way too.
        const float view = scene.camera().ViewCentre().x;
        for (const ParallaxBackground::Layer& layer : layers) {
            if (!layer.object->ActiveInHierarchy()) continue;
            // Starts beyond any tile and narrows to the outermost edges. A sprite's position is
            // its middle, hence half its width to each side.
            float left = 1e9f, right = -1e9f;
            for (const SceneObject* tile : layer.object->Children()) {
                left = std::min(left, tile->WorldPosition().x - tile->sprite->size.x / 2);
                right = std::max(right, tile->WorldPosition().x + tile->sprite->size.x / 2);
            }
            EXPECT_LE(left, view - halfWidth) << layer.object->name << " at " << metre;
            EXPECT_GE(right, view + halfWidth) << layer.object->name << " at " << metre;
        }
    }
}

bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Kinds 0 to 3 bring fall and wind, with fog except in phase 2. Kind 4 is a stronger fall without
// wind or fog. Kind 5 has no fall and no sound, just wind and fog, and in phases 1 and 3 nothing
// at all. The fixed seed repeats the same draws on every run.
TEST(Weather, TheDrawnIntensitiesOfEachKind) {
    Random random(3);
    for (int phase = 0; phase < 4; ++phase) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << "k " << k << " phase " << phase);
            for (int i = 0; i < 30; ++i) {
                const Weather::Drawn d = Weather::DrawIntensities(k, phase, random);
                const Weather::Controls& c = d.controls;
                const bool still = k == 5 && (phase == 1 || phase == 3);
                if (still) {
                    EXPECT_EQ(c.master, 0) << "no weather shows";
                } else {
                    EXPECT_TRUE(Within(c.master, 0.4f, 0.8f)) << c.master;
                }
                EXPECT_EQ(d.sound, k < 5);
                if (k < 4) {
                    EXPECT_TRUE(Within(c.fall, 0.4f, 0.8f)) << c.fall;
                    EXPECT_TRUE(Within(c.wind, 0.3f, 0.7f)) << c.wind;
                } else if (k == 4) {
                    EXPECT_TRUE(Within(c.fall, 0.6f, 1.0f)) << c.fall;
                    EXPECT_EQ(c.wind, 0);
                    EXPECT_EQ(c.fog, 0);
                } else {
                    EXPECT_EQ(c.fall, 0);
                    EXPECT_TRUE(still ? c.wind == 0 : Within(c.wind, 0.4f, 0.8f)) << c.wind;
                }
                const bool fog = (k < 4 && phase != 2) || (k == 5 && !still);
                EXPECT_TRUE(fog ? Within(c.fog, 0.4f, 0.8f) : c.fog == 0) << c.fog;
            }
        }
    }
}

// What the loads bring over many draws.
struct WeatherSeen {
    int rain = 0, snow = 0, loads = 0;
};
// The phase goes round with i, so 24 loads give six of each phase and the counts do not hang on
// one of them.
WeatherSeen Watch(WorldsKit& kit, int stage, int gameType, int loads) {
    WeatherSeen seen;
    for (int i = 0; i < loads; ++i) {
        kit.Reload(stage, gameType, i % 4);
        const Weather& weather = kit.Get<Weather>();
        seen.rain += weather.rain->active;
        seen.snow += weather.snow->active;
        ++seen.loads;
        const WeatherEffect& effect = kit.Current().weather();
        // Checked one way only: a hidden rain may not reach the particles, but a shown rain can
        // still have intensity 0, since the master can be 0.
        EXPECT_TRUE(weather.rain->active || effect.rainIntensity == 0);
        EXPECT_TRUE(weather.snow->active || effect.snowIntensity == 0);
    }
    return seen;
}

TEST(Weather, StageZeroNeverRainsOtherStagesSometimesAndChernozemSnowsOnAnyStage) {
    WorldsKit kit;
    const WeatherSeen tutorial = Watch(kit, 0, 0, 24);
    EXPECT_EQ(tutorial.rain + tutorial.snow, 0);
    const WeatherSeen zelenera = Watch(kit, 7, 0, 24);
    // Rain is a matter of chance, so the bounds only rule out hardly ever and nearly always in 24
    // loads.
    EXPECT_GT(zelenera.rain, 3);
    EXPECT_LT(zelenera.rain, 21);
    EXPECT_EQ(zelenera.snow, 0);
    const WeatherSeen chernozem = Watch(kit, 25, 0, 24);
    EXPECT_GT(chernozem.snow, 3);
    EXPECT_EQ(chernozem.rain, 0);
    // Mode 1 takes the world from this pref, so stage 0 is now played in the snow world, unlike
    // the campaign's stage 0 above.
    Write(kit.prefs, keys::WorldNumber, 1);
    const WeatherSeen fastRun = Watch(kit, 0, 1, 24);
    EXPECT_GT(fastRun.snow, 3) << "a FastRun in Chernozem at stage 0";
}

TEST(Weather, TheShownEffectGivesTheParticlesItsSettingsAndMasterZeroShowsNothing) {
    WorldsKit kit;
    Scene& scene = kit.Current();
    Weather& weather = kit.Get<Weather>();
    const WeatherEffect& effect = scene.weather();
    weather.snow->active = false;
    weather.rain->active = true;
    // The first two values are master and fall, and rain comes out as 0.5 * 0.8 = 0.4. Fog is
    // scaled by the master as well, 0.5 * 0.6 = 0.3, but wind passes unscaled as 0.6.
    weather.rainControls = {0.5f, 0.8f, 0.6f, 0.6f};
    kit.Run(0.05f);
    EXPECT_FLOAT_EQ(effect.rainIntensity, 0.4f);
    EXPECT_FLOAT_EQ(effect.wind, 0.6f);
    EXPECT_FLOAT_EQ(effect.fog, 0.3f);
    EXPECT_FLOAT_EQ(effect.snowIntensity, 0);
    EXPECT_EQ(effect.areaCentre, kit.Object("Weather").WorldPosition());

    Random random(11);
    // Kind 5 in phase 3 draws master 0, so the rain object stays on while the particles get
    // nothing.
    weather.rainControls = Weather::DrawIntensities(5, 3, random).controls;
    kit.Run(0.05f);
    EXPECT_TRUE(weather.rain->active);
    EXPECT_EQ(effect.rainIntensity, 0) << "k = 5 at night";
    EXPECT_EQ(effect.fog, 0);

    weather.RainForTutorial();
    kit.Run(0.05f);
    EXPECT_FLOAT_EQ(effect.rainIntensity, 0.3f);
    EXPECT_FLOAT_EQ(effect.wind, 0.3f);
    EXPECT_EQ(effect.fog, 0);

    kit.Object("Weather").active = false;  // the weather option off
    kit.Run(0.05f);
    EXPECT_EQ(effect.rainIntensity, 0);
}

TEST(Weather, TheWeatherOptionHidesItAllAndRainBringsItsSound) {
    WorldsKit kit;
    kit.Get<GameManager>().data.weather = 0;
    for (int i = 0; i < 8; ++i) {
        kit.Reload(7);
        EXPECT_FALSE(kit.Object("Weather").active);
        EXPECT_FALSE(kit.Get<Weather>().rain->active);
    }
    kit.Get<GameManager>().data.weather = 1;
    // The load draws the weather, so it is repeated until rain with a force above 0 comes, at most
    // 40 times. The assertion after it tells a run without luck from a missing sound.
    for (int i = 0; i < 40 && !(kit.Get<Weather>().rain->active && kit.Get<Weather>().randomForceRain > 0); ++i)
        kit.Reload(7);
    ASSERT_GT(kit.Get<Weather>().randomForceRain, 0);
    // Gives the audio manager up to ten seconds to finish before the sounds are asked for.
    for (int i = 0; i < 600 && kit.Get<AudioManager>().Making(); ++i) kit.Run(1.0f / 60);
    EXPECT_TRUE(kit.audio.IsPlaying("Окр Зел Пог Дождь 1") || kit.audio.IsPlaying("Окр Зел Пог Дождь 2"));
    EXPECT_FALSE(kit.audio.IsPlaying("Окр Черн Пог Снег 1") || kit.audio.IsPlaying("Окр Черн Пог Снег 2"));
}

TEST(WeatherEffect, WindSlantsTheRainAndDriftsTheSnowDownwind) {
    for (bool snow : {false, true}) {
        SCOPED_TRACE(snow ? "snow" : "rain");
        float drift[2] = {};
        for (int windy = 0; windy < 2; ++windy) {
            // The calm and the windy pass start from the same seed, so wind is the one difference
            // between them.
            Random random(4);
            WeatherEffect effect;
            (snow ? effect.snowIntensity : effect.rainIntensity) = 1;
            effect.wind = float(windy);
            for (int i = 0; i < 20; ++i) effect.Step(0.02f, random);
            // Also keeps the mean below from dividing by zero.
            ASSERT_FALSE(effect.Particles().empty());
            for (const WeatherEffect::Particle& p : effect.Particles()) drift[windy] += p.velocity.x;
            drift[windy] /= float(effect.Particles().size());
        }
        const float expected = snow ? WeatherEffect::kSnowWindSpeed : WeatherEffect::kRainWindSpeed;
        // Calm minus windy is positive, so the wind blows towards negative x. Comparing means
        // leaves 0.15 for the scatter of single particles.
        EXPECT_NEAR(drift[0] - drift[1], expected, 0.15f);
    }
}

}  // namespace
