/*
 * Draws straight into the frame's 32-bit pixels, laid out as alpha, red, green, blue from the top
 * byte down. Rects fills, Multiply tints, Brighten adds a round light and Copy lays a picture over
 * the frame; each cuts its area to the frame before touching a row. Except for opaque fills, a
 * helper first does as many groups of four pixels as fit and returns their count, and a scalar
 * loop finishes the row. Without SSE2 the helpers return 0 and the scalar loop does it all. Both
 * paths must round alike, or row ends would differ in shade.
 */
#include "platform/sdl/SurfaceFill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>

namespace krugl {
namespace {

// The alpha byte is forced to full, which suits the opaque fills this value is used for.
Uint32 Pack(SDL_Color c) { return 0xFF000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b; }

// One channel of source-over: (src * a + dst * (255 - a)) / 255, with the
// source already multiplied by its alpha.
inline Uint32 Over(Uint32 dst, Uint32 srcTimesA, Uint32 keep) { return (srcTimesA + dst * keep + 127) / 255; }

// v / 255 rounded down, exact for every v up to 65535 - 256.
inline Uint32 By255(Uint32 v) { return (v + 1 + (v >> 8)) >> 8; }

#if defined(__SSE2__)
inline __m128i By255(__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}

// Four pixels at a time, in 16-bit lanes: the same sums as Over, whose
// largest, 255 x 255 + 127, still fits.
int BlendFour(Uint32* pixels, int count, SDL_Color c) {
    const Uint32 a = c.a;
    // The 127 that Over adds for rounding is folded in here once. Sums above 32767 turn negative
    // as short, but the bits are right: the lanes add modulo 65536 and By255 shifts in zeros.
    const __m128i source = _mm_setr_epi16(short(c.b * a + 127), short(c.g * a + 127), short(c.r * a + 127), 0,
                                          short(c.b * a + 127), short(c.g * a + 127), short(c.r * a + 127), 0);
    const __m128i keep = _mm_set1_epi16(short(255 - a));
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Unaligned loads and stores, because a span may start at any column.
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i lo = By255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), keep), source));
        const __m128i hi = By255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), keep), source));
        // The alpha lanes hold no useful result, so full alpha is put in by the OR, as in the
        // scalar loop.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
    return i;
}
#else
int BlendFour(Uint32*, int, SDL_Color) { return 0; }
#endif

// Lays a translucent colour over count pixels and leaves them opaque. With alpha 128, a source
// channel of 100 over 200 gives (12800 + 200 * 127 + 127) / 255 = 150.
void Blend(Uint32* pixels, int count, SDL_Color c) {
    const Uint32 a = c.a, keep = 255 - a;
    const Uint32 r = c.r * a, g = c.g * a, b = c.b * a;
    for (int i = BlendFour(pixels, count, c); i < count; ++i) {
        const Uint32 p = pixels[i];
        pixels[i] = 0xFF000000u | (Over((p >> 16) & 0xFF, r, keep) << 16) | (Over((p >> 8) & 0xFF, g, keep) << 8) |
                    Over(p & 0xFF, b, keep);
    }
}

// std::lround without the call: half away from zero.
inline int Round(float v) {
    // Written as a negated test so that NaN also takes this branch; the plain cast below is only
    // defined for values an int can hold.
    if (!(std::fabs(v) < 1e9f)) return int(std::lround(v));
    // The cast drops the fraction towards zero, so rest has the sign of v: -2.5 gives -2 and -0.5,
    // and ends as -3.
    int i = int(v);
    const float rest = v - float(i);
    if (rest >= 0.5f) ++i;
    if (rest <= -0.5f) --i;
    return i;
}

}  // namespace

