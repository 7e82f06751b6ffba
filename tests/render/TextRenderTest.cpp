/*
 * Checks on the frame's pixels that a text label is aligned, wrapped and shrunk as asked. Each of
 * these tests puts a black label in one known box, draws, and measures the extent of the dark
 * pixels, so no reference image is needed. The last test reads no pixels: it compares the size of
 * the renderer's text cache from one frame to the next.
 */
#include "RenderFixture.h"

namespace krugl {
namespace {

class TextRender : public RenderFixture {
protected:
    SceneObject& Label(const std::string& text, Align align) {
        SceneObject& o = scene->CreateObject("Label");
        o.space = Space::Screen;
        o.transform.position = {270, 480};
        Text t;
        t.text = text;
        t.fontSize = 40;
        t.color = {0, 0, 0, 1};
        t.align = align;
        t.box = {400, 100};  // x 70..470, y 430..530
        o.text = t;
        return o;
    }

    // The horizontal and vertical extent of dark (text) pixels.
    struct Extent {
        // Starts inverted, so the first dark pixel sets all four sides. If no text is drawn, right
        // - left and bottom - top stay at -10000, which the size checks in the tests refuse.
        int left = 9999, right = -1, top = 9999, bottom = -1, count = 0;
    };
    Extent DarkPixels() const {
        Extent e;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Rgb p = Pixel(x, y);
                // The sum of the three channels, so the paler blends at glyph edges are left out:
                // a grey of 40 in each gives 120 and counts, one of 41 gives 123 and does not.
                if (p.r + p.g + p.b > 120) continue;
                e = {std::min(e.left, x), std::max(e.right, x), std::min(e.top, y), std::max(e.bottom, y), e.count + 1};
            }
        }
        return e;
    }
};

TEST_F(TextRender, CyrillicTextIsAlignedInItsBoxAndCentredVertically) {
    struct Case {
        Align align;
        int leftMin, leftMax, rightMin, rightMax;
    };
    const Case cases[] = {{Align::Left, 70, 80, 150, 460},
                          {Align::Center, 90, 260, 280, 450},
                          {Align::Right, 80, 390, 460, 470}};
    for (const Case& c : cases) {
        SceneObject& label = Label("Привет", c.align);
        Draw();
        const Extent e = DarkPixels();
        EXPECT_GT(e.count, 200) << int(c.align);
        EXPECT_GE(e.left, c.leftMin) << int(c.align);
        EXPECT_LE(e.left, c.leftMax) << int(c.align);
        EXPECT_GE(e.right, c.rightMin) << int(c.align);
        EXPECT_LE(e.right, c.rightMax) << int(c.align);
        EXPECT_NEAR((e.top + e.bottom) / 2.0, 480, 12) << int(c.align);
        if (c.align == Align::Center) {
            EXPECT_NEAR((e.left + e.right) / 2.0, 270, 3);
        }
        // Each case makes a label of its own in the same box; left active, this one would be
        // measured together with the next.
        label.active = false;
    }
    EXPECT_TRUE(renderer->Failure().empty()) << renderer->Failure();
}

TEST_F(TextRender, LongTextWrapsWithinTheBoxWidth) {
    Label("Слово слово слово слово слово слово", Align::Center);
    Draw();
    const Extent e = DarkPixels();
    EXPECT_GE(e.left, 70);
    EXPECT_LE(e.right, 470);
    EXPECT_GT(e.bottom - e.top, 60) << "more than one line";
}

TEST_F(TextRender, ATextThatShrinksToFitStaysOnOneLineInTheBox) {
    SceneObject& label = Label("Слово слово слово слово слово слово", Align::Center);
    label.text->shrinkToFit = true;
    Draw();
    const Extent e = DarkPixels();
    EXPECT_GE(e.left, 70);
    EXPECT_LE(e.right, 470);
    EXPECT_GT(e.right - e.left, 300) << "shrunk no more than needed";
    EXPECT_LT(e.bottom - e.top, 40) << "one line";
}

TEST_F(TextRender, RedrawingUnchangedTextsDoesNoFontWork) {
    SceneObject& label = Label("Привет", Align::Center);
    renderer->Render(*scene);
    const std::size_t cached = renderer->Texts()->Size();
    label.look.alpha = 0.5f;
    label.look.scale = {1.2f, 1.2f};
    label.tint = {0.5f, 1, 1, 1};
    renderer->Render(*scene);
    EXPECT_EQ(renderer->Texts()->Size(), cached) << "alpha, tint and scale reuse the rendered text";
    // The entry for the black text is expected to stay in the cache, so a new colour shows as one
    // more entry, not as a replaced one.
    label.text->color = {1, 0, 0, 1};
    renderer->Render(*scene);
    EXPECT_EQ(renderer->Texts()->Size(), cached + 1) << "the text's own colour is rendered in";
    label.text->text = "Пока";
    renderer->Render(*scene);
    EXPECT_EQ(renderer->Texts()->Size(), cached + 2);
}

}  // namespace
}  // namespace krugl
