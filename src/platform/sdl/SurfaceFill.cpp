#include "platform/sdl/SurfaceFill.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {

Uint32 Pack(SDL_Color c) { return 0xFF000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b; }

// One channel of source-over: (src * a + dst * (255 - a)) / 255, with the
// source already multiplied by its alpha.
inline Uint32 Over(Uint32 dst, Uint32 srcTimesA, Uint32 keep) { return (srcTimesA + dst * keep + 127) / 255; }

void Blend(Uint32* pixels, int count, SDL_Color c) {
    const Uint32 a = c.a, keep = 255 - a;
    const Uint32 r = c.r * a, g = c.g * a, b = c.b * a;
    for (int i = 0; i < count; ++i) {
        const Uint32 p = pixels[i];
        pixels[i] = 0xFF000000u | (Over((p >> 16) & 0xFF, r, keep) << 16) | (Over((p >> 8) & 0xFF, g, keep) << 8) |
                    Over(p & 0xFF, b, keep);
    }
}

}  // namespace

void SurfaceFill::Rects(const std::vector<SDL_FRect>& rects, SDL_Color colour, const SDL_Rect& clip) {
    if (colour.a == 0) return;
    SDL_Rect area;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&clip, &whole, &area)) return;
    const Uint32 packed = Pack(colour);
    for (const SDL_FRect& f : rects) {
        const int left = std::max(area.x, int(std::lround(f.x)));
        const int right = std::min(area.x + area.w, int(std::lround(f.x + f.w)));
        const int top = std::max(area.y, int(std::lround(f.y)));
        const int bottom = std::min(area.y + area.h, int(std::lround(f.y + f.h)));
        for (int y = top; y < bottom && left < right; ++y) {
            Uint32* row = Row(y) + left;
            if (colour.a == 255)
                std::fill_n(row, right - left, packed);
            else
                Blend(row, right - left, colour);
        }
    }
}

// Each channel through a table of x * factor / 255, as the MOD blend does.
void SurfaceFill::Multiply(SDL_Color colour, const SDL_Rect& area) {
    SDL_Rect part;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&area, &whole, &part)) return;
    Uint32 red[256], green[256], blue[256];
    for (Uint32 c = 0; c < 256; ++c) {
        red[c] = (c * colour.r / 255) << 16;
        green[c] = (c * colour.g / 255) << 8;
        blue[c] = c * colour.b / 255;
    }
    for (int y = part.y; y < part.y + part.h; ++y) {
        Uint32* row = Row(y);
        for (int x = part.x; x < part.x + part.w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF000000u) | red[(p >> 16) & 0xFF] | green[(p >> 8) & 0xFF] | blue[p & 0xFF];
        }
    }
}

void SurfaceFill::Clear(SDL_Color colour) {
    const Uint32 packed = Pack(colour);
    for (int y = 0; y < frame_->h; ++y) std::fill_n(Row(y), frame_->w, packed);
}

}  // namespace krugl
