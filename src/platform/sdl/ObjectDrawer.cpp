#include "platform/sdl/ObjectDrawer.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {

constexpr float kShadowOffset = 4;
constexpr float kShadowAlpha = 0.28f;
constexpr Color kTextOutline = Color::Rgb(30, 22, 50);

Uint8 ToByte(float v) { return Uint8(Clamp01(v) * 255.0f + 0.5f); }

void SetTextureColour(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
}

const std::string& PictureOf(const SceneObject& object) {
    if (object.button && !object.button->overrideImage.empty()) return object.button->overrideImage;
    if (!object.look.frame.empty()) return object.look.frame;
    return object.sprite->image;
}

}  // namespace

SDL_Color ObjectDrawer::ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

ObjectDrawer::ObjectDrawer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
    : renderer_(renderer), images_(images), texts_(texts) {}

void ObjectDrawer::Draw(const SceneObject& object, const Placement& place) {
    if (place.colour.a <= 0) return;
    const bool clipped = object.fill && SetFillClip(*object.fill, PixelSize(object, place), place);
    if (!object.fill || clipped) {
        if (object.shape) DrawShape(*object.shape, place);
        if (object.sprite) DrawPicture(object, place);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    if (object.text) DrawText(*object.text, place);
}

Vec2 ObjectDrawer::PixelSize(const SceneObject& object, const Placement& place) const {
    const Vec2 size = object.sprite ? object.sprite->size : (object.shape ? object.shape->size : Vec2{0, 0});
    return {std::fabs(size.x * place.scale.x) * place.unit, std::fabs(size.y * place.scale.y) * place.unit};
}

// Returns false when nothing of the object is left to show.
bool ObjectDrawer::SetFillClip(const ImageFill& fill, Vec2 size, const Placement& place) {
    const float amount = Clamp01(fill.amount);
    const float left = place.centre.x - size.x / 2, top = place.centre.y - size.y / 2;
    SDL_Rect clip;
    if (fill.method == ImageFill::Horizontal) {
        clip = {int(std::floor(left)), int(std::floor(top)), int(std::lround(size.x * amount)),
                int(std::ceil(size.y)) + 1};
    } else {
        const int bottom = int(std::ceil(top + size.y));
        const int height = int(std::lround(size.y * amount));
        clip = {int(std::floor(left)), bottom - height, int(std::ceil(size.x)) + 1, height};
    }
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

void ObjectDrawer::DrawShape(const Shape& shape, const Placement& place) {
    const float k = std::min(std::fabs(place.scale.x), std::fabs(place.scale.y)) * place.unit;
    ShapeRows::Look look;
    look.kind = shape.kind;
    look.centre = place.centre;
    look.half = {std::fabs(shape.size.x * place.scale.x) * place.unit / 2,
                 std::fabs(shape.size.y * place.scale.y) * place.unit / 2};
    look.radius = shape.radius * k;
    look.outlineWidth = shape.outline.a > 0 ? shape.outlineWidth * k : 0;
    look.shadowOffset = shape.shadow ? kShadowOffset : 0;
    look.fill = ToSdl(shape.fill * place.colour);
    look.outline = ToSdl({shape.outline.r, shape.outline.g, shape.outline.b, shape.outline.a * place.colour.a});
    look.shadow = ToSdl({0, 0, 0, kShadowAlpha * place.colour.a * shape.fill.a});
    look.flash = ToSdl({place.flash.r, place.flash.g, place.flash.b, place.flash.a * place.colour.a});
    if (place.angle == 0) {
        rows_.Draw(renderer_, look);
    } else {
        DrawTurnedShape(look, place);
    }
}

void ObjectDrawer::DrawTurnedShape(const ShapeRows::Look& look, const Placement& place) {
    const float radius = look.kind == Shape::Circle ? std::max(look.half.x, look.half.y) : look.radius;
    const int segments = ShapeMesh::SegmentsFor(radius);
    ShapeMesh::Contour(look.kind, look.half, look.radius, segments, outer_);
    mesh_.Clear();
    const ShapePlace at{place.centre, place.angle};
    if (look.shadowOffset > 0) mesh_.AddFill(outer_, {place.centre + Vec2{0, look.shadowOffset}, place.angle}, look.shadow);
    mesh_.AddFill(outer_, at, look.fill);
    if (look.outlineWidth > 0) {
        const Vec2 inner{look.half.x - look.outlineWidth, look.half.y - look.outlineWidth};
        ShapeMesh::Contour(look.kind, inner, std::max(look.radius - look.outlineWidth, 0.0f), segments, inner_);
        mesh_.AddRing(outer_, inner_, at, look.outline);
    }
    mesh_.AddFill(outer_, at, look.flash);
    mesh_.Draw(renderer_);
}

void ObjectDrawer::DrawPicture(const SceneObject& object, const Placement& place) {
    const std::string& file = PictureOf(object);
    if (file.empty()) return;
    const Vec2 size = object.sprite->size * place.unit;
    const Vec2 base{size.x * place.baseScale.x, size.y * place.baseScale.y};
    SDL_Texture* texture = images_.Get(file, base.x, base.y);
    if (!texture) return;
    const float w = std::fabs(size.x * place.scale.x), h = std::fabs(size.y * place.scale.y);
    const SDL_FRect dst{place.centre.x - w / 2, place.centre.y - h / 2, w, h};
    const SDL_RendererFlip flip = place.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SetTextureColour(texture, place.colour);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, place.angle, nullptr, flip);
    if (place.flash.a <= 0) return;
    if (SDL_Texture* white = images_.Silhouette(file, base.x, base.y)) {
        SetTextureColour(white, {place.flash.r, place.flash.g, place.flash.b, place.flash.a * place.colour.a});
        SDL_RenderCopyExF(renderer_, white, nullptr, &dst, place.angle, nullptr, flip);
    }
}

// Text sizes are in pixels in both spaces; a box is in the object's units.
void ObjectDrawer::DrawText(const Text& text, const Placement& place) {
    const bool boxed = text.box.x > 0;
    const int wrap = boxed ? int(std::lround(text.box.x * place.unit)) : 0;
    const TextCache::Rendered* rendered = texts_.Get(text, wrap);
    if (!rendered) return;
    const float sx = std::fabs(place.scale.x), sy = std::fabs(place.scale.y);
    const float w = float(rendered->width) * sx, h = float(rendered->height) * sy;
    const float boxWidth = boxed ? float(wrap) * sx : 0;
    float left = place.centre.x - w / 2;
    if (text.align == Align::Left) left = place.centre.x - boxWidth / 2;
    if (text.align == Align::Right) left = place.centre.x + boxWidth / 2 - w;
    const SDL_FRect dst{left, place.centre.y - h / 2, w, h};

    Color colour = text.color * place.colour;
    if (rendered->outline) {
        const float o = float(rendered->outlinePixels);
        const SDL_FRect back{dst.x - o * sx, dst.y - o * sy, dst.w + 2 * o * sx, dst.h + 2 * o * sy};
        Color dark = kTextOutline;
        dark.a = colour.a;
        SetTextureColour(rendered->outline, dark);
        SDL_RenderCopyExF(renderer_, rendered->outline, nullptr, &back, place.angle, nullptr, SDL_FLIP_NONE);
    }
    SetTextureColour(rendered->fill, colour);
    SDL_RenderCopyExF(renderer_, rendered->fill, nullptr, &dst, place.angle, nullptr, SDL_FLIP_NONE);
}

}  // namespace krugl
