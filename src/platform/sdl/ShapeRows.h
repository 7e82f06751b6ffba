#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "platform/sdl/SurfaceFill.h"

namespace krugl {

// An upright shape as one span of pixels per row, which the software
// renderer fills at memory speed. Shadow, outline and fill are cut so that
// opaque parts are not drawn over each other.
class ShapeRows {
public:
    struct Look {
        Shape::Kind kind = Shape::RoundedRect;
        Vec2 centre, half;  // pixels
        float radius = 0;
        float outlineWidth = 0;
        float shadowOffset = 0;  // 0 = no shadow
        SDL_Color fill{}, outline{}, shadow{}, flash{};
    };

    // Half the width of the shape at `dy` from its centre row; < 0 outside.
    static float HalfWidthAt(Shape::Kind kind, Vec2 half, float radius, float dy);

    // Through the renderer, or straight into the frame when `direct` is given.
    void Draw(SDL_Renderer* renderer, const Look& look, SurfaceFill* direct);

private:
    struct Span {
        int from = 0, to = 0;  // [from, to)
        bool Empty() const { return to <= from; }
    };
    static Span SpanAt(const Look& look, Vec2 half, float radius, float dy);
    static void AddRow(std::vector<SDL_FRect>& rects, int y, Span s);
    static void AddRowMinus(std::vector<SDL_FRect>& rects, int y, Span s, Span cut);
    static void Fill(SDL_Renderer* renderer, const std::vector<SDL_FRect>& rects, SDL_Color colour);
    static void Fill(SurfaceFill& direct, const std::vector<SDL_FRect>& rects, SDL_Color colour, const SDL_Rect& clip);

    std::vector<SDL_FRect> shadow_, fill_, outline_, flash_;
};

}  // namespace krugl
