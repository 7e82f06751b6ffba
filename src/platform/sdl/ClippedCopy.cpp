/*
 * Works out which fractions of the destination lie inside the clip, widens them to whole texels,
 * and draws just that piece. Widening moves the source and destination edges together, so the
 * scale stays that of the full picture.
 */
#include "platform/sdl/ClippedCopy.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {

// The texels [first, last) of a texture `texels` wide that cover the
// fractions [from, to) of the destination, mirrored when flipped; `from`
// and `to` come back as the fractions those whole texels cover.
void WholeTexels(float& from, float& to, int texels, bool flipped, int& first, int& last) {
    // A flipped picture is read from the far end, so the fractions are mirrored before texels are
    // chosen and mirrored back afterwards.
    const double a = flipped ? 1.0 - to : from, b = flipped ? 1.0 - from : to;
    // Rounds outwards: 10 texels and fractions 0.25 to 0.55 give texels 2 to 6, and the fractions
    // come back as 0.2 to 0.6.
    first = std::clamp(int(std::floor(a * texels)), 0, texels);
    last = std::clamp(int(std::ceil(b * texels)), first, texels);
    const double lo = double(first) / texels, hi = double(last) / texels;
    from = float(flipped ? 1.0 - hi : lo);
    to = float(flipped ? 1.0 - lo : hi);
}

}  // namespace

SDL_Rect CurrentClip(SDL_Renderer* renderer) {
    SDL_Rect clip{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &clip);
    } else {
        SDL_GetRendererOutputSize(renderer, &clip.w, &clip.h);
    }
    return clip;
}

void CopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, SDL_RendererFlip flip) {
    // One infinite or NaN field makes the sum non-finite, so a single test covers all four.
    if (!(dst.w > 0 && dst.h > 0) || !std::isfinite(dst.x + dst.y + dst.w + dst.h)) return;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    const SDL_Rect clip = CurrentClip(renderer);
    float x0 = (std::max(dst.x, float(clip.x)) - dst.x) / dst.w;
    float x1 = (std::min(dst.x + dst.w, float(clip.x + clip.w)) - dst.x) / dst.w;
    float y0 = (std::max(dst.y, float(clip.y)) - dst.y) / dst.h;
    float y1 = (std::min(dst.y + dst.h, float(clip.y + clip.h)) - dst.y) / dst.h;
    // Nothing of the picture lies inside the clip.
    if (!(x1 > x0 && y1 > y0)) return;
    SDL_Rect src;
    int last = 0;
    WholeTexels(x0, x1, tw, flip & SDL_FLIP_HORIZONTAL, src.x, last);
    src.w = last - src.x;
    WholeTexels(y0, y1, th, flip & SDL_FLIP_VERTICAL, src.y, last);
    src.h = last - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    // May reach past the clip by less than a texel on a side; the renderer's own clipping trims
    // that.
    const SDL_FRect part{dst.x + x0 * dst.w, dst.y + y0 * dst.h, (x1 - x0) * dst.w, (y1 - y0) * dst.h};
    SDL_RenderCopyExF(renderer, texture, &src, &part, 0, nullptr, flip);
}

}  // namespace krugl
