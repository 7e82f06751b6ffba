#include <SDL.h>

#include <memory>

#include <gtest/gtest.h>

#include "platform/sdl/SurfaceFill.h"

namespace {

// Every byte value times every factor of a few colours, on rows whose
// width is no multiple of the four pixels done at once.
TEST(SurfaceFill, MultiplyGivesEachChannelTimesItsFactorOver255) {
    const int width = 7, height = 256 * 3 / width + 1;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_Surface* frame = owned.get();
    ASSERT_NE(frame, nullptr);
    auto pixel = [frame](int i) { return static_cast<Uint32*>(frame->pixels) + (i / frame->w) * frame->pitch / 4 + i % frame->w; };
    for (const SDL_Color colour : {SDL_Color{255, 128, 0, 255}, SDL_Color{204, 173, 69, 255}, SDL_Color{1, 254, 77, 255}}) {
        for (int i = 0; i < width * height; ++i) {
            const Uint32 v = Uint32(i % 256);
            *pixel(i) = 0xAB000000u | v << 16 | ((v + 85) & 0xFF) << 8 | ((v + 170) & 0xFF);
        }
        krugl::SurfaceFill(frame).Multiply(colour, {0, 0, width, height});
        for (int i = 0; i < width * height; ++i) {
            const Uint32 v = Uint32(i % 256), p = *pixel(i);
            ASSERT_EQ(p >> 24, 0xABu) << i;
            ASSERT_EQ((p >> 16) & 0xFF, v * colour.r / 255) << i;
            ASSERT_EQ((p >> 8) & 0xFF, ((v + 85) & 0xFF) * colour.g / 255) << i;
            ASSERT_EQ(p & 0xFF, ((v + 170) & 0xFF) * colour.b / 255) << i;
        }
    }
}

}  // namespace
