/*
 * Checks the pixel routines of SurfaceFill against slower arithmetic. Multiply must match integer
 * division exactly, Copy must stay within one step of a floating-point blend, and Rects and
 * Brighten must leave the same bytes whether painted over whole rows or through clips one column
 * wide. Each case fills a 32-bit surface with known pixels, runs one operation on it and compares
 * every pixel. Odd widths are used throughout the pictures and clips so that the leftover pixels
 * after each group of four are reached too.
 */
#include <SDL.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/SurfaceFill.h"

namespace {

// Every byte value times every factor of a few colours, on rows whose
// width is no multiple of the four pixels done at once.
TEST(SurfaceFill, MultiplyGivesEachChannelTimesItsFactorOver255) {
    // 768 / 7 + 1 gives 110 rows, or 770 pixels, so each byte value occurs at least three times.
    // As 256 is not a multiple of 7, its repeats fall in different columns.
    const int width = 7, height = 256 * 3 / width + 1;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Surface* frame = owned.get();
    ASSERT_NE(frame, nullptr);
    // The pitch is in bytes, hence the division by 4; going through it keeps the index right even
    // if rows are padded.
    auto pixel = [frame](int i) { return static_cast<Uint32*>(frame->pixels) + (i / frame->w) * frame->pitch / 4 + i % frame->w; };
    for (const SDL_Color colour : {SDL_Color{255, 128, 0, 255}, SDL_Color{204, 173, 69, 255}, SDL_Color{1, 254, 77, 255}}) {
        // Multiply works in place, so the pattern is laid afresh for each colour. The channels run
        // 85 apart, so that a swapped channel shows up as a wrong value.
        for (int i = 0; i < width * height; ++i) {
            const Uint32 v = Uint32(i % 256);
            *pixel(i) = 0xAB000000u | v << 16 | ((v + 85) & 0xFF) << 8 | ((v + 170) & 0xFF);
        }
        krugl::SurfaceFill(frame).Multiply(colour, {0, 0, width, height});
        for (int i = 0; i < width * height; ++i) {
            const Uint32 v = Uint32(i % 256), p = *pixel(i);
            // The top byte is not a colour channel here and must come through unchanged.
            ASSERT_EQ(p >> 24, 0xABu) << i;
            // Integer division drops the remainder and no tolerance is allowed: 100 * 173 / 255 is
            // 67.8 and must give 67, not 68.
            ASSERT_EQ((p >> 16) & 0xFF, v * colour.r / 255) << i;
            ASSERT_EQ((p >> 8) & 0xFF, ((v + 85) & 0xFF) * colour.g / 255) << i;
            ASSERT_EQ(p & 0xFF, ((v + 170) & 0xFF) * colour.b / 255) << i;
        }
    }
}

// Pictures of odd widths, some pixels clear, some opaque, over a frame:
// blended, copied, tinted, mirrored and clipped, each pixel within one
// step of source-over worked out in full precision.
TEST(SurfaceFill, APictureLaidOverTheFrameIsSourceOverOfItsTintedPixels) {
    const int fw = 16, fh = 6, pw = 11, ph = 4;
    std::vector<Uint32> picture(pw * ph);
    for (int i = 0; i < pw * ph; ++i) {
        // Clear and opaque pixels recur every five, out of step with groups of four, so a group
        // mixes them with partly transparent ones.
        const Uint32 a = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : Uint32(37 * i % 256);
        picture[i] = a << 24 | Uint32(53 * i % 256) << 16 | Uint32(97 * i % 256) << 8 | Uint32(29 * i % 256);
    }
    struct Case {
        SDL_Color mod;
        bool blend, flip;
        SDL_Rect clip;
    } const cases[] = {
        {{255, 255, 255, 255}, true, false, {0, 0, fw, fh}},
        {{255, 255, 255, 255}, false, false, {0, 0, fw, fh}},
        {{200, 120, 40, 160}, true, false, {0, 0, fw, fh}},
        {{255, 255, 255, 255}, true, true, {0, 0, fw, fh}},
        {{90, 255, 180, 255}, false, true, {3, 1, 7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mod.r) << " blend " << c.blend << " flip " << c.flip);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(
            SDL_CreateRGBSurfaceWithFormat(0, fw, fh, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        SDL_Surface* frame = owned.get();
        auto at = [frame](int x, int y) { return static_cast<Uint32*>(frame->pixels) + y * frame->pitch / 4 + x; };
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) *at(x, y) = 0xFF000000u | Uint32(x * 15) << 16 | Uint32(y * 40) << 8 | 0x80;
        // Reads the frame as one unbroken run, which holds only while the pitch is exactly 16 * 4
        // = 64 bytes.
        std::vector<Uint32> before(at(0, 0), at(0, 0) + fw * fh);
        krugl::SurfaceFill(frame).Copy({picture.data(), pw * 4, pw, ph}, 2, 1, c.mod, c.blend, c.flip, c.clip);
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                const Uint32 old = before[y * fw + x], now = *at(x, y);
                // The picture sits at (2, 1), so only pixels inside both it and the clip may
                // change; the others must keep all four bytes.
                const bool inside = x >= 2 && x < 2 + pw && y >= 1 && y < 1 + ph && x >= c.clip.x &&
                                    x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                if (!inside) {
                    ASSERT_EQ(now, old) << x << "," << y;
                    continue;
                }
                // Mirroring turns the whole picture, not just its clipped part. With the clip
                // starting at x 3, the first pixel drawn comes from picture column 10 - 1 = 9.
                const int px = c.flip ? pw - 1 - (x - 2) : x - 2;
                const Uint32 src = picture[(y - 1) * pw + px];
                // The picture's alpha and the tint's alpha multiply, so an opaque pixel under a
                // tint alpha of 160 covers 160 / 255, about 0.63. Without blending, both are
                // ignored and the pixel replaces what was there.
                const double alpha = c.blend ? (src >> 24) / 255.0 * c.mod.a / 255.0 : 1.0;
                // Blue first, to match the shifts of 0, 8 and 16 bits in the loop.
                const Uint8 mods[3] = {c.mod.b, c.mod.g, c.mod.r};
                for (int ch = 0; ch < 3; ++ch) {
                    const double s = ((src >> (8 * ch)) & 0xFF) * mods[ch] / 255.0;
                    const double want = s * alpha + ((old >> (8 * ch)) & 0xFF) * (1 - alpha);
                    ASSERT_NEAR(double((now >> (8 * ch)) & 0xFF), want, 1.0) << x << "," << y << " channel " << ch;
                }
            }
    }
}

// Rows are done four pixels at a time, a column one at a time: a fill or
// a light over whole rows must leave the same bytes as the same fill or
// light done column by column.
TEST(SurfaceFill, FourPixelsAtOnceLeaveTheBytesOfOneAtATime) {
    // 37 is nine groups of four and one over, so full rows use both the grouped and the
    // single-pixel path.
    const int w = 37, h = 29;
    using Paint = std::function<void(krugl::SurfaceFill&, const SDL_Rect& clip)>;
    // Gains well above 1 push channels past 255, where both paths must cut them off alike.
    const float warm[3] = {0.9f, 0.6f, 0.2f}, strong[3] = {6.0f, 3.5f, 9.0f};
    auto rects = [](SDL_Color c) {
        return Paint([c](krugl::SurfaceFill& f, const SDL_Rect& clip) {
            // Fractional edges, one of them left of the frame, and two rectangles that overlap:
            // the rounding must not depend on where the clip begins.
            f.Rects({{-3.5f, 2.25f, 50, 20}, {4.5f, 0, 9.49f, 29}}, c, clip);
        });
    };
    auto light = [](SDL_FPoint at, float radius, const float* gain) {
        // Only the pointer to the gains is captured, so the arrays must outlive the paint, as warm
        // and strong do here.
        return Paint([=](krugl::SurfaceFill& f, const SDL_Rect& clip) { f.Brighten(at, radius, gain, clip); });
    };
    const struct {
        const char* what;
        Paint paint;
    } cases[] = {
        {"a shadow", rects({0, 0, 0, 71})},
        {"a half tint", rects({250, 120, 9, 128})},
        {"a faint tint", rects({255, 255, 255, 1})},
        {"a warm light", light({18.3f, 14.6f}, 13.7f, warm)},
        {"a light cut at full", light({2.0f, 27.5f}, 30.0f, strong)},
        {"a light from beyond the left edge", light({-4.2f, 10}, 11, warm)},
    };
    // A fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<Uint32> start(w * h);
    for (Uint32& p : start) p = Uint32(random());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Uint32> rows = start, columns = start;
        // The surface borrows the vector's memory and frees only itself. Painting therefore writes
        // straight into the vector, which must neither be resized nor destroyed while the surface
        // is in use.
        auto frame = [](std::vector<Uint32>& pixels) {
            return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
                SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_XRGB8888),
                SDL_FreeSurface);
        };
        auto whole = frame(rows), narrow = frame(columns);
        krugl::SurfaceFill byRows(whole.get()), byColumns(narrow.get());
        c.paint(byRows, {0, 0, w, h});
        // The shapes and lights are passed unchanged for each column; only the clip moves, so it
        // may limit what is written but never shift the result.
        for (int x = 0; x < w; ++x) c.paint(byColumns, {x, 0, 1, h});
        // Two paints that did nothing would agree as well, so the frame must first be shown to
        // have changed.
        EXPECT_NE(rows, start);
        // Whole 32-bit values are compared, so even the byte that XRGB leaves unused has to match.
        for (int i = 0; i < w * h; ++i) ASSERT_EQ(rows[i], columns[i]) << "pixel " << i % w << "," << i / w;
    }
}

}  // namespace
