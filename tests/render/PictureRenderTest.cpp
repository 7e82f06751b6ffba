/*
 * Draws scenes of sprites through the offscreen renderer and reads single pixels of the saved
 * screenshot to tell which picture was used, where it was clipped and what was left undrawn. The
 * fixture writes a red, a blue and a green square first, so the colour of a pixel names the
 * picture behind it. Its tests add screen-space objects, then call Draw, and only then Pixel,
 * which reads the shot that Draw stored. The font test builds a scene and renderer of its own.
 */
#include "RenderFixture.h"

namespace krugl {
namespace {

class PictureRender : public RenderFixture {
protected:
    PictureRender() {
        // The base constructor has already made the art folder that these writes need.
        WriteSquareSvg("red.svg", "#ff0000");
        WriteSquareSvg("blue.svg", "#0000ff");
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(png, nullptr, SDL_MapRGB(png->format, 0, 255, 0));
        IMG_SavePNG(png, assets.File("art/green.png").c_str());
        SDL_FreeSurface(png);
    }

    SceneObject& ScreenSprite(const std::string& image, Vec2 centre, Vec2 size) {
        SceneObject& o = scene->CreateObject("Sprite");
        o.space = Space::Screen;
        o.transform.position = centre;
        o.sprite = Sprite{image, size};
        return o;
    }
};

TEST_F(PictureRender, ChoosesOverrideThenFrameThenSprite) {
    ScreenSprite("red.svg", {100, 100}, {80, 80});
    ScreenSprite("red.svg", {250, 100}, {80, 80}).look.frame = "green.png";
    SceneObject& button = ScreenSprite("red.svg", {400, 100}, {80, 80});
    // This object carries all three choices at once: blue override, green frame, red sprite.
    // Seeing blue shows the override wins over both others.
    button.look.frame = "green.png";
    button.button = Button{};
    button.button->overrideImage = "blue.svg";
    Draw();
    EXPECT_EQ(Pixel(100, 100), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(250, 100), (Rgb{0, 255, 0}));
    EXPECT_EQ(Pixel(400, 100), (Rgb{0, 0, 255}));
    // The sprite covers rows 60 to 140, so row 145 is just below it.
    EXPECT_EQ(Pixel(100, 145), Sky()) << "drawn at its size, centred";
    EXPECT_TRUE(renderer->Failure().empty()) << renderer->Failure();
}

TEST_F(PictureRender, FlashMixesItsColourOverThePicture) {
    // White at 0.5 over red leaves red at 255 and lifts green and blue from 0 to about 127.5,
    // hence 128 with a tolerance for rounding.
    ScreenSprite("red.svg", {270, 480}, {100, 100}).look.flash = {1, 1, 1, 0.5f};
    Draw();
    ExpectNear(Pixel(270, 480), {255, 128, 128}, 2, "half white over red");
}

TEST_F(PictureRender, ImageFillClipsThePicture) {
    // The picture spans x 170 to 370. A quarter of 200 is 50, so it ends at 220: 180 is inside,
    // 230 is not.
    ScreenSprite("red.svg", {270, 480}, {200, 200}).fill = ImageFill{ImageFill::Horizontal, 0.25f};
    Draw();
    EXPECT_EQ(Pixel(180, 480), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(230, 480), Sky());
}

// Far larger than the screen, so it is drawn scaled: only the part on the
// screen is copied, and it must be the right part, flipped or not.
TEST_F(PictureRender, AHugePictureShowsTheRightPartOfItselfFlippedOrNot) {
    WriteArt("halves.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
                           "<rect width='32' height='64' fill='#ff0000'/>"
                           "<rect x='32' width='32' height='64' fill='#0000ff'/></svg>");
    // Centred on x 70, the seam between the halves falls there, with red to its left. Flipping
    // swaps the colours about that same seam.
    SceneObject& halves = ScreenSprite("halves.svg", {70, 480}, {30000, 30000});
    Draw();
    EXPECT_EQ(Pixel(60, 480), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(80, 480), (Rgb{0, 0, 255}));
    EXPECT_EQ(Pixel(539, 0), (Rgb{0, 0, 255}));
    halves.transform.scale.x = -1;
    Draw();
    EXPECT_EQ(Pixel(60, 480), (Rgb{0, 0, 255}));
    EXPECT_EQ(Pixel(80, 480), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(0, 959), (Rgb{0, 0, 255}));
}

TEST_F(PictureRender, APictureDrawnAtEverNewSizesStaysWithinTheBudget) {
    // The loop's sizes run from 1200 to 1890 in steps of 30 and none repeats. The budget is
    // checked after each Render, not only at the end.
    SceneObject& growing = ScreenSprite("red.svg", {270, 480}, {1000, 1000});
    for (int frame = 0; frame < 24; ++frame) {
        growing.sprite->size = {1200.0f + 30 * frame, 1200.0f + 30 * frame};
        renderer->Render(*scene);
        ASSERT_LE(renderer->Images()->Bytes(), ImageCache::kBudgetBytes) << frame;
    }
    Draw();
    EXPECT_EQ(Pixel(270, 480), (Rgb{255, 0, 0})) << "the picture in use stays";
}

TEST_F(PictureRender, MissingPictureIsReportedByFileAndDrawsNothing) {
    ScreenSprite("nowhere.svg", {270, 480}, {100, 100});
    ScreenSprite("red.svg", {100, 100}, {80, 80});
    Draw();
    EXPECT_EQ(renderer->Failure(), "missing asset: " + assets.File("art/nowhere.svg"));
    EXPECT_EQ(Pixel(270, 480), Sky());
    EXPECT_EQ(Pixel(100, 100), (Rgb{255, 0, 0})) << "the rest of the frame is still drawn";
}

TEST(RendererFonts, MissingFontIsReportedByFile) {
    // The fixture links the game's fonts into its asset folder, so this test needs an empty folder
    // instead.
    TempDir empty;
    Log log;
    Services services;
    services.log = &log;
    Time time;
    Scene scene("Test", services, time);
    SceneObject& label = scene.CreateObject("Label");
    label.space = Space::Screen;
    label.text = Text{"Привет"};
    SdlRenderer renderer(empty.Path());
    renderer.Render(scene);
    EXPECT_EQ(renderer.Failure(), "missing asset: " + empty.File("fonts/Comfortaa-Bold.ttf"));
}

}  // namespace
}  // namespace krugl
