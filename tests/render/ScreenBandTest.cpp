/*
 * Holds one long-lived renderer, which may copy back rows it kept, against a new renderer made for
 * each frame, and demands equal pixels. The fixture sets the scaling hint, remakes the renderer
 * and puts a ground under the screen objects. The test then applies a list of changes to one
 * scene, each on top of those before it, so their order matters. A final count of restored bands
 * shows that rows really were reused, as redrawing everything would also pass the comparison.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FramePixels.h"
#include "RenderFixture.h"

namespace krugl {
namespace {

class ScreenBand : public RenderFixture {
    // These are set before the constructor's body changes the hint, and in this order, as the
    // second reads the first. The value is copied because SDL's pointer need not outlive a change
    // of the hint.
    const bool hadScaling_ = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) != nullptr;
    const std::string scalingWas_ = hadScaling_ ? SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY) : "";

protected:
    // Scaled copies filter as in the game's window, where they differ at
    // a clip's edge.
    ScreenBand() {
        // SDL reads this hint when a texture is created. The base class has already made a
        // renderer, so it is replaced after the hint is set.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        renderer = std::make_unique<SdlRenderer>(assets.Path());
        WriteSquareSvg("ground.svg", "#40a040");
        // The gem is partly see-through, so drawing it twice over the same pixels, or over stale
        // ones, gives another colour.
        WriteArt("gem.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                            "<circle cx='32' cy='32' r='30' fill='#c03030' fill-opacity='0.6'/></svg>");
        SceneObject& ground = scene->CreateObject("Ground");
        // Its space is left at the default, unlike the screen objects, so that it belongs to the
        // world the camera moves over.
        ground.sprite = Sprite{"ground.svg", {12, 12}};
        scene->camera().coveredBelow = 600;
    }
    ~ScreenBand() override {
        // A hint that was never set has to be reset, not set to an empty string, for later tests
        // to find it as it was.
        if (hadScaling_) {
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scalingWas_.c_str());
        } else {
            SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        }
    }
    SceneObject& Picture(const std::string& image, Vec2 centre, float size, int z) {
        SceneObject& o = ScreenObject("Picture", centre, z);
        o.sprite = Sprite{image, {size, size}};
        return o;
    }
    SceneObject& Label(const std::string& words, Vec2 centre, int z) {
        SceneObject& o = ScreenObject("Label", centre, z);
        Text text;
        text.text = words;
        text.fontSize = 30;
        text.outline = true;
        o.text = text;
        return o;
    }
};

// A desk below the world, reaching a little above it, with keys, a
// label and a picture on it, and a bar above it: after each change three
// frames of the kept renderer are each the one a new renderer draws.
TEST_F(ScreenBand, EachFrameAfterAnyChangeIsTheOneAFreshRendererDraws) {
    // The desk covers rows 580 to 1000, so its top 20 rows lie above the limit of 600 and the rest
    // runs past the screen's bottom. The bar further down covers 552 to 568, just clear of it.
    SceneObject& desk = ScreenShape({270, 790}, {540, 420}, {0.4f, 0.3f, 0.6f, 1}, 24, 0);
    desk.shape->shadow = true;
    SceneObject& key = ScreenShape({120, 760}, {140, 90}, {1, 0.85f, 0.4f, 1}, 18, 1);
    key.shape->shadow = true;
    key.shape->outline = {0.2f, 0.1f, 0.3f, 1};
    key.shape->outlineWidth = 3;
    SceneObject& label = Label("7 + 5", {270, 660}, 2);
    SceneObject& gem = Picture("gem.svg", {420, 880}, 64, 2);
    SceneObject& bar = ScreenShape({270, 560}, {400, 16}, {0.9f, 0.6f, 0.2f, 1}, 8, 1);
    // Later changes reach objects that earlier ones create, so the pointers live outside the
    // lambdas, which capture them by reference.
    SceneObject *turned = nullptr, *swollen = nullptr, *tilted = nullptr, *cover = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the bar above the desk shrinks", [&] { bar.shape->size.x -= 37; }},
        {"the world beneath the bar moves", [&] { scene->camera().position.x += 0.3f; }},
        {"a key is pressed", [&] { key.tint = {0.7f, 0.7f, 0.7f, 1}; }},
        {"the label says another sum", [&] { label.text->text = "12 - 9"; }},
        {"the bar drops onto the desk", [&] { bar.transform.position.y = 700; }},
        {"and goes back up", [&] { bar.transform.position.y = 560; }},
        {"the desk is tinted", [&] { desk.tint = {0.9f, 1, 1, 1}; }},
        {"a turned picture reaches over the desk's edge",
         [&] {
             // At 90 high and centred on row 600, the picture straddles the limit even before it
             // is turned.
             turned = &Picture("gem.svg", {300, 600}, 90, 3);
             turned->transform.rotation = 20;
         }},
        {"it turns on", [&] { turned->transform.rotation = 35; }},
        {"it is hidden", [&] { turned->active = false; }},
        {"a picture swells over the desk's edge",
         [&] {
             // Unscaled it covers rows 565 to 615; scaled by 1.5 it grows to about 552 to 628.
             swollen = &Picture("gem.svg", {130, 590}, 50, 3);
             swollen->look.scale = {1.7f, 1.5f};
         }},
        {"and shrinks back", [&] { swollen->look.scale = {1, 1}; }},
        {"a turned key and label reach over the edge",
         [&] {
             tilted = &ScreenShape({400, 598}, {120, 70}, {0.3f, 0.8f, 0.5f, 0.7f}, 14, 3);
             tilted->transform.rotation = 17.3f;
             Label("Ура!", {200, 603}, 4).transform.rotation = -11.7f;
         }},
        {"the tilted key turns", [&] { tilted->transform.rotation = 29.1f; }},
        {"a faded sum sits on the desk's edge", [&] { Label("3 + 5 + 5", {300, 596}, 5).tint = {1, 1, 1, 0.8f}; }},
        {"the picture on the desk fades", [&] { gem.tint = {1, 1, 1, 0.5f}; }},
        {"the world shows fewer rows", [&] { scene->camera().coveredBelow = 540; }},
        {"a cover hides it all", [&] { cover = &ScreenShape({270, 480}, {600, 1000}, {0.1f, 0.1f, 0.1f, 1}, 0, 9); }},
        {"and is gone", [&] { scene->Destroy(cover); scene->Frame(); }},
        {"the key is hidden", [&] { key.active = false; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // One frame would not do: the first follows the change, and only a later one can reuse
        // rows. The 21 changes ask for at least 21 * 2 / 3 = 14 restored bands at the end.
        for (int frame = 0; frame < 3; ++frame) {
            renderer->Render(*scene);
            // A new renderer has no earlier frame to copy from, so it draws everything and serves
            // as the reference.
            SdlRenderer fresh(assets.Path());
            fresh.Render(*scene);
            ASSERT_TRUE(FramePixels(*renderer) == FramePixels(fresh)) << what << ", frame " << frame;
        }
    }
    // The third frame after most changes copied the desk back; not after
    // those that left a turned or scaled object over its edge.
    EXPECT_GE(renderer->BandsRestored(), changes.size() * 2 / 3);
}

}  // namespace
}  // namespace krugl
