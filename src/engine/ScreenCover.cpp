/*
 * Finds the object that hides the drawing beneath it and tells which shown objects lie there.
 * CoversScreen judges one object, with the cheap tests first; CoverView runs it over the list
 * once, at construction, and keeps the index of the topmost cover, or the list's size for none.
 * The view refers to the caller's list, which must outlive it and keep its order.
 */
#include "engine/ScreenCover.h"

#include <cmath>

#include "engine/DrawnColour.h"
#include "engine/Screen.h"

namespace krugl {

bool CoversScreen(const SceneObject& object) {
    if (object.space != Space::Screen || !object.shape || object.fill || object.transform.rotation != 0) return false;
    const Shape& shape = *object.shape;
    if (shape.kind != Shape::RoundedRect || shape.fill.a < 1) return false;
    if (shape.outlineWidth > 0 && shape.outline.a > 0 && shape.outline.a < 1) return false;
    // Most panels are in closed windows: the walk up to the root is far
    // cheaper than placing the object.
    if (object.Destroyed() || !object.ActiveInHierarchy()) return false;
    const Vec2 scale = object.WorldScale();
    const Vec2 centre = object.WorldPosition() + object.look.offset;
    const float halfWidth = std::fabs(shape.size.x * scale.x * object.look.scale.x) / 2;
    const float halfHeight = std::fabs(shape.size.y * scale.y * object.look.scale.y) / 2;
    // The straight edges must reach past the screen by the corner: with radius 16 at scale 1, a
    // centred shape must be 572 wide to cover 540.
    const float corner = shape.radius * std::fmin(std::fabs(scale.x * object.look.scale.x),
                                                  std::fabs(scale.y * object.look.scale.y));
    const bool spans = centre.x - halfWidth + corner <= 0 && centre.x + halfWidth - corner >= kScreenWidth &&
                       centre.y - halfHeight + corner <= 0 && centre.y + halfHeight - corner >= kScreenHeight;
    return spans && DrawnColour(object).a >= 1;
}

CoverView::CoverView(const std::vector<const SceneObject*>& shown)
    : shown_(shown), none_(shown.size()), cover_(shown.size()) {
    // On equal z the later object wins, matching the tie rule in Hidden.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (CoversScreen(*shown_[i]) && (cover_ == none_ || shown_[i]->z >= shown_[cover_]->z)) cover_ = i;
}

bool CoverView::Hidden(std::size_t i) const {
    if (!Covered()) return false;
    const SceneObject& o = *shown_[i];
    return o.space == Space::World || o.z < shown_[cover_]->z || (o.z == shown_[cover_]->z && i < cover_);
}

}  // namespace krugl
