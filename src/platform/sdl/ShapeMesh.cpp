/*
 * Turns rounded rectangles and ellipses into triangles that go to SDL in one call. Contour writes
 * an outline around the origin, AddFill or AddRing places it on the screen and appends its
 * vertices and indices, and Draw sends what has gathered since Clear. Indices count from the start
 * of the shared vertex list, so parts can be appended without renumbering.
 */
#include "platform/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

int ShapeMesh::SegmentsFor(float radiusPixels) {
    // About one segment per three pixels of radius: 20 gives 7, and above 45 the result stays at
    // 16.
    return std::clamp(int(std::ceil(radiusPixels / 3.0f)), 2, 16);
}

void ShapeMesh::Contour(Shape::Kind kind, Vec2 half, float radius, int segments, std::vector<Vec2>& out) {
    out.clear();
    half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
    if (kind == Shape::Circle) {
        const int count = 4 * segments;
        for (int i = 0; i < count; ++i) {
            const float a = 2 * kPi * float(i) / float(count);
            out.push_back({half.x * std::cos(a), half.y * std::sin(a)});
        }
        return;
    }
    // A radius over the smaller half extent is cut to it, or the corner centres would cross over.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // Corner centres, clockwise on screen from the bottom right.
    const Vec2 corners[4] = {{half.x - r, half.y - r}, {-half.x + r, half.y - r},
                             {-half.x + r, -half.y + r}, {half.x - r, -half.y + r}};
    for (int c = 0; c < 4; ++c) {
        // Both ends of the quarter turn are written, so a corner gives segments + 1 points, even
        // at radius 0 where they coincide; AddRing relies on that equal count.
        for (int i = 0; i <= segments; ++i) {
            const float a = kPi / 2 * (float(c) + float(i) / float(segments));
            out.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    }
}

void ShapeMesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

int ShapeMesh::AddVertex(Vec2 local, ShapePlace place, SDL_Color colour) {
    const float a = place.angle * kPi / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    SDL_Vertex v;
    v.position = {place.centre.x + local.x * c - local.y * s, place.centre.y + local.x * s + local.y * c};
    v.color = colour;
    v.tex_coord = {0, 0};
    vertices_.push_back(v);
    return int(vertices_.size()) - 1;
}

void ShapeMesh::AddFill(const std::vector<Vec2>& contour, ShapePlace place, SDL_Color colour) {
    if (contour.size() < 3 || colour.a == 0) return;
    const int centre = AddVertex({0, 0}, place, colour);
    const int first = int(vertices_.size());
    for (Vec2 p : contour) AddVertex(p, place, colour);
    const int n = int(contour.size());
    // A fan around the centre, which suits these convex outlines; the modulo joins the last point
    // to the first.
    for (int i = 0; i < n; ++i) {
        indices_.insert(indices_.end(), {centre, first + i, first + (i + 1) % n});
    }
}

void ShapeMesh::AddRing(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, ShapePlace place,
                        SDL_Color colour) {
    if (outer.size() != inner.size() || outer.size() < 3 || colour.a == 0) return;
    const int first = int(vertices_.size());
    const int n = int(outer.size());
    for (int i = 0; i < n; ++i) {
        AddVertex(outer[i], place, colour);
        AddVertex(inner[i], place, colour);
    }
    for (int i = 0; i < n; ++i) {
        // Outer and inner points alternate: with first 0 and 8 points, the last quad joins
        // vertices 14 and 15 to 0 and 1.
        const int o0 = first + 2 * i, i0 = o0 + 1;
        const int o1 = first + 2 * ((i + 1) % n), i1 = o1 + 1;
        indices_.insert(indices_.end(), {o0, o1, i0, i0, o1, i1});
    }
}

void ShapeMesh::Draw(SDL_Renderer* renderer) const {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

}  // namespace krugl
