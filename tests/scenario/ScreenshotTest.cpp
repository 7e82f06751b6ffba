/*
 * Checks what the battle screen looks like by reading pixels of two screenshots, one before and
 * one after a digit is typed. Flat areas are compared with a colour at chosen points, and text is
 * detected by the share of dark pixels in a rectangle. Coordinates are pixels of the 540 by 960
 * picture, so a change of layout means changing them here.
 */
#include <SDL_image.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Owns one SDL surface for its whole life. If the file can't be loaded the surface stays null, so
// Loaded() must be checked before the size or a pixel is asked for.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            // Converting fixes the layout at 32 bits a pixel, whatever the file holds; At()
            // depends on that. The result is a new surface, so the loaded one is freed at once.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // The pitch is counted in bytes and may include padding, so the row is found with a byte
        // pointer and only then read as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        // Red is the highest of the three bytes: 0xFFD666 gives 255, 214, 102.
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    // Share of pixels in the rectangle that are dark, as text ink is.
    double DarkShare(int x0, int y0, int x1, int y1) const {
        int dark = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const Rgb c = At(x, y);
                // The limit is on the sum of the channels: the yellow of a digit key, 255 + 214 +
                // 102 = 571, is far above it.
                if (c.r + c.g + c.b < 250) ++dark;
            }
        // An empty rectangle gives 0 instead of a division by zero. The right and lower edges are
        // not counted.
        return all ? double(dark) / all : 0;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Each channel may be off by 12, so 214 accepts 202 to 226.
bool Near(Rgb c, Rgb want) {
    return std::abs(c.r - want.r) <= 12 && std::abs(c.g - want.g) <= 12 && std::abs(c.b - want.b) <= 12;
}

TEST(Screenshot, BattleScreenShowsPadTimerAndTexts) {
    TempDir dir;
    // At the monster (before it the pad rests, dimmed); an answer has
    // filled the timer again.
    const DriverRun run = RunDriver(dir.Path(), kStorySeen +
                                    "wait 5\n"
                                    "answer wrong\n"
                                    "wait 1\n"
                                    "screenshot " + dir.File("empty.png") + "\n"
                                    "type 7\n"
                                    "frames 30\n"
                                    "screenshot " + dir.File("typed.png") + "\n");
    ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
    Picture empty(dir.File("empty.png")), typed(dir.File("typed.png"));
    ASSERT_TRUE(empty.Loaded());
    ASSERT_TRUE(typed.Loaded());
    EXPECT_EQ(empty.Width(), 540);
    EXPECT_EQ(empty.Height(), 960);

    const struct {
        const char* what;
        int x, y;
        Rgb colour;
    } keyPixels[] = {
        {"digit key 1", 30, 762, {255, 214, 102}},
        {"digit key 0", 450, 838, {255, 214, 102}},
        {"check key", 250, 914, {120, 214, 120}},
        {"clear key", 140, 914, {255, 150, 140}},
        {"full timer bar", 150, 540, {255, 176, 59}},
        {"timer bar end", 495, 540, {255, 176, 59}},
    };
    // The timer bar is sampled near both ends, since a bar partly run down would still pass at the
    // left point.
    for (const auto& k : keyPixels) {
        const Rgb c = empty.At(k.x, k.y);
        EXPECT_TRUE(Near(c, k.colour)) << k.what << ": " << c.r << "," << c.g << "," << c.b;
    }
    // The Cyrillic task hint is drawn in dark ink on the light task panel.
    EXPECT_GT(empty.DarkShare(40, 575, 500, 625), 0.03);
    // The answer box is empty until a digit is typed, then shows it.
    EXPECT_LT(empty.DarkShare(200, 660, 340, 704), 0.005);
    // The box measures 140 by 44, or 6160 pixels: under 31 dark ones count as empty, over 123 as a
    // digit.
    EXPECT_GT(typed.DarkShare(200, 660, 340, 704), 0.02);
}

}  // namespace
