/*
 * Each case builds a fresh scene with a blue panel at z 5 and a red object above or below it, then
 * nudges the red object. FrameFingerprint is compared across the nudge, and so are the rendered
 * pixels. Both must give the verdict listed for the case, so a fingerprint that misses a visible
 * move fails, and so does one that reacts to a hidden move.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/FrameFingerprint.h"

namespace krugl {
namespace {

// A screen-wide panel hides what lies beneath it, and nothing else: an
// object moved changes the fingerprint exactly when it changes the picture.
class ScreenCoverTest : public RenderFixture {
protected:
    std::vector<Uint32> Picture() {
        renderer->Render(*scene);
        const SDL_Surface* frame = renderer->FrameSurface();
        std::vector<Uint32> pixels(std::size_t(frame->w) * std::size_t(frame->h));
        // Rows are copied one by one because the pitch may be wider than the visible pixels;
        // padding bytes must not enter the comparison.
        for (int y = 0; y < frame->h; ++y)
            std::memcpy(&pixels[std::size_t(y) * std::size_t(frame->w)],
                        static_cast<const Uint8*>(frame->pixels) + y * frame->pitch, std::size_t(frame->w) * 4);
        return pixels;
    }
};

TEST_F(ScreenCoverTest, AMoveCountsExactlyWhenItShows) {
    enum Where { World, BeneathByZ, SameZBefore, SameZAfter, Above };
    struct Case {
        const char* what;
        Where where;
        float coverRadius;
        Vec2 coverSize;
        bool shows;
    };
    const Case cases[] = {
        {"a world object under the cover", World, 0, {540, 960}, false},
        {"a screen object of a lower z", BeneathByZ, 0, {540, 960}, false},
        {"one of the same z made before the cover", SameZBefore, 0, {540, 960}, false},
        {"one of the same z made after the cover", SameZAfter, 0, {540, 960}, true},
        {"one of a higher z", Above, 0, {540, 960}, true},
        {"a world object where the cover's rounded corner lets it through", World, 40, {540, 960}, true},
        {"a world object beside a cover short of the screen", World, 0, {500, 960}, true},
        {"a world object under a rounded cover larger than the screen", World, 40, {640, 1060}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = std::make_unique<Scene>("Test", services, time);
        SceneObject* moved = nullptr;
        // Creation order decides between equal z, so these objects are made before the cover and
        // the remaining ones after it.
        if (c.where == World || c.where == BeneathByZ || c.where == SameZBefore) {
            moved = &ScreenShape({20, 20}, {30, 30}, {1, 0, 0, 1}, 0, c.where == SameZBefore ? 5 : 1);
            if (c.where == World) {
                moved->space = Space::World;
                moved->transform.position = {-2.7f, 9.9f};  // the top left corner, in world units
                moved->shape->size = {0.3f, 0.3f};
            }
        }
        // Centred on the screen, a 500 wide cover spans x 20 to 520 and leaves a strip at the
        // left. A 640 x 1060 one overhangs by 50 on each side, more than its radius of 40, so its
        // round corners fall outside the frame.
        ScreenShape({270, 480}, c.coverSize, {0, 0, 1, 1}, c.coverRadius, 5);
        if (!moved) moved = &ScreenShape({20, 20}, {30, 30}, {1, 0, 0, 1}, 0, c.where == SameZAfter ? 5 : 9);
        if (c.where == World) scene->camera().position = {0, 5};

        // Fingerprint and picture are both taken before the move, so they describe the same state.
        const std::uint64_t before = FrameFingerprint(*scene);
        const std::vector<Uint32> picture = Picture();
        moved->transform.position.x += moved->space == Space::World ? 0.05f : 3;
        EXPECT_EQ(FrameFingerprint(*scene) != before, c.shows);
        EXPECT_EQ(Picture() != picture, c.shows);
    }
}

}  // namespace
}  // namespace krugl
