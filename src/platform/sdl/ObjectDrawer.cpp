/*
 * Turns one scene object and its placement into draw calls: shape, then picture, then text, with
 * the image fill cutting the first two. Upright shapes go to the row filler and turned ones to a
 * mesh. Textures from the two caches all pass through Copy, which picks a way by angle, size and
 * flip. Any way that resamples clears exact_, which LastDrawExact reports until the next Draw.
 * Bounds repeats the placement sums without drawing, so a change to where something lands has to
 * be made in both.
 */
#include "platform/sdl/ObjectDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ClippedCopy.h"

namespace krugl {
namespace {

// In pixels and not scaled with the object. Bounds uses it too, so that the box takes in the
// shadow.
constexpr float kShadowOffset = 4;
constexpr float kShadowAlpha = 0.28f;
// Copies at about their own size snap to whole pixels, spans round.
constexpr float kBoundsMargin = 2;
// Box edges are held to this before they become int, since converting a float beyond int's range
// is undefined.
constexpr float kFar = 1e6f;

// The box around rectangles centred on given points, each turned by any
// angle when `turned`.
class Extent {
public:
    // A rectangle turned about its centre stays within the circle through its corners, so both
    // halves become half the diagonal: 30 and 40 give 50 and 50 for any angle.
    void Add(Vec2 centre, Vec2 half, bool turned) {
        if (turned) half.x = half.y = std::hypot(half.x, half.y);
        left_ = std::min(left_, centre.x - half.x);
        right_ = std::max(right_, centre.x + half.x);
        top_ = std::min(top_, centre.y - half.y);
        bottom_ = std::max(bottom_, centre.y + half.y);
    }
    SDL_Rect Rect() const {
        // With nothing added the left edge is still far right of the right one, which gives the
        // empty box.
        if (!(left_ <= right_ && top_ <= bottom_)) return {0, 0, 0, 0};
        const auto whole = [](float v) { return std::clamp(v, -kFar, kFar); };
        // Near edges round down and far edges up, after the margin: a span from 10.4 to 20.2
        // becomes 8 to 23, 15 pixels wide.
        const int left = int(std::floor(whole(left_ - kBoundsMargin)));
        const int top = int(std::floor(whole(top_ - kBoundsMargin)));
        return {left, top, int(std::ceil(whole(right_ + kBoundsMargin))) - left,
                int(std::ceil(whole(bottom_ + kBoundsMargin))) - top};
    }

private:
    // NaN positions fail every comparison above and leave no box, as
    // they leave no drawing.
    float left_ = kFar * 2, top_ = kFar * 2, right_ = -kFar * 2, bottom_ = -kFar * 2;
};

// The added half rounds to the nearest byte: 0.5 gives 128, and 1 stays 255.
Uint8 ToByte(float v) { return Uint8(Clamp01(v) * 255.0f + 0.5f); }

// The modulation stays on the texture after a copy, so a cached texture needs its colour set again
// before each use.
void SetTextureColour(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
}

// The button's override goes before the look's frame, and that before the sprite's image. The last
// step dereferences the sprite, so callers test object.sprite first.
const std::string& PictureOf(const SceneObject& object) {
    if (object.button && !object.button->overrideImage.empty()) return object.button->overrideImage;
    if (!object.look.frame.empty()) return object.look.frame;
    return object.sprite->image;
}

}  // namespace

SDL_Color ObjectDrawer::ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

ObjectDrawer::ObjectDrawer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts, SurfaceFill* direct)
    : renderer_(renderer), images_(images), texts_(texts), direct_(direct) {}

void ObjectDrawer::Draw(const SceneObject& object, const Placement& place) {
    // Set before the early return, so that an invisible object counts as exact instead of keeping
    // the previous object's answer.
    exact_ = true;
    if (place.colour.a <= 0) return;
    // A fill that leaves nothing skips the shape and the picture, but the text is still drawn.
    const bool clipped = object.fill && SetFillClip(*object.fill, PixelSize(object, place), place);
    if (!object.fill || clipped) {
        if (object.shape) DrawShape(*object.shape, place);
        if (object.sprite) DrawPicture(object, place);
    }
    // SetFillClip touches the renderer's clip only when it returns true, so only then is the base
    // clip put back. It has to happen before the text, which the fill does not cut.
    if (clipped) SDL_RenderSetClipRect(renderer_, baseClip_ ? &*baseClip_ : nullptr);
    if (object.text) DrawText(*object.text, place);
}

