/*
 * Builds two controllers that animate scale alone, a button squash and a breathing cycle. Each is
 * made on the first call and then shared as read-only data by all callers.
 */
#include "ui/Animations.h"

namespace krugl {
namespace {

Tween ScaleTween(float start, float duration, Vec2 from, Vec2 to, Ease ease) {
    Tween t;
    t.kind = Tween::Scale;
    t.start = start;
    t.duration = duration;
    t.from = from;
    t.to = to;
    t.ease = ease;
    return t;
}

std::shared_ptr<const AnimatorController> Make(AnimatorController c) {
    return std::make_shared<const AnimatorController>(std::move(c));
}

}  // namespace

std::shared_ptr<const AnimatorController> ButtonAnimations() {
    // The tweens run end to end, 0.05 + 0.11 filling the 0.16 of the state, and the second starts
    // at the scale where the first stops.
    static const auto controller = Make({
        "Idle",
        {{"Idle", 0.1f, true, {}, ""},
         {"Pressed", 0.16f, false,
          {ScaleTween(0, 0.05f, {1, 1}, {0.9f, 0.9f}, Ease::OutQuad),
           ScaleTween(0.05f, 0.11f, {0.9f, 0.9f}, {1, 1}, Ease::OutBack)},
          "Idle"}},
        {},
    });
    return controller;
}

std::shared_ptr<const AnimatorController> IdleAnimations() {
    // The cycle ends at the scale it began with, so repeating it shows no jump.
    static const auto controller = Make({
        "Idle",
        {{"Idle", 2.4f, true,
          {ScaleTween(0, 1.2f, {1, 1}, {1.02f, 1.045f}, Ease::InOutQuad),
           ScaleTween(1.2f, 1.2f, {1.02f, 1.045f}, {1, 1}, Ease::InOutQuad)},
          ""}},
        {},
    });
    return controller;
}

}  // namespace krugl
