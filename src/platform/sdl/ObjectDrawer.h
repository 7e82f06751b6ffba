#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/ShapeMesh.h"
#include "platform/sdl/ShapeRows.h"
#include "platform/sdl/SurfaceFill.h"
#include "platform/sdl/TextCache.h"

namespace krugl {

// How one object lands on the screen this frame.
struct Placement {
    Vec2 centre;        // pixels
    float unit = 1;     // pixels per unit of the object's space
    Vec2 scale{1, 1};   // the parents' and own scale, times the animated look
    Vec2 baseScale{1, 1};  // the same without the animated look (picks picture sizes)
    float angle = 0;    // SDL degrees, clockwise on screen
    bool flipX = false;
    Color colour;       // tint x button colour; alpha with look and fade
    Color flash{1, 1, 1, 0};
};

// Draws one scene object: its shape (shadow, fill, outline), its picture,
// then its text, clipped to its image fill.
class ObjectDrawer {
public:
    // `direct` fills shapes straight into the software frame; null otherwise.
    ObjectDrawer(SDL_Renderer* renderer, ImageCache& images, TextCache& texts, SurfaceFill* direct);

    void Draw(const SceneObject& object, const Placement& place);
    // The frame's pixels the object's drawing can touch at most, with a
    // margin for the snapping to whole pixels; w 0 when none.
    SDL_Rect Bounds(const SceneObject& object, const Placement& place);
    // Whether the last Draw went only by ways that lay down each pixel as
    // they would without a clip, so that a clip cuts the picture and
    // changes nothing inside it. Scaled and turned copies resample from
    // the clip's edge and are not.
    bool LastDrawExact() const { return exact_; }

    static SDL_Color ToSdl(Color c);

    // The clip every object's own clipping (image fills) keeps within;
    // null for the whole frame.
    void SetBaseClip(const SDL_Rect* clip);

private:
    void DrawShape(const Shape& shape, const Placement& place);
    void DrawTurnedShape(const ShapeRows::Look& look, const Placement& place);
    void DrawPicture(const SceneObject& object, const Placement& place);
    static Vec2 RasterSize(Vec2 base, Vec2 drawn);
    void Copy(SDL_Texture* texture, const SDL_FRect& dst, float angle, SDL_RendererFlip flip);
    bool CopyDirect(SDL_Texture* texture, int left, int top, SDL_RendererFlip flip);
    void DrawText(const Text& text, const Placement& place);
    struct TextRects {
        SDL_FRect fill, outline;
    };
    static TextRects PlaceText(const Text& text, const Placement& place, const TextCache::Rendered& rendered, int wrap);
    static int WrapPixels(const Text& text, const Placement& place);
    // The object's size in pixels, for its fill clip.
    Vec2 PixelSize(const SceneObject& object, const Placement& place) const;
    bool SetFillClip(const ImageFill& fill, Vec2 size, const Placement& place);

    SDL_Renderer* renderer_;
    ImageCache& images_;
    TextCache& texts_;
    ShapeRows rows_;
    SurfaceFill* direct_;
    std::optional<SDL_Rect> baseClip_;
    ShapeMesh mesh_;
    std::vector<Vec2> outer_, inner_;
    bool exact_ = true;
};

}  // namespace krugl