// Image fills are ignored here, which can only make the box larger than the drawing.
SDL_Rect ObjectDrawer::Bounds(const SceneObject& object, const Placement& place) {
    if (place.colour.a <= 0) return {0, 0, 0, 0};
    Extent extent;
    const bool turned = place.angle != 0;
    if (object.shape) {
        const Vec2 half{std::fabs(object.shape->size.x * place.scale.x) * place.unit / 2,
                        std::fabs(object.shape->size.y * place.scale.y) * place.unit / 2};
        extent.Add(place.centre, half, turned);
        if (object.shape->shadow) extent.Add(place.centre + Vec2{0, kShadowOffset}, half, turned);
    }
    if (object.sprite && !PictureOf(object).empty()) {
        const Vec2 size = object.sprite->size * place.unit;
        // A copy at the texture's own size can overhang this box by up to one pixel a side, plus
        // half a pixel of rounding. The margin added in Rect covers that.
        extent.Add(place.centre, {std::fabs(size.x * place.scale.x) / 2, std::fabs(size.y * place.scale.y) / 2}, turned);
    }
    if (object.text) {
        const int wrap = WrapPixels(*object.text, place);
        if (const TextCache::Rendered* rendered = texts_.Get(*object.text, wrap)) {
            // This is the text's rectangle grown by its outline, or the same rectangle without
            // one, so it alone is enough.
            const SDL_FRect back = PlaceText(*object.text, place, *rendered, wrap).outline;
            // Text turns about the middle of its own rectangle, which for aligned text need not be
            // place.centre.
            extent.Add({back.x + back.w / 2, back.y + back.h / 2}, {back.w / 2, back.h / 2}, turned);
        }
    }
    return extent.Rect();
}

// Keeps a copy, so the caller's rectangle may go after the call, and applies it at once.
void ObjectDrawer::SetBaseClip(const SDL_Rect* clip) {
    baseClip_.reset();
    if (clip) baseClip_ = *clip;
    SDL_RenderSetClipRect(renderer_, clip);
}

Vec2 ObjectDrawer::PixelSize(const SceneObject& object, const Placement& place) const {
    // The picture's size counts before the shape's. An object with neither measures zero, so a
    // fill on it leaves nothing to show.
    const Vec2 size = object.sprite ? object.sprite->size : (object.shape ? object.shape->size : Vec2{0, 0});
    return {std::fabs(size.x * place.scale.x) * place.unit, std::fabs(size.y * place.scale.y) * place.unit};
}