void SurfaceFill::Rects(const std::vector<SDL_FRect>& rects, SDL_Color colour, const SDL_Rect& clip) {
    if (colour.a == 0) return;
    SDL_Rect area;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&clip, &whole, &area)) return;
    const Uint32 packed = Pack(colour);
    for (const SDL_FRect& f : rects) {
        // The edges are rounded, not the width, so rectangles that share an edge meet without gap
        // or overlap: x 10.4 and width 5.2 fill columns 10 to 15, and a neighbour from 15.6 starts
        // at 16.
        const int left = std::max(area.x, Round(f.x));
        const int right = std::min(area.x + area.w, Round(f.x + f.w));
        const int top = std::max(area.y, Round(f.y));
        const int bottom = std::min(area.y + area.h, Round(f.y + f.h));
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

#if defined(__SSE2__)
// Four pixels at a time: each byte widened to 16 bits, multiplied by its
// channel's factor (255 for alpha, which keeps it) and divided as above.
int MultiplyFour(Uint32* row, int count, SDL_Color c) {
    // The largest product, 255 * 255 = 65025, fits a 16-bit lane and lies in the range where By255
    // is exact.
    const __m128i factors = _mm_setr_epi16(c.b, c.g, c.r, 255, c.b, c.g, c.r, 255);
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factors);
        const __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factors);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(By255(lo), By255(hi)));
    }
    return x;
}
#else
int MultiplyFour(Uint32*, int, SDL_Color) { return 0; }
#endif

}  // namespace

// Each channel becomes x * factor / 255, as the MOD blend does.
void SurfaceFill::Multiply(SDL_Color colour, const SDL_Rect& area) {
    // The colour's own alpha plays no part; the pixel keeps the alpha it had.
    SDL_Rect part;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&area, &whole, &part)) return;
    for (int y = part.y; y < part.y + part.h; ++y) {
        Uint32* row = Row(y) + part.x;
        for (int x = MultiplyFour(row, part.w, colour); x < part.w; ++x) {
            const Uint32 p = row[x];
            // Rounds down: a channel of 200 with factor 128 gives 25600 / 255 = 100.
            row[x] = (p & 0xFF000000u) | By255(((p >> 16) & 0xFF) * colour.r) << 16 |
                     By255(((p >> 8) & 0xFF) * colour.g) << 8 | By255((p & 0xFF) * colour.b);
        }
    }
}

namespace {

// (1 - d)^2 for the squared distance d^2 in steps of 1/kFalloffSteps.
constexpr int kFalloffSteps = 1024;
// Looking up by squared distance spares a square root per pixel: entry 256 stands for d^2 = 0.25,
// so d = 0.5 and the value is 0.25. The extra last entry lets d^2 = 1 be looked up, and is 0. The
// table is built on the first call.
const std::array<float, kFalloffSteps + 1>& Falloff() {
    static const std::array<float, kFalloffSteps + 1> table = [] {
        std::array<float, kFalloffSteps + 1> t{};
        for (int i = 0; i <= kFalloffSteps; ++i) {
            const float d = std::sqrt(float(i) / kFalloffSteps);
            t[i] = (1 - d) * (1 - d);
        }
        return t;
    }();
    return table;
}

}  // namespace

namespace {

// One pixel lit by w of the light: each channel times 1 + gain x w.
inline Uint32 LitPixel(Uint32 p, float w, const float gain[3]) {
    Uint32 out = p & 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        // Channel 0 is red at bit 16, then green and blue, so gain is in red, green, blue order.
        const int shift = 16 - 8 * c;
        const float lit = float((p >> shift) & 0xFF) * (1 + gain[c] * w);
        // Capped before the half is added, so a channel cannot spill into its neighbour. A channel
        // of 100 with gain 1.5 and w 0.25 becomes 137.5, stored as 138.
        out |= Uint32(std::min(lit, 255.0f) + 0.5f) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Four pixels of one row from `x` at once, with the same float steps as
// LitPixel, so that the picture is the same to the byte. Returns how many
// pixels it did, a multiple of four.
int BrightenFour(Uint32* row, int x, int to, float cx, float dy2, float inverse, const float gain[3]) {
    const auto& falloff = Falloff();
    const __m128i bytes = _mm_set1_epi32(0xFF);
    const __m128 one = _mm_set1_ps(1), half = _mm_set1_ps(0.5f), full = _mm_set1_ps(255);
    const __m128 steps = _mm_set1_ps(float(kFalloffSteps)), along = _mm_setr_ps(0.5f, 1.5f, 2.5f, 3.5f);
    const int from = x;
    for (; x + 4 <= to; x += 4) {
        // float(x + k) + 0.5f, exact for any pixel column.
        const __m128 dx = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_set1_ps(float(x)), along), _mm_set1_ps(cx)),
                                     _mm_set1_ps(inverse));
        const __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_set1_ps(dy2));
        const __m128 inside = _mm_cmplt_ps(d2, one);
        // All four pixels lie outside the circle and stay as they are; they still count as done.
        if (_mm_movemask_ps(inside) == 0) continue;
        alignas(16) int at[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(at),
                        _mm_cvttps_epi32(_mm_mul_ps(_mm_min_ps(d2, one), steps)));
        // The mask sets the weight of lanes outside the circle to 0; their factor is then 1 and
        // the channels come back unchanged.
        const __m128 w = _mm_and_ps(_mm_setr_ps(falloff[at[0]], falloff[at[1]], falloff[at[2]], falloff[at[3]]), inside);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i out = _mm_and_si128(p, _mm_set1_epi32(int(0xFF000000u)));
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const __m128 channel = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, shift), bytes));
            const __m128 factor = _mm_add_ps(one, _mm_mul_ps(_mm_set1_ps(gain[c]), w));
            // Cap, add a half, then truncate, in LitPixel's order; another order could change the
            // last bit.
            const __m128 lit = _mm_add_ps(_mm_min_ps(_mm_mul_ps(channel, factor), full), half);
            out = _mm_or_si128(out, _mm_slli_epi32(_mm_cvttps_epi32(lit), shift));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
    }
    return x - from;
}
#else
int BrightenFour(Uint32*, int, int, float, float, float, const float*) { return 0; }
#endif

}  // namespace

