/*
 * Shows a short-lived text that pops, rises and fades, then destroys itself. The animation and the
 * wait before the removal share kLifetime, so the object goes just as it has faded out.
 */
#include "ui/widgets/FloatingNumber.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

constexpr float kLifetime = 0.6f;
constexpr int kFloatingZ = 8;  // over the world, under the HUD

std::shared_ptr<const AnimatorController> RiseAndFade() {
    // Built on the first call and shared by all numbers after that, which is why it is const.
    static const auto controller = [] {
        Tween rise;
        rise.kind = Tween::Move;
        rise.duration = kLifetime;
        rise.from = {0, 0};
        rise.to = {12, -44};
        Tween pop;
        pop.kind = Tween::Scale;
        pop.duration = 0.12f;
        pop.ease = Ease::OutBack;
        pop.from = {0.6f, 0.6f};
        pop.to = {1, 1};
        Tween fade;
        fade.kind = Tween::Fade;
        // The text stays opaque for the first half of its life; start and duration add up to
        // kLifetime.
        fade.start = 0.3f;
        fade.duration = kLifetime - 0.3f;
        fade.fromValue = 1;
        fade.toValue = 0;
        return std::make_shared<const AnimatorController>(
            AnimatorController{"Rise", {{"Rise", kLifetime, false, {rise, pop, fade}, ""}}, {}});
    }();
    return controller;
}

}  // namespace

SceneObject& ShowFloatingNumber(Scene& scene, const Component& owner, const std::string& text, Vec2 screenPoint,
                                Color colour) {
    SceneObject& number = MakeText(scene, "FloatingNumber", text, screenPoint, {160, 44}, 34, colour, kFloatingZ);
    number.text->outline = true;
    number.AddAnimator().SetController(RiseAndFade());
    // The object is captured by reference, so nothing else may destroy it before the wait ends.
    // The returned reference is good only until then.
    scene.sequences().Start(&owner).Wait(kLifetime).Then([&scene, &number] { scene.Destroy(&number); });
    return number;
}

}  // namespace krugl
