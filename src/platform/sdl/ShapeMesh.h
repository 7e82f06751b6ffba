#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace krugl {

// Where a shape sits on the screen: its centre in pixels and its turn,
// in SDL's degrees (clockwise on screen).
struct ShapePlace {
    Vec2 centre;
    float angle = 0;
};

// The triangles of the game's rounded panels and discs, gathered for one
// SDL_RenderGeometry call. Parts are drawn in the order they are added.
class ShapeMesh {
public:
    // An outline of `kind` with half extents `half` and corner `radius` (in
    // pixels), centred at the origin. Shapes of the same kind and `segments`
    // have matching points, so two of them make a ring.
    static void Contour(Shape::Kind kind, Vec2 half, float radius, int segments, std::vector<Vec2>& out);
    // Corner segments that keep a curve of this radius smooth.
    static int SegmentsFor(float radiusPixels);

    void Clear();
    void AddFill(const std::vector<Vec2>& contour, ShapePlace place, SDL_Color colour);
    void AddRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, ShapePlace place,
                 SDL_Color colour);
    void Draw(SDL_Renderer* renderer) const;

private:
    int AddVertex(Vec2 local, ShapePlace place, SDL_Color colour);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace krugl