// Brightens a disc by scaling what is already there, strongest at the centre and fading to nothing
// at the radius. Black pixels therefore stay black, and alpha is kept. The negated test turns away
// a NaN radius along with zero and negative ones.
void SurfaceFill::Brighten(SDL_FPoint centre, float radius, const float gain[3], const SDL_Rect& clip) {
    if (!(radius > 0)) return;
    // The extra pixel makes up for rounding the start down. With centre 10.7 and radius 3 the disc
    // spans 7.7 to 13.7; six columns from 7 would miss column 13.
    const SDL_Rect square{int(std::floor(centre.x - radius)), int(std::floor(centre.y - radius)),
                          int(std::ceil(2 * radius)) + 1, int(std::ceil(2 * radius)) + 1};
    SDL_Rect part, inside;
    const SDL_Rect whole = Whole();
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&square, &inside, &part)) return;
    const auto& falloff = Falloff();
    const float inverse = 1 / radius;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const float dy = (float(y) + 0.5f - centre.y) * inverse;
        // Rows whose centre is outside the disc are left out, which also keeps the square root
        // below from a negative argument.
        if (dy * dy >= 1) continue;
        // Only the pixels of this row inside the circle.
        const float half = std::sqrt(1 - dy * dy) * radius;
        // Rounded outwards, so border pixels may still be outside; the d2 tests here and in
        // BrightenFour sort them out.
        const int from = std::max(part.x, int(std::floor(centre.x - half)));
        const int to = std::min(part.x + part.w, int(std::ceil(centre.x + half)));
        Uint32* row = Row(y);
        for (int x = from + BrightenFour(row, from, to, centre.x, dy * dy, inverse, gain); x < to; ++x) {
            const float dx = (float(x) + 0.5f - centre.x) * inverse;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            // d2 is below 1 here, so the index is at most 1023.
            row[x] = LitPixel(row[x], falloff[int(d2 * kFalloffSteps)], gain);
        }
    }
}