// Returns false when nothing of the object is left to show.
bool ObjectDrawer::SetFillClip(const ImageFill& fill, Vec2 size, const Placement& place) {
    const float amount = Clamp01(fill.amount);
    const float left = place.centre.x - size.x / 2, top = place.centre.y - size.y / 2;
    SDL_Rect clip;
    if (fill.method == ImageFill::Horizontal) {
        // Grows from the left edge: 200 pixels at amount 0.25 show the first 50 columns. The extra
        // row makes up for rounding the top down.
        clip = {int(std::floor(left)), int(std::floor(top)), int(std::lround(size.x * amount)),
                int(std::ceil(size.y)) + 1};
    } else {
        // Any other method grows upward from the lower edge: top 10 and height 80 at amount 0.25
        // give bottom 90 and a clip of 20 rows from row 70.
        const int bottom = int(std::ceil(top + size.y));
        const int height = int(std::lround(size.y * amount));
        clip = {int(std::floor(left)), bottom - height, int(std::ceil(size.x)) + 1, height};
    }
    // The renderer's clip is still unchanged at both early returns, which Draw relies on.
    if (baseClip_ && !SDL_IntersectRect(&clip, &*baseClip_, &clip)) return false;
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

void ObjectDrawer::DrawShape(const Shape& shape, const Placement& place) {
    // The radius and outline width follow the smaller scale, so an uneven squash does not distort
    // them: scales 2 and 0.5 at 10 pixels per unit give 5.
    const float k = std::min(std::fabs(place.scale.x), std::fabs(place.scale.y)) * place.unit;
    ShapeRows::Look look;
    look.kind = shape.kind;
    look.centre = place.centre;
    look.half = {std::fabs(shape.size.x * place.scale.x) * place.unit / 2,
                 std::fabs(shape.size.y * place.scale.y) * place.unit / 2};
    look.radius = shape.radius * k;
    look.outlineWidth = shape.outline.a > 0 ? shape.outlineWidth * k : 0;
    look.shadowOffset = shape.shadow ? kShadowOffset : 0;
    // The tint colours only the fill. Outline, shadow and flash keep their own colours and take
    // just the placement's alpha, so a fade dims them together.
    look.fill = ToSdl(shape.fill * place.colour);
    look.outline = ToSdl({shape.outline.r, shape.outline.g, shape.outline.b, shape.outline.a * place.colour.a});
    // The shadow also follows the fill's alpha: with both alphas at 0.5 it comes to 0.07.
    look.shadow = ToSdl({0, 0, 0, kShadowAlpha * place.colour.a * shape.fill.a});
    look.flash = ToSdl({place.flash.r, place.flash.g, place.flash.b, place.flash.a * place.colour.a});
    if (place.angle == 0) {
        rows_.Draw(renderer_, look, direct_);
    } else {
        DrawTurnedShape(look, place);
    }
}

void ObjectDrawer::DrawTurnedShape(const ShapeRows::Look& look, const Placement& place) {
    exact_ = false;
    // The number of segments follows the size of the curve: the larger half for a circle, the
    // corner radius otherwise.
    const float radius = look.kind == Shape::Circle ? std::max(look.half.x, look.half.y) : look.radius;
    const int segments = ShapeMesh::SegmentsFor(radius);
    ShapeMesh::Contour(look.kind, look.half, look.radius, segments, outer_);
    mesh_.Clear();
    const ShapePlace at{place.centre, place.angle};
    // Parts are added back to front: shadow, fill, outline, flash. The shadow's shift is added to
    // the centre, so it falls straight down the screen however the shape is turned.
    if (look.shadowOffset > 0) mesh_.AddFill(outer_, {place.centre + Vec2{0, look.shadowOffset}, place.angle}, look.shadow);
    mesh_.AddFill(outer_, at, look.fill);
    if (look.outlineWidth > 0) {
        const Vec2 inner{look.half.x - look.outlineWidth, look.half.y - look.outlineWidth};
        // The corner radius shrinks with the sides and stops at zero: radius 3 inside an outline
        // of 5 leaves a sharp inner corner.
        ShapeMesh::Contour(look.kind, inner, std::max(look.radius - look.outlineWidth, 0.0f), segments, inner_);
        mesh_.AddRing(outer_, inner_, at, look.outline);
    }
    mesh_.AddFill(outer_, at, look.flash);
    mesh_.Draw(renderer_);
}

// An upright copy at about the texture's own size goes on whole pixels, so
// that the software renderer copies it without rescaling.
void ObjectDrawer::Copy(SDL_Texture* texture, const SDL_FRect& dst, float angle, SDL_RendererFlip flip) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Within two pixels counts as its own size: SVGs keep their aspect when
    // rasterised, so a slightly uneven squash is drawn a pixel off instead.
    const bool ownSize = std::fabs(dst.w - float(w)) < 2 && std::fabs(dst.h - float(h)) < 2;
    // Handled first because the ways below take no angle. With a null centre SDL turns the copy
    // about the middle of dst.
    if (angle != 0) {
        exact_ = false;
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, flip);
        return;
    }
    // Centres the texture's own size on dst, then rounds: a texture 100 wide for a dst 101 wide at
    // x 20 goes to 21.
    const float left = std::round(dst.x + (dst.w - float(w)) / 2), top = std::round(dst.y + (dst.h - float(h)) / 2);
    // Tried before the flip test because it can mirror horizontally itself. When it returns false
    // it has drawn nothing, so the ways below still apply.
    if (ownSize && CopyDirect(texture, int(left), int(top), flip)) return;
    if (flip != SDL_FLIP_NONE || !ownSize) {
        exact_ = false;
        CopyClipped(renderer_, texture, dst, flip);
        return;
    }
    // An unscaled copy blends pixel by pixel, clipped or not.
    const SDL_Rect whole{int(left), int(top), w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &whole);
}

// Straight into the software frame, which is several times quicker than
// the renderer's own blending; only for pictures whose pixels can be
// read in place.
bool ObjectDrawer::CopyDirect(SDL_Texture* texture, int left, int top, SDL_RendererFlip flip) {
    if (direct_ == nullptr || (flip & SDL_FLIP_VERTICAL)) return false;
    Uint32 format = 0;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // SDL locks only streaming textures; a static one fails here and is left to the renderer.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_Color mod{255, 255, 255, 255};
    SDL_GetTextureColorMod(texture, &mod.r, &mod.g, &mod.b);
    SDL_GetTextureAlphaMod(texture, &mod.a);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    // Writing to the frame bypasses the renderer, so its clip has to be passed along by hand.
    SDL_Rect clip = direct_->Whole();
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    // SDL may still hold queued draws. They must reach the frame first, or they would land on top
    // of these pixels.
    SDL_RenderFlush(renderer_);
    direct_->Copy({static_cast<const Uint32*>(pixels), pitch, w, h}, left, top, mod, mode != SDL_BLENDMODE_NONE,
                  flip & SDL_FLIP_HORIZONTAL, clip);
    SDL_UnlockTexture(texture);
    return true;
}

