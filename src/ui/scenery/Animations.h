#pragma once
#include <memory>

#include "engine/Animator.h"

namespace krugl {

// Heights, in world units, at which the battle shows its figures; the
// figures' squashes keep their feet on the ground at these heights.
constexpr float kPlayerFigureHeight = 2.2f;
constexpr float kMobFigureHeight = 2.0f;

// One tween from `start` seconds into its state: a move by an offset, a
// scale by factors, a fade of the alpha.
Tween MoveTween(float start, float duration, Vec2 from, Vec2 to, Ease ease);
Tween ScaleTween(float start, float duration, Vec2 from, Vec2 to, Ease ease);
Tween FadeTween(float start, float duration, float from, float to, Ease ease = Ease::OutQuad);

// Animator data shared by every object of a kind.
std::shared_ptr<const AnimatorController> ButtonAnimations();  // "Pressed" squash
std::shared_ptr<const AnimatorController> IdleAnimations();    // gentle breathing

// The player's figure. Int "Speed" (0 stand, 1 walk, 2 run) switches
// "Idle", "Walk" and "Run"; "Player_hits_*" and "Player_takes_damage_*"
// (he/she) play once and go back by "Speed"; bool "Slayed" holds
// "Player_slayed_*" (chosen by int "Who": 1 he, 0 she) until it is false.
std::shared_ptr<const AnimatorController> PlayerAnimations();
// "Idle" wobble, "Mob_hits" lunge, "Mob_takes_damage" flash and shake.
std::shared_ptr<const AnimatorController> MobAnimations();
std::shared_ptr<const AnimatorController> ProjectileAnimations();  // "Fly" pulse
std::shared_ptr<const AnimatorController> EffectAnimations();      // "Burst" once, then gone
std::shared_ptr<const AnimatorController> CrooglBallAnimations();  // "Twinkle"
std::shared_ptr<const AnimatorController> PortalAnimations();      // "Pulse"
// Windows: "Show" pops in, "lor_exit" shrinks away and stays hidden.
std::shared_ptr<const AnimatorController> PanelAnimations();
std::shared_ptr<const AnimatorController> HintAnimations();  // bool "end" fades it out

}  // namespace krugl