namespace {

// v / 255 rounded to the nearest, exact for every product of two bytes.
inline Uint32 Round255(Uint32 v) {
    // Unlike By255 this rounds to nearest: 38200 / 255 is 149.8 and gives 150.
    const Uint32 t = v + 128;
    return (t + (t >> 8)) >> 8;
}

// One pixel of the picture over one of the frame, as the blend below
// does four at a time.
Uint32 OverPixel(Uint32 src, Uint32 dst, SDL_Color mod, bool blend) {
    // Without blending the weight is 255 and keep is 0, so neither the picture's alpha nor the
    // mod's has any effect. The picture's colours are not expected to be multiplied by alpha
    // beforehand; that happens below.
    const Uint32 a = blend ? Round255((src >> 24) * mod.a) : 255, keep = 255 - a;
    Uint32 out = 0;
    // Blue first, to match the shifts 0, 8 and 16.
    const Uint32 mods[3] = {mod.b, mod.g, mod.r};
    for (int c = 0; c < 3; ++c) {
        const int shift = 8 * c;
        const Uint32 s = Round255(((src >> shift) & 0xFF) * mods[c]);
        out |= Round255(s * a + ((dst >> shift) & 0xFF) * keep) << shift;
    }
    // Alpha is laid over by the same rule with a source of 255, so an opaque frame pixel stays
    // opaque.
    return out | Round255(255 * a + (dst >> 24) * keep) << 24;
}

#if defined(__SSE2__)
inline __m128i Round255(__m128i v) {
    const __m128i t = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels in 16-bit lanes: the picture's colour times the mod, its
// alpha times the mod's (or full when copying), laid over the frame's.
inline __m128i OverTwo(__m128i src, __m128i dst, __m128i mods, __m128i alphaMod, bool blend) {
    // The mods have 0 in their alpha lanes, so the OR below can put 255 there; the last line then
    // yields the result's alpha along with the colours.
    const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i alpha = _mm_set1_epi16(255);
    if (blend) {
        // The shuffles spread each pixel's alpha over its four lanes.
        alpha = Round255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF), alphaMod));
    }
    const __m128i colour = _mm_or_si128(Round255(_mm_mullo_epi16(src, mods)), full);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The two weights add up to 255, so the sum is at most 65025 and cannot overflow its lane.
    return Round255(_mm_add_epi16(_mm_mullo_epi16(colour, alpha), _mm_mullo_epi16(dst, keep)));
}

// Returns how many pixels it did, a multiple of four.
int CopyFour(const Uint32* src, Uint32* dst, int count, SDL_Color mod, bool blend, bool flipX) {
    const __m128i mods = _mm_setr_epi16(mod.b, mod.g, mod.r, 0, mod.b, mod.g, mod.r, 0);
    const __m128i alphaMod = _mm_set1_epi16(mod.a);
    const __m128i zero = _mm_setzero_si128();
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        // When flipped, src is the first pixel to show and reading runs backwards. At x = 4 this
        // loads src - 7 to src - 4, and the shuffle below reverses them so that src - 4 comes
        // first.
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(flipX ? src - x - 3 : src + x));
        if (flipX) s = _mm_shuffle_epi32(s, 0x1B);
        if (blend) {
            const int alphas = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, opaque), opaque));
            // Four fully transparent pixels leave the frame unchanged, so they are skipped without
            // reading it.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
            // Four opaque pixels with no tint replace the frame's, the same result as the full
            // sum.
            if (plain && alphas == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
                continue;
            }
        } else if (plain) {
            // A plain copy ignores the picture's alpha and writes full alpha, as OverPixel does.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(s, opaque));
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i lo = OverTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mods, alphaMod, blend);
        const __m128i hi = OverTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mods, alphaMod, blend);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
    }
    return x;
}
#else
int CopyFour(const Uint32*, Uint32*, int, SDL_Color, bool, bool) { return 0; }
#endif

}  // namespace

// Places a picture at its own size with its top left corner at x, y, which may lie outside the
// frame. mod scales its colours and, when blending, its alpha.
void SurfaceFill::Copy(const Picture& picture, int x, int y, SDL_Color mod, bool blend, bool flipX,
                       const SDL_Rect& clip) {
    const SDL_Rect placed{x, y, picture.w, picture.h};
    const SDL_Rect whole = Whole();
    SDL_Rect inside, part;
    if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&placed, &inside, &part)) return;
    for (int row = part.y; row < part.y + part.h; ++row) {
        // The pitch counts bytes, so the row is found through a byte pointer.
        const auto* source = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(picture.pixels) +
                                                             (row - y) * picture.pitch);
        const int first = part.x - x;
        // first is how many columns are cut off on the left. For a picture 10 wide at x = -3 it is
        // 3: drawing starts at source column 3, or when flipped at column 6 and goes down.
        const Uint32* from = flipX ? source + (picture.w - 1 - first) : source + first;
        Uint32* to = Row(row) + part.x;
        for (int i = CopyFour(from, to, part.w, mod, blend, flipX); i < part.w; ++i)
            to[i] = OverPixel(flipX ? *(from - i) : from[i], to[i], mod, blend);
    }
}

}  // namespace krugl