// A picture that an animation keeps near its size (a breath, a squash) is
// rasterised at the size it is drawn at: a few more pictures in the cache
// instead of a rescaled copy, the software renderer's slowest, every frame.
Vec2 ObjectDrawer::RasterSize(Vec2 base, Vec2 drawn) {
    // Both axes must be near: a base of 100 by 100 drawn at 110 by 95 is rasterised at 110 by 95,
    // but drawn at 130 by 95 it keeps the base and is rescaled. A zero base is rejected before the
    // division.
    const auto near = [](float d, float b) { return std::fabs(b) > 0 && d / std::fabs(b) > 0.85f && d / std::fabs(b) < 1.18f; };
    return near(drawn.x, base.x) && near(drawn.y, base.y) ? drawn : base;
}

void ObjectDrawer::DrawPicture(const SceneObject& object, const Placement& place) {
    const std::string& file = PictureOf(object);
    if (file.empty()) return;
    const Vec2 size = object.sprite->size * place.unit;
    const float w = std::fabs(size.x * place.scale.x), h = std::fabs(size.y * place.scale.y);
    const Vec2 base = RasterSize({size.x * place.baseScale.x, size.y * place.baseScale.y}, {w, h});
    SDL_Texture* texture = images_.Get(file, base.x, base.y);
    if (!texture) return;
    const SDL_FRect dst{place.centre.x - w / 2, place.centre.y - h / 2, w, h};
    const SDL_RendererFlip flip = place.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SetTextureColour(texture, place.colour);
    // An opaque upright picture at full alpha hides what lies beneath, so blending can be left
    // out. The mode stays on the texture, hence it is set either way.
    const bool cover = images_.Opaque(texture) && place.colour.a >= 1 && place.angle == 0;
    SDL_SetTextureBlendMode(texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Copy(texture, dst, place.angle, flip);
    if (place.flash.a <= 0) return;
    // The silhouette is asked for at the same raster size and copied to the same dst, so that its
    // edges match the picture's.
    if (SDL_Texture* white = images_.Silhouette(file, base.x, base.y)) {
        SetTextureColour(white, {place.flash.r, place.flash.g, place.flash.b, place.flash.a * place.colour.a});
        Copy(white, dst, place.angle, flip);
    }
}

int ObjectDrawer::WrapPixels(const Text& text, const Placement& place) {
    // Zero means no wrapping. The animated scale is left out, so lines do not break anew while
    // text grows: a box of 12.5 at 20 pixels per unit wraps at 250 throughout.
    return text.box.x > 0 ? int(std::lround(text.box.x * place.unit)) : 0;
}

// Text sizes are in pixels in both spaces; a box is in the object's units.
ObjectDrawer::TextRects ObjectDrawer::PlaceText(const Text& text, const Placement& place,
                                                const TextCache::Rendered& rendered, int wrap) {
    const float sx = std::fabs(place.scale.x), sy = std::fabs(place.scale.y);
    const float w = float(rendered.width) * sx, h = float(rendered.height) * sy;
    const float boxWidth = wrap > 0 ? float(wrap) * sx : 0;
    // With centre 300, a box of 200 and text 120 wide, the left edge is 240 centred, 200
    // left-aligned and 280 right-aligned. Without a box, left-aligned text starts at the centre
    // and right-aligned text ends there.
    float left = place.centre.x - w / 2;
    if (text.align == Align::Left) left = place.centre.x - boxWidth / 2;
    if (text.align == Align::Right) left = place.centre.x + boxWidth / 2 - w;
    const SDL_FRect dst{left, place.centre.y - h / 2, w, h};
    const float o = rendered.outline ? float(rendered.outlinePixels) : 0;
    // The outline reaches out on every side by its scaled width: 3 pixels at scale 2 add 6 a side,
    // 12 in all.
    return {dst, {dst.x - o * sx, dst.y - o * sy, dst.w + 2 * o * sx, dst.h + 2 * o * sy}};
}

void ObjectDrawer::DrawText(const Text& text, const Placement& place) {
    const int wrap = WrapPixels(text, place);
    const TextCache::Rendered* rendered = texts_.Get(text, wrap);
    if (!rendered) return;
    const TextRects rects = PlaceText(text, place, *rendered, wrap);

    // The text is rendered in its own colour: only a tint or a fade is
    // left to the (slower) modulated copy.
    Color colour = place.colour;
    colour.a *= text.color.a;
    if (rendered->outline) {
        // White modulation keeps the outline's own colour under a tint, and only the alpha
        // applies. It is copied first so that the fill lies over it.
        SetTextureColour(rendered->outline, {1, 1, 1, colour.a});
        Copy(rendered->outline, rects.outline, place.angle, SDL_FLIP_NONE);
    }
    SetTextureColour(rendered->fill, colour);
    Copy(rendered->fill, rects.fill, place.angle, SDL_FLIP_NONE);
}

}  // namespace krugl
