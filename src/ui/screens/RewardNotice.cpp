/*
 * Builds a small panel with an icon and a text line for a reward, and two pulsing icons that lie
 * beside the HUD's counters. All three are created inactive, with their animators already
 * attached, and are reached later by name. The panel's text starts empty and has to be filled
 * before it says anything.
 */
#include "ui/screens/RewardNotice.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the notices: a reward may come while one is open.
constexpr int kZ = kNoticeZ + 10;
// Centre and size put the notice at x 120 to 420 and y 114 to 186.
constexpr Vec2 kNoticeAt{270, 150};
constexpr Vec2 kNoticeSize{300, 72};
// Beside the HUD's croogl and crystal counters.
constexpr Vec2 kEffectAt[kBonusEffects] = {{352, 44}, {454, 44}};
constexpr int kEffectZ = 12;  // over the HUD bar

// The controller is built on the first call and then shared as a const object, so later calls cost
// no rebuilding and no user can alter it for another.
std::shared_ptr<const AnimatorController> NoticeAnimations() {
    static const auto controller = [] {
        Tween rise;
        rise.kind = Tween::Move;
        // The move and the fade-out both start at 2.4 - 0.5 = 1.9 s and end with the state. Both
        // are reckoned from kRewardNoticeSeconds, so changing it lengthens the still part in the
        // middle and leaves the exit as it is.
        rise.start = kRewardNoticeSeconds - 0.5f;
        rise.duration = 0.5f;
        rise.ease = Ease::InQuad;
        rise.to = {0, -30};
        const AnimState reward{kRewardNoticeState, kRewardNoticeSeconds, false,
                               {ScaleTween(0, 0.3f, {0.5f, 0.5f}, {1, 1}, Ease::OutBack), FadeTween(0, 0.2f, 0, 1),
                                FadeTween(kRewardNoticeSeconds - 0.5f, 0.5f, 1, 0), rise},
                               ""};
        return std::make_shared<const AnimatorController>(AnimatorController{kRewardNoticeState, {reward}, {}});
    }();
    return controller;
}

// The counter's icon swells and shrinks while its shine lasts.
std::shared_ptr<const AnimatorController> ShineAnimations() {
    static const auto controller = [] {
        // The scale is back at 1 when the half second ends, so the size does not jump if the cycle
        // starts over.
        const AnimState shine{"Shine", 0.5f, true,
                              {ScaleTween(0, 0.25f, {1, 1}, {1.5f, 1.5f}, Ease::OutQuad),
                               ScaleTween(0.25f, 0.25f, {1.5f, 1.5f}, {1, 1}, Ease::InQuad), FadeTween(0, 0.5f, 1, 0.4f)},
                              ""};
        return std::make_shared<const AnimatorController>(AnimatorController{"Shine", {shine}, {}});
    }();
    return controller;
}

}  // namespace

void BuildRewardNotice(Scene& scene) {
    SceneObject& notice = MakePanel(scene, kRewardNotice, kNoticeAt, kNoticeSize, style::kPanel, 36, kZ);
    notice.shape->outline = style::kGold;
    notice.shape->outlineWidth = 3;
    notice.shape->shadow = true;
    notice.AddAnimator().SetController(NoticeAnimations());
    MakeIcon(scene, kRewardNoticeIcon, kCrystalIcon, {-96, 0}, 52, kZ + 1, &notice);
    // The box runs from -70 to 130, starting exactly where the 52-wide icon at -96 ends; a longer
    // reward shrinks instead of running over the icon or the rim.
    MakeText(scene, kRewardNoticeText, "", {30, 0}, {200, 56}, 32, style::kGold, kZ + 1, &notice)
        .text->shrinkToFit = true;
    notice.active = false;

    const char* icons[kBonusEffects] = {kCrooglIcon, kCrystalIcon};
    // The index pairs name, icon and place: 0 is the croogl at x 352, 1 the crystal at x 454. The
    // three arrays must keep the same order.
    for (int i = 0; i < kBonusEffects; ++i) {
        SceneObject& shine = MakeIcon(scene, BonusEffectName(i), icons[i], kEffectAt[i], 40, kEffectZ);
        shine.AddAnimator().SetController(ShineAnimations());
        shine.active = false;
    }
}

}  // namespace krugl
