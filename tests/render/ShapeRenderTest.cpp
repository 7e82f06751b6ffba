/*
 * Draws shapes into the fixture's 540 x 960 frame and reads single pixels back, choosing points a
 * few pixels to either side of an expected edge. A case adds shapes with ScreenShape, calls Draw,
 * then compares Pixel with a known colour or with Sky, the background. Positions are shape centres
 * and y grows downwards. Where a loop draws several variants in one scene, each object is made
 * inactive before the next is drawn, so that an earlier one cannot supply the pixels being
 * checked.
 */
#include "RenderFixture.h"

namespace krugl {
namespace {

using ShapeRender = RenderFixture;

const Color kRed{1, 0, 0, 1};
const Rgb kRedPixel{255, 0, 0};

TEST_F(ShapeRender, FillsTheCentreAndLeavesRoundedCornersToTheBackground) {
    // Both kinds span 50 to 250. The point (52, 52) is about 54 from the rounded corner's centre
    // at (90, 90), beyond the radius of 40, and about 139 from the circle's centre, beyond its
    // 100. The point (150, 52) is inside both.
    for (Shape::Kind kind : {Shape::RoundedRect, Shape::Circle}) {
        ScreenShape({150, 150}, {200, 200}, kRed, 40).shape->kind = kind;
        Draw();
        EXPECT_EQ(Pixel(150, 150), kRedPixel) << kind;
        EXPECT_EQ(Pixel(150, 52), kRedPixel) << "middle of the top edge, kind " << kind;
        EXPECT_EQ(Pixel(52, 52), Sky()) << "corner, kind " << kind;
        scene->Objects().front()->active = false;
    }
}

// Only the rows inside the frame are worked out: a shape ten million
// pixels tall (a panel scaled up by a runaway tween) draws in no time.
TEST_F(ShapeRender, AShapeFarTallerThanTheFrameFillsItsColumn) {
    ScreenShape({270, 480}, {100, 1e7f}, {1, 0, 0, 1}, 20);
    // 3e9 exceeds the largest 32-bit signed integer, about 2.1e9, so the width has to be cut to
    // the frame before it becomes a whole number.
    ScreenShape({100, 480}, {3e9f, 20}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(Pixel(270, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(270, 959), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(10, 480), (Rgb{0, 0, 255})) << "a shape wider than whole pixels can hold still draws";
    // The column starts at x 220 and the bar at y 470, so this point lies outside both.
    EXPECT_EQ(Pixel(200, 300), Sky());
}

// A row whose centre lies on the shape's edge belongs to it, as columns do.
TEST_F(ShapeRender, ShapesCoverAllTheirRowsAndAOnePixelLineShows) {
    // An odd height about a whole centre puts both edges on row centres: this line spans 99.5 to
    // 100.5, the centres of rows 99 and 100. Counting both ties would draw two rows and counting
    // neither would draw none, so exactly one end may be inclusive.
    ScreenShape({100, 100}, {40, 1}, kRed);
    ScreenShape({300, 480}, {3, 3}, kRed);
    ScreenShape({450, 600}, {10, 51}, kRed);
    Draw();
    int line = 0, square = 0, panel = 0;
    for (int y = 0; y < 960; ++y) {
        line += Pixel(100, y) == kRedPixel;
        square += Pixel(300, y) == kRedPixel;
        panel += Pixel(450, y) == kRedPixel;
    }
    EXPECT_EQ(line, 1);
    EXPECT_EQ(square, 3);
    EXPECT_EQ(panel, 51);
}

TEST_F(ShapeRender, OutlineAndShadowSurroundTheFill) {
    SceneObject& panel = ScreenShape({270, 300}, {200, 100}, kRed, 10);
    panel.shape->outline = {0, 0, 1, 1};
    panel.shape->outlineWidth = 6;
    panel.shape->shadow = true;
    Draw();
    EXPECT_EQ(Pixel(270, 300), kRedPixel);
    // The panel begins at x 170 and its outline is 6 wide, so 172 is outline, while the panel's
    // size stays 200 x 100.
    EXPECT_EQ(Pixel(172, 300), (Rgb{0, 0, 255})) << "the outline lies inside the left edge";
    // The panel ends at y 350. The shadow still shows at 352 and has gone by 358.
    const Rgb sky = Sky(), shadow = Pixel(270, 352);
    EXPECT_LT(shadow.r, sky.r) << "the shadow darkens below the bottom edge";
    EXPECT_EQ(Pixel(270, 358), sky);
}

TEST_F(ShapeRender, ImageFillShowsOnlyTheFilledPart) {
    struct Case {
        ImageFill::Method method;
        Vec2 filled, empty;
    };
    // The shape spans x 170..370 and y 400..600; fill amount 0.5.
    const Case cases[] = {{ImageFill::Horizontal, {200, 500}, {340, 500}},
                          {ImageFill::Vertical, {270, 580}, {270, 420}}};
    for (const Case& c : cases) {
        SceneObject& bar = ScreenShape({270, 500}, {200, 200}, kRed);
        bar.fill = ImageFill{c.method, 0.5f};
        Draw();
        EXPECT_EQ(Pixel(c.filled), kRedPixel) << c.method;
        EXPECT_EQ(Pixel(c.empty), Sky()) << c.method;
        bar.active = false;
    }
}

TEST_F(ShapeRender, HigherZDrawsOnTopAndEqualZKeepsCreationOrder) {
    // Green is made first in both pairs. At x 100 its z of 5 beats red's 1 in spite of that; at x
    // 300 the z is equal, so the later red covers it.
    ScreenShape({100, 100}, {50, 50}, {0, 1, 0, 1}, 0, 5);
    ScreenShape({100, 100}, {50, 50}, kRed, 0, 1);
    ScreenShape({300, 100}, {50, 50}, {0, 1, 0, 1}, 0, 2);
    ScreenShape({300, 100}, {50, 50}, kRed, 0, 2);
    Draw();
    EXPECT_EQ(Pixel(100, 100), (Rgb{0, 255, 0}));
    EXPECT_EQ(Pixel(300, 100), kRedPixel);
}

TEST_F(ShapeRender, EffectiveColourCombinesTintButtonLookAndFade) {
    struct Case {
        const char* what;
        void (*set)(SceneObject&);
        Color expected;  // over the sky by its alpha
    };
    // Each case starts from a white shape, so the expected colour is the product of whatever the
    // case sets. A button that is not interactable takes its disabled colour, and the two alphas
    // multiply: 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"tint", [](SceneObject& o) { o.tint = {1, 0.5f, 0, 1}; }, {1, 0.5f, 0, 1}},
        {"interactable button",
         [](SceneObject& o) {
             o.button = Button{};
             o.button->color = {0, 1, 1, 1};
         },
         {0, 1, 1, 1}},
        {"disabled button",
         [](SceneObject& o) {
             o.button = Button{};
             o.button->interactable = false;
             o.button->disabledColor = {0.5f, 0.5f, 0.5f, 1};
         },
         {0.5f, 0.5f, 0.5f, 1}},
        {"animated alpha and fade",
         [](SceneObject& o) {
             o.look.alpha = 0.5f;
             o.material["_Fade"] = 0.5f;
         },
         {1, 1, 1, 0.25f}},
        {"inactive parent", [](SceneObject& o) { o.Parent()->active = false; }, {0, 0, 0, 0}},
    };
    SceneObject& parent = scene->CreateObject("Parent");
    parent.space = Space::Screen;
    for (const Case& c : cases) {
        SceneObject& o = ScreenShape({270, 480}, {100, 100}, {1, 1, 1, 1});
        o.SetParent(&parent);
        c.set(o);
        Draw();
        const Rgb sky = Sky();
        const float a = c.expected.a;
        // Source-over on 0 to 255 values: with alpha 0.25, a white channel over a sky channel of
        // 100 gives 64 + 75 = 139.
        const Rgb expected{int(std::lround(255 * c.expected.r * a + sky.r * (1 - a))),
                           int(std::lround(255 * c.expected.g * a + sky.g * (1 - a))),
                           int(std::lround(255 * c.expected.b * a + sky.b * (1 - a)))};
        ExpectNear(Pixel(270, 480), expected, 4, c.what);
        o.active = false;
        // One case switches the shared parent off; unless it is restored, shapes in any case after
        // it would not be drawn.
        parent.active = true;
    }
}

TEST_F(ShapeRender, ScaleOfParentsAndLookMultiply) {
    SceneObject& parent = scene->CreateObject("Parent");
    parent.space = Space::Screen;
    parent.transform.scale = {2, 2};
    parent.transform.position = {270, 480};
    SceneObject& o = ScreenShape({0, 0}, {50, 50}, kRed);
    o.SetParent(&parent);
    o.look.scale = {1.5f, 1};
    // The look's offset is not multiplied by the parent's scale: the centre moves from y 480 to
    // 580, not to 680.
    o.look.offset = {0, 100};
    Draw();
    // 150 x 100 around (270, 580).
    EXPECT_EQ(Pixel(270 - 70, 580), kRedPixel);
    // The shape spans x 195 to 345 and y 530 to 630, so each pair of probes, such as 200 and 190,
    // straddles an edge by 5 pixels.
    EXPECT_EQ(Pixel(270 - 80, 580), Sky());
    EXPECT_EQ(Pixel(270, 580 - 45), kRedPixel);
    EXPECT_EQ(Pixel(270, 580 - 55), Sky());
}

}  // namespace
}  // namespace krugl
