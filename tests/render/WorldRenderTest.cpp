/*
 * Draws small world scenes and compares single pixels, or whole frames, with what camera, light
 * and weather should give. The helpers place white squares or pictures in world units, and the
 * tests turn world points into pixels through the scene's own WorldToScreen and PixelsPerUnit, so
 * they hold for the camera's current position and zoom. A scene must be drawn again after a change
 * before its pixels are read. One test compares a long-lived renderer with a new one after each of
 * a chain of changes.
 */
#include <functional>
#include <vector>

#include "FramePixels.h"
#include "RenderFixture.h"
#include "platform/Random.h"

namespace krugl {
namespace {

class WorldRender : public RenderFixture {
protected:
    SceneObject& WorldSquare(Vec2 position, float size, int z = 0) {
        SceneObject& o = scene->CreateObject("Square");
        o.space = Space::World;
        o.transform.position = position;
        o.z = z;
        Shape shape;
        shape.size = {size, size};
        shape.radius = 0;
        o.shape = shape;
        return o;
    }
    SceneObject& WorldPicture(const std::string& image, Vec2 position, float size, int z) {
        SceneObject& o = scene->CreateObject("Picture");
        o.transform.position = position;
        o.z = z;
        o.sprite = Sprite{image, {size, size}};
        return o;
    }
};

TEST_F(WorldRender, WorldObjectsAreDrawnThroughTheCameraAndLitScreenObjectsAreNot) {
    scene->camera().position = {1, 0};
    WorldSquare({1, 0}, 1);
    ScreenShape({100, 100}, {40, 40}, {1, 1, 1, 1});
    scene->lighting().globalColor = {1, 0.5f, 1, 1};
    // Intensity and colour multiply white channel by channel: 255 × 0.5 = 127.5 for red and blue,
    // 255 × 0.5 × 0.5 = 63.75 for green, hence 128 and 64, give or take 1.
    scene->lighting().globalIntensity = 0.5f;
    Draw();
    const Vec2 centre = scene->WorldToScreen({1, 0});
    EXPECT_NEAR(centre.x, 270, 0.5f);
    ExpectNear(Pixel(centre), {128, 64, 128}, 1, "white x global light");
    // The square is one unit wide, so its edge lies half a unit from the centre. Two pixels either
    // way keep clear of a blended edge.
    const float half = scene->PixelsPerUnit() / 2;
    EXPECT_NE(Pixel(centre + Vec2{half - 2, 0}), Sky());
    EXPECT_EQ(Pixel(centre + Vec2{half + 2, 0}), Sky());
    EXPECT_EQ(Pixel(100, 100), (Rgb{255, 255, 255})) << "screen objects are not lit";
}

TEST_F(WorldRender, RowsCoveredByTheScreenShowNoWorldAndNoLight) {
    WorldSquare({0, 0}, 20);  // fills the frame
    // The samples at rows 590 and 610 lie on either side of this limit, and the square would reach
    // both; 255 × 0.5 gives the 128 expected above it.
    scene->camera().coveredBelow = 600;
    scene->lighting().globalIntensity = 0.5f;
    Draw();
    ExpectNear(Pixel(270, 590), {128, 128, 128}, 1, "lit world above");
    const Rgb covered = Pixel(270, 610);
    EXPECT_NE(covered, (Rgb{128, 128, 128})) << "no world below";
    EXPECT_EQ(covered, Sky()) << "nor light: the cleared frame as it is";
}

TEST_F(WorldRender, PointLightBrightensNearItOnly) {
    scene->lighting().globalIntensity = 0.4f;
    SceneObject& lamp = WorldSquare({0, 0}, 0.2f);
    WorldSquare({0, 0}, 20, -1);  // a wide white ground under everything
    scene->lighting().points.push_back(PointLight{&lamp, {1, 1, 1, 1}, 1, 1});
    Draw();
    const Vec2 at = scene->WorldToScreen({0, 0});
    const float unit = scene->PixelsPerUnit();
    // The lamp reaches only 0.1 units from the centre, so this sample falls on the ground beside
    // it, well within the light. The one at 1.5 units gets the global light alone: 255 × 0.4 =
    // 102.
    const Rgb lit = Pixel(at + Vec2{unit * 0.3f, 0});
    const Rgb far = Pixel(at + Vec2{unit * 1.5f, 0});
    ExpectNear(far, {102, 102, 102}, 1, "beyond the light's radius");
    EXPECT_GT(lit.r, far.r + 40);

    scene->lighting().points.back().enabled = false;
    Draw();
    EXPECT_EQ(Pixel(at + Vec2{unit * 0.3f, 0}), far) << "a disabled light adds nothing";
}

TEST_F(WorldRender, APointLightBrightensWhatItFallsOnInItsOwnColours) {
    scene->lighting().globalIntensity = 0.5f;
    SceneObject& lamp = WorldSquare({0, 0}, 0.2f);
    SceneObject& ground = WorldSquare({0, 0}, 20, -1);
    ground.shape->fill = {0.8f, 0.2f, 0, 1};
    lamp.shape->fill = ground.shape->fill;
    // Blue is the light's strongest channel and the one the ground lacks, so light added over the
    // picture, not multiplied by it, would show there.
    scene->lighting().points.push_back(PointLight{&lamp, {0.5f, 0.5f, 1, 1}, 1, 1});
    Draw();
    const float unit = scene->PixelsPerUnit();
    const Rgb lit = Pixel(scene->WorldToScreen({0, 0}) + Vec2{unit * 0.3f, 0});
    const Rgb far = Pixel(scene->WorldToScreen({0, 0}) + Vec2{unit * 1.5f, 0});
    EXPECT_GT(lit.r, far.r + 30);
    EXPECT_GT(lit.g, far.g);
    EXPECT_EQ(lit.b, 0) << "a channel the picture lacks stays dark";
}

// The renderer keeps the still part of the world between frames: after
// each change, a frame drawn by it must be the one a new renderer draws.
TEST_F(WorldRender, AFrameAfterAnyChangeIsTheOneAFreshRendererDraws) {
    WriteSquareSvg("ground.svg", "#40a040");
    WriteArt("glass.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                          "<circle cx='32' cy='32' r='30' fill='#c03030' fill-opacity='0.5'/></svg>");
    SceneObject& ground = WorldPicture("ground.svg", {0, -2}, 6, 0);
    // The half-transparent pictures let what lies beneath show through, so an outdated lower layer
    // would be seen even under the top object.
    SceneObject& hill = WorldPicture("glass.svg", {-1, 0}, 3, 1);
    SceneObject& tree = WorldSquare({1, 1}, 1, 2);
    SceneObject& hero = WorldPicture("glass.svg", {0, 0}, 1, 3);
    scene->camera().coveredBelow = 700;
    // The changes pile up on one scene, so their order matters: the top object moves both before
    // and after changes beneath it, which covers frames that could reuse kept layers and frames
    // that must not. The lambdas hold references to the objects, so no entry after the one that
    // destroys `tree` may touch it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"nothing again", [] {}},
        {"the top one moves", [&] { hero.transform.position.x += 0.3f; }},
        {"the top one moves on", [&] { hero.transform.position.x += 0.3f; }},
        {"one beneath it is tinted", [&] { tree.tint = {0.5f, 1, 1, 1}; }},
        {"the lowest one moves", [&] { ground.transform.position.y += 0.1f; }},
        {"the top one moves once more", [&] { hero.transform.position.y += 0.2f; }},
        {"the camera moves", [&] { scene->camera().position.x += 0.25f; }},
        {"the camera zooms", [&] { scene->camera().orthographicSize *= 1.1f; }},
        {"fewer rows show the world", [&] { scene->camera().coveredBelow = 500; }},
        {"more rows show it", [&] { scene->camera().coveredBelow = 800; }},
        {"the light dims", [&] { scene->lighting().globalIntensity = 0.6f; }},
        {"one beneath is hidden", [&] { hill.active = false; }},
        {"and shown again", [&] { hill.active = true; }},
        {"one comes beneath all", [&] { WorldSquare({0, 1}, 2, -1).shape->fill = {0.2f, 0.2f, 0.9f, 1}; }},
        {"one is destroyed", [&] { scene->Destroy(&tree); scene->Frame(); }},
        {"nothing after all that", [] {}},
    };
    for (const auto& [what, change] : changes) {
        change();
        renderer->Render(*scene);
        // Made anew for each step, so it carries nothing over from earlier frames. The scene must
        // not change between the two renders.
        SdlRenderer fresh(assets.Path());
        fresh.Render(*scene);
        EXPECT_TRUE(FramePixels(*renderer) == FramePixels(fresh)) << what;
    }
}

TEST_F(WorldRender, RainAndSnowAreDrawnOverTheWorld) {
    for (bool snow : {false, true}) {
        WeatherEffect& weather = scene->weather();
        weather.Clear();
        weather.rainIntensity = snow ? 0 : 1;
        weather.snowIntensity = snow ? 1 : 0;
        weather.areaCentre = scene->camera().position;
        Random random(7);
        // 60 steps of 0.02 give the particles 1.2 seconds to appear and spread, and the fixed seed
        // repeats the same weather on each run.
        for (int i = 0; i < 60; ++i) weather.Step(0.02f, random);
        ASSERT_FALSE(weather.Particles().empty());
        Draw();
        const Rgb sky = Sky();
        int changed = 0, matching = 0;
        for (int y = 0; y < 960; y += 2) {
            for (int x = 0; x < 540; x += 2) {
                const Rgb p = Pixel(x, y);
                // The test adds no objects, so the particles are what makes a pixel differ from
                // the sky.
                if (p == sky) continue;
                ++changed;
                const bool whiter = p.r > sky.r && p.g > sky.g;
                const bool bluer = p.b >= p.r && p.r > sky.r;
                if (snow ? whiter : bluer) ++matching;
            }
        }
        EXPECT_GT(changed, 10) << "snow " << snow;
        // Each changed pixel must have the right tint, not just some of them; the minimum count
        // before this keeps an empty frame from passing.
        EXPECT_EQ(matching, changed) << "snow " << snow;
    }
}

}  // namespace
}  // namespace krugl
