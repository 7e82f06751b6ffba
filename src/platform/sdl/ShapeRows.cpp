/*
 * Draws a shape by working out, for each pixel row, where its shadow, fill, outline and flash
 * begin and end. Draw gathers these spans as rectangles one pixel high in four lists, then fills
 * the lists from back to front, through the renderer or directly into the frame. The lists are
 * members so that their memory is reused from one shape to the next; Draw empties them first.
 */
#include "platform/sdl/ShapeRows.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ClippedCopy.h"

namespace krugl {

float ShapeRows::HalfWidthAt(Shape::Kind kind, Vec2 half, float radius, float dy) {
    dy = std::fabs(dy);
    if (half.x <= 0 || half.y <= 0 || dy > half.y) return -1;
    // The ellipse equation solved for x: half extents of 50 and dy 30 give 50 * sqrt(1 - 0.36) =
    // 40.
    if (kind == Shape::Circle) return half.x * std::sqrt(1 - (dy / half.y) * (dy / half.y));
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // How far the row reaches into the rounded part. With half extents 50, radius 10 and dy 46 it
    // is 6, so the half width is 40 + sqrt(100 - 36) = 48.
    const float intoCorner = dy - (half.y - r);
    if (intoCorner <= 0) return half.x;
    return half.x - r + std::sqrt(r * r - intoCorner * intoCorner);
}

// Spans far outside the frame are cut to a range whole pixels can hold.
ShapeRows::Span ShapeRows::SpanAt(const Look& look, Vec2 half, float radius, float dy) {
    constexpr float kFar = 1e6f;
    const float w = HalfWidthAt(look.kind, half, radius, dy);
    if (w < 0) return {};
    return {int(std::lround(std::clamp(look.centre.x - w, -kFar, kFar))),
            int(std::lround(std::clamp(look.centre.x + w, -kFar, kFar)))};
}

void ShapeRows::AddRow(std::vector<SDL_FRect>& rects, int y, Span s) {
    if (!s.Empty()) rects.push_back({float(s.from), float(y), float(s.to - s.from), 1});
}

void ShapeRows::AddRowMinus(std::vector<SDL_FRect>& rects, int y, Span s, Span cut) {
    if (cut.Empty()) {
        AddRow(rects, y, s);
        return;
    }
    // What remains left and right of the cut. A cut beside the span leaves one side whole and the
    // other empty, which AddRow drops.
    AddRow(rects, y, {s.from, std::min(s.to, cut.from)});
    AddRow(rects, y, {std::max(s.from, cut.to), s.to});
}

void ShapeRows::Fill(SDL_Renderer* renderer, const std::vector<SDL_FRect>& rects, SDL_Color colour) {
    if (rects.empty() || colour.a == 0) return;
    // An opaque colour needs no blending: the fill becomes a plain copy.
    const bool opaque = colour.a == 255;
    // Translucent colours rely on blending being on already, so it is switched back on after an
    // opaque fill.
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectsF(renderer, rects.data(), int(rects.size()));
    if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void ShapeRows::Fill(SurfaceFill& direct, const std::vector<SDL_FRect>& rects, SDL_Color colour,
                     const SDL_Rect& clip) {
    if (!rects.empty()) direct.Rects(rects, colour, clip);
}

void ShapeRows::Draw(SDL_Renderer* renderer, const Look& look, SurfaceFill* direct) {
    shadow_.clear();
    fill_.clear();
    outline_.clear();
    flash_.clear();
    const bool outlined = look.outlineWidth > 0 && look.outline.a > 0;
    const Vec2 inner{look.half.x - look.outlineWidth, look.half.y - look.outlineWidth};
    const float innerRadius = std::max(look.radius - look.outlineWidth, 0.0f);
    const bool opaque = look.fill.a == 255 && (!outlined || look.outline.a == 255);
    // Only the rows inside the clip: a shape may be far taller than the frame.
    const SDL_Rect clip = CurrentClip(renderer);
    const float rowsFrom = look.centre.y - look.half.y, rowsTo = look.centre.y + look.half.y + look.shadowOffset;
    // An infinite or NaN term makes the sum non-finite, and such a shape is not drawn; rounding it
    // to rows would have no meaning.
    if (!std::isfinite(rowsFrom + rowsTo + look.centre.x)) return;
    const int top = int(std::lround(std::clamp(rowsFrom, float(clip.y), float(clip.y + clip.h))));
    const int bottom = int(std::lround(std::clamp(rowsTo, float(clip.y), float(clip.y + clip.h))));
    for (int y = top; y < bottom; ++y) {
        // Rows are measured at their pixel centres, hence the half.
        const float dy = float(y) + 0.5f - look.centre.y;
        const Span outer = SpanAt(look, look.half, look.radius, dy);
        if (look.shadowOffset > 0) {
            const Span shadow = SpanAt(look, look.half, look.radius, dy - look.shadowOffset);
            // The shadow is cut away under the shape only when fill and outline are both opaque;
            // otherwise it has to show through.
            AddRowMinus(shadow_, y, shadow, opaque ? outer : Span{});
        }
        if (outer.Empty()) continue;
        // Where the outline is thicker than the shape, the inner span is empty and the outline
        // takes the whole row.
        const Span hole = outlined ? SpanAt(look, inner, innerRadius, dy) : outer;
        if (outlined) AddRowMinus(outline_, y, outer, hole);
        // Under a translucent outline the fill runs to the outer edge, so that the outline blends
        // over it.
        AddRow(fill_, y, look.outline.a == 255 ? hole : outer);
        AddRow(flash_, y, outer);
    }
    if (direct) {
        // Commands still queued in the renderer must reach the frame before the direct writes, or
        // they would land on top of them.
        SDL_RenderFlush(renderer);
        Fill(*direct, shadow_, look.shadow, clip);
        Fill(*direct, fill_, look.fill, clip);
        Fill(*direct, outline_, look.outline, clip);
        Fill(*direct, flash_, look.flash, clip);
        return;
    }
    Fill(renderer, shadow_, look.shadow);
    Fill(renderer, fill_, look.fill);
    Fill(renderer, outline_, look.outline);
    Fill(renderer, flash_, look.flash);
}

}  // namespace krugl
