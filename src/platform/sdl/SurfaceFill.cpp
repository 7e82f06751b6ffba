#include "platform/sdl/SurfaceFill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// v / 255 rounded down, exact for every product of two bytes.
inline Uint32 By255(Uint32 v) { return (v + 1 + (v >> 8)) >> 8; }

#if defined(__SSE2__)
// Four pixels at a time: each byte widened to 16 bits, multiplied by its
// channel's factor (255 for alpha, which keeps it) and divided as above.
int MultiplyFour(Uint32* row, int count, SDL_Color c) {
    const __m128i factors = _mm_setr_epi16(c.b, c.g, c.r, 255, c.b, c.g, c.r, 255);
    const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factors);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factors);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
    return x;
}
#else
int MultiplyFour(Uint32*, int, SDL_Color) { return 0; }
#endif

}  // namespace

// Each channel becomes x * factor / 255, as the MOD blend does.
void SurfaceFill::Multiply(SDL_Color colour, const SDL_Rect& area) {
    SDL_Rect part;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&area, &whole, &part)) return;
    for (int y = part.y; y < part.y + part.h; ++y) {
        Uint32* row = Row(y) + part.x;
        for (int x = MultiplyFour(row, part.w, colour); x < part.w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF000000u) | By255(((p >> 16) & 0xFF) * colour.r) << 16 |
                     By255(((p >> 8) & 0xFF) * colour.g) << 8 | By255((p & 0xFF) * colour.b);
        }
    }
}

void SurfaceFill::Brighten(SDL_FPoint centre, float radius, const float gain[3], const SDL_Rect& clip) {
    if (!(radius > 0)) return;
    const SDL_Rect square{int(std::floor(centre.x - radius)), int(std::floor(centre.y - radius)),
                          int(std::ceil(2 * radius)) + 1, int(std::ceil(2 * radius)) + 1};
    SDL_Rect part, inside;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&square, &inside, &part)) return;
    const float inverse = 1 / radius;
    for (int y = part.y; y < part.y + part.h; ++y) {
        Uint32* row = Row(y);
        const float dy = (float(y) + 0.5f - centre.y) * inverse;
        for (int x = part.x; x < part.x + part.w; ++x) {
            const float dx = (float(x) + 0.5f - centre.x) * inverse;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            const float t = 1 - std::sqrt(d2), w = t * t;
            const Uint32 p = row[x];
            Uint32 out = p & 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                const float lit = float((p >> shift) & 0xFF) * (1 + gain[c] * w);
                out |= Uint32(std::min(lit, 255.0f) + 0.5f) << shift;
            }
            row[x] = out;
        }
    }
}

void SurfaceFill::Clear(SDL_Color colour) {
    const Uint32 packed = Pack(colour);
    for (int y = 0; y < frame_->h; ++y) std::fill_n(Row(y), frame_->w, packed);
}

}  // namespace krugl
