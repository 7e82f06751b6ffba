/*
 * Builds the tween timelines and state tables that animate buttons, the battle figures and their
 * effects, windows and hints. Figure motions are written as a few timed poses, which Through turns
 * into paired Move and Scale tweens; With adds flashes or fades on top. The resulting states, with
 * any transitions between them, go through Make into an immutable controller. Each public
 * controller function keeps its controller in a local static, so it is built on the first call and
 * shared by later ones. Times are seconds from the start of a state, and a state's length has to
 * agree with its tweens by hand.
 */
#include "ui/scenery/Animations.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace krugl {
namespace {

// Sets only what the tween kinds share. The callers fill in the values their kind needs: from and
// to for Move and Scale, fromValue and toValue for Fade and Flash.
Tween MakeTween(Tween::Kind kind, float start, float duration, Ease ease) {
    Tween t;
    t.kind = kind;
    t.start = start;
    t.duration = duration;
    t.ease = ease;
    return t;
}

// The two values are the strength of the colour at the start and at the end, so 0.8 to 0 is a
// flash that begins strong and dies away.
Tween FlashTween(float start, float duration, Color color, float from, float to, Ease ease = Ease::OutQuad) {
    Tween t = MakeTween(Tween::Flash, start, duration, ease);
    t.color = color;
    t.fromValue = from;
    t.toValue = to;
    return t;
}

// A figure's pose at a moment of a state: moved by `lift`, squashed by
// `scale` about its feet; `ease` shapes the way into this pose.
struct Pose {
    // Seconds into the state. Poses must be listed in rising order, because Through takes the
    // difference of neighbouring times as a tween's duration.
    float time = 0;
    Vec2 lift{0, 0};
    Vec2 scale{1, 1};
    // Through never reads this on the first pose of a list, since no tween leads into it.
    Ease ease = Ease::OutQuad;
};

// Move and Scale tweens from pose to pose. Pictures scale about their
// centre, so a figure `height` tall is moved by the half height it gains
// or loses: its feet stay where the lift puts them.
std::vector<Tween> Through(std::initializer_list<Pose> poses, float height = 0) {
    // With a height of 2.2 and a vertical scale of 1.045 the picture grows by 0.099, so its centre
    // rises by 0.0495 and the lower edge stays put. A height of 0 drops the correction, and the
    // picture then scales about its centre.
    auto offset = [height](const Pose& p) { return p.lift + Vec2{0, height * (p.scale.y - 1) / 2}; };
    std::vector<Tween> tweens;
    const Pose* previous = nullptr;
    for (const Pose& pose : poses) {
        // The first pose only marks the starting point. Each later one adds a Move and a Scale
        // over the same span, so three poses give four tweens, and a single pose or an empty list
        // gives none.
        if (previous) {
            const float duration = pose.time - previous->time;
            tweens.push_back(MoveTween(previous->time, duration, offset(*previous), offset(pose), pose.ease));
            tweens.push_back(ScaleTween(previous->time, duration, previous->scale, pose.scale, pose.ease));
        }
        // Points into the caller's list, whose elements last for the whole call, so no pose needs
        // copying.
        previous = &pose;
    }
    return tweens;
}

// Takes the tweens by value and appends to that copy, so a list passed in by name stays as it was.
// The added tweens carry their own start times and may overlap those already there.
std::vector<Tween> With(std::vector<Tween> tweens, std::initializer_list<Tween> more) {
    tweens.insert(tweens.end(), more);
    return tweens;
}

// Moves the controller into shared, read-only storage: objects that hold it can't change it for
// one another.
std::shared_ptr<const AnimatorController> Make(AnimatorController c) {
    return std::make_shared<const AnimatorController>(std::move(c));
}

constexpr Color kHurtRed{1.0f, 0.25f, 0.2f, 1};
constexpr Color kHitWhite{1, 1, 1, 1};

// The player's states. Both he and she move alike; the picture differs.
const char* const kIdleStates[] = {"Idle", "Player_idle_he", "Player_idle_she"};
// The states from which "Slayed" can strike, hits and hurts included, so a blow under way doesn't
// delay the fall. The two slayed states are left out, as they are where that transition leads. A
// new living state needs an entry here too.
const char* const kAliveStates[] = {
    "Idle", "Player_idle_he", "Player_idle_she", "Walk", "Run", "Player_hits_he", "Player_hits_she",
    "Player_takes_damage_he", "Player_takes_damage_she",
};
// Named once because PlayerStates defines these states and PlayerTransitions refers to them; the
// strings must agree.
constexpr const char* kSlayedHe = "Player_slayed_he";
constexpr const char* kSlayedShe = "Player_slayed_she";

// In each list the last pose falls on the state's length, and looping lists end on the pose they
// began with, so the cycle closes without a jump. When changing a duration, change the poses, the
// extra tweens and the table below together.
std::vector<AnimState> PlayerStates() {
    constexpr float h = kPlayerFigureHeight;
    const std::vector<Tween> breath =
        Through({{0}, {1.2f, {}, {1.02f, 1.045f}, Ease::InOutQuad}, {2.4f, {}, {1, 1}, Ease::InOutQuad}}, h);
    // A lunge to the right, where the monster stands, and back to rest: the final pose gives only
    // its time, so lift and scale return to their defaults.
    const std::vector<Tween> hits = Through({{0}, {0.1f, {0.45f, 0.05f}, {1.06f, 0.96f}}, {0.3f}}, h);
    // Knocked to the left, away from the monster, while a red tint fades from 0.8 to nothing over
    // the same 0.35 seconds.
    const std::vector<Tween> hurt = With(Through({{0}, {0.1f, {-0.3f, 0}, {0.94f, 1.04f}}, {0.35f}}, h),
                                         {FlashTween(0, 0.35f, kHurtRed, 0.8f, 0)});
    // Startled, then flattened on the ground and faded.
    const std::vector<Tween> slayed =
        With(Through({{0},
                      {0.15f, {-0.1f, 0.18f}, {0.95f, 1.06f}},
                      {0.55f, {-0.25f, 0}, {1.2f, 0.55f}, Ease::InQuad},
                      {0.7f, {-0.25f, 0}, {1.15f, 0.6f}}},
                     h),
             {FadeTween(0.15f, 0.55f, 1, 0.35f)});
    // Two steps a cycle: squashed on landing, stretched at the top.
    const Vec2 walkLand{1.04f, 0.96f}, walkTop{0.98f, 1.03f};
    // The run squashes and stretches more than the walk, and lifts higher: 0.2 against 0.12.
    const Vec2 runLand{1.07f, 0.92f}, runTop{0.96f, 1.05f};
    // Landings at 0, 0.25 and 0.5 seconds, with tops halfway between them. The last landing is
    // also the first of the next cycle.
    const std::vector<Tween> walk = Through({{0, {}, walkLand},
                                             {0.125f, {0, 0.12f}, walkTop},
                                             {0.25f, {}, walkLand, Ease::InQuad},
                                             {0.375f, {0, 0.12f}, walkTop},
                                             {0.5f, {}, walkLand, Ease::InQuad}},
                                            h);
    const std::vector<Tween> run = Through({{0, {}, runLand},
                                            {0.08f, {0, 0.2f}, runTop},
                                            {0.16f, {}, runLand, Ease::InQuad},
                                            {0.24f, {0, 0.2f}, runTop},
                                            {0.32f, {}, runLand, Ease::InQuad}},
                                           h);
    // The last string names the state that follows. Hits and hurts go to the plain "Idle",
    // whichever figure played them; the slayed states name none and hold until a transition leaves
    // them.
    return {
        {"Idle", 2.4f, true, breath, ""},
        {"Player_idle_he", 2.4f, true, breath, ""},
        {"Player_idle_she", 2.4f, true, breath, ""},
        {"Walk", 0.5f, true, walk, ""},
        {"Run", 0.32f, true, run, ""},
        {"Player_hits_he", 0.3f, false, hits, "Idle"},
        {"Player_hits_she", 0.3f, false, hits, "Idle"},
        {"Player_takes_damage_he", 0.35f, false, hurt, "Idle"},
        {"Player_takes_damage_she", 0.35f, false, hurt, "Idle"},
        {kSlayedHe, 0.7f, false, slayed, ""},
        {kSlayedShe, 0.7f, false, slayed, ""},
    };
}

// "Speed" is read only while standing, walking or running, so a hit or a
// hurt plays out and its "Idle" then follows "Speed" again. "Slayed"
// enters the she state, which passes to the he state when "Who" is 1.
std::vector<AnimTransition> PlayerTransitions() {
    std::vector<AnimTransition> transitions;
    // Nine transitions, one for each living state.
    for (const char* state : kAliveStates) transitions.push_back({state, kSlayedShe, "Slayed", 1});
    transitions.push_back({kSlayedHe, "Idle", "Slayed", 0});
    transitions.push_back({kSlayedShe, "Idle", "Slayed", 0});
    // Needed because "Slayed" alone can't tell the two figures apart. No transition leads back
    // from the he state to the she state, so a later change of "Who" to 0 has no effect during a
    // fall.
    transitions.push_back({kSlayedShe, kSlayedHe, "Who", 1});
    // All three idle states react to "Speed", so walking can start from any of them. Stopping
    // always leads to the plain "Idle", whichever idle came before.
    for (const char* state : kIdleStates) {
        transitions.push_back({state, "Walk", "Speed", 1});
        transitions.push_back({state, "Run", "Speed", 2});
    }
    transitions.push_back({"Walk", "Run", "Speed", 2});
    transitions.push_back({"Walk", "Idle", "Speed", 0});
    transitions.push_back({"Run", "Walk", "Speed", 1});
    transitions.push_back({"Run", "Idle", "Speed", 0});
    return transitions;
}

// The mob needs no transitions: its two actions name "Idle" as their follower and so return by
// themselves.
std::vector<AnimState> MobStates() {
    constexpr float h = kMobFigureHeight;
    const std::vector<Tween> wobble = Through({{0},
                                               {0.4f, {}, {1.05f, 0.95f}, Ease::InOutQuad},
                                               {0.8f, {}, {1, 1}, Ease::InOutQuad},
                                               {1.2f, {}, {0.97f, 1.04f}, Ease::InOutQuad},
                                               {1.6f, {}, {1, 1}, Ease::InOutQuad}},
                                              h);
    // Mirrors the player's lunge, with a negative shift because the player stands to the left.
    const std::vector<Tween> hits = Through({{0}, {0.1f, {-0.45f, 0.05f}, {1.06f, 0.95f}}, {0.3f}}, h);
    // A shake that dies out: the sideways shifts change sign each time and shrink from 0.14
    // through 0.12 and 0.08 to 0.04 before coming to rest, as the white flash runs out.
    const std::vector<Tween> hurt = With(Through({{0},
                                                  {0.05f, {0.14f, 0}, {0.93f, 1.05f}},
                                                  {0.1f, {-0.12f, 0}, {1.04f, 0.97f}},
                                                  {0.16f, {0.08f, 0}, {0.98f, 1.02f}},
                                                  {0.22f, {-0.04f, 0}},
                                                  {0.3f}},
                                                 h),
                                         {FlashTween(0, 0.3f, kHitWhite, 0.85f, 0)});
    return {
        {"Idle", 1.6f, true, wobble, ""},
        {"Mob_hits", 0.3f, false, hits, "Idle"},
        {"Mob_takes_damage", 0.3f, false, hurt, "Idle"},
    };
}

}  // namespace

// Through uses this for each step between poses, passing offsets that already include the
// correction for the feet.
Tween MoveTween(float start, float duration, Vec2 from, Vec2 to, Ease ease) {
    Tween t = MakeTween(Tween::Move, start, duration, ease);
    t.from = from;
    t.to = to;
    return t;
}

Tween ScaleTween(float start, float duration, Vec2 from, Vec2 to, Ease ease) {
    Tween t = MakeTween(Tween::Scale, start, duration, ease);
    t.from = from;
    t.to = to;
    return t;
}

Tween FadeTween(float start, float duration, float from, float to, Ease ease) {
    Tween t = MakeTween(Tween::Fade, start, duration, ease);
    t.fromValue = from;
    t.toValue = to;
    return t;
}

// The press shrinks for 0.05 seconds and recovers for 0.11, which fills the state's 0.16 exactly
// before "Idle" follows.
std::shared_ptr<const AnimatorController> ButtonAnimations() {
    static const auto controller = Make({
        "Idle",
        {{"Idle", 0.1f, false, {}, ""},
         {"Pressed", 0.16f, false,
          {ScaleTween(0, 0.05f, {1, 1}, {0.9f, 0.9f}, Ease::OutQuad),
           ScaleTween(0.05f, 0.11f, {0.9f, 0.9f}, {1, 1}, Ease::OutBack)},
          "Idle"}},
        {},
    });
    return controller;
}

// The states and transitions refer to each other by name, so renaming a state means changing both
// builders and the lists of state names above.
std::shared_ptr<const AnimatorController> PlayerAnimations() {
    static const auto controller = Make({"Idle", PlayerStates(), PlayerTransitions()});
    return controller;
}

std::shared_ptr<const AnimatorController> MobAnimations() {
    static const auto controller = Make({"Idle", MobStates(), {}});
    return controller;
}

// Stretched along the flight and back.
std::shared_ptr<const AnimatorController> ProjectileAnimations() {
    static const auto controller = Make({
        "Fly",
        {{"Fly", 0.36f, true,
          Through({{0}, {0.18f, {}, {1.12f, 0.9f}, Ease::InOutQuad}, {0.36f, {}, {1, 1}, Ease::InOutQuad}}), ""}},
        {},
    });
    return controller;
}

// Plays as soon as an effect appears; it then stays invisible.
std::shared_ptr<const AnimatorController> EffectAnimations() {
    // The growth takes the whole half second, while the fade waits 0.15 seconds, so the burst is
    // seen at full strength first. Both end at 0.5.
    static const auto controller = Make({
        "Burst",
        {{"Burst", 0.5f, false,
          {ScaleTween(0, 0.5f, {0.6f, 0.6f}, {1.3f, 1.3f}, Ease::OutQuad), FadeTween(0.15f, 0.35f, 1, 0)}, ""}},
        {},
    });
    return controller;
}

// The flash rises and falls within the first 0.6 seconds, while the ball grows; the shrinking half
// of the cycle has no tint.
std::shared_ptr<const AnimatorController> CrooglBallAnimations() {
    static const auto controller = Make({
        "Twinkle",
        {{"Twinkle", 1.2f, true,
          With(Through({{0}, {0.6f, {}, {1.1f, 1.1f}, Ease::InOutQuad}, {1.2f, {}, {1, 1}, Ease::InOutQuad}}),
               {FlashTween(0, 0.3f, kHitWhite, 0, 0.45f), FlashTween(0.3f, 0.3f, kHitWhite, 0.45f, 0)}),
          ""}},
        {},
    });
    return controller;
}

// The glow and the size rise and fall together, both turning at 1.2 seconds with the same easing,
// so the tint peaks at 0.25 when the portal is largest.
std::shared_ptr<const AnimatorController> PortalAnimations() {
    constexpr Color kGlow{0.6f, 1.0f, 0.95f, 1};
    static const auto controller = Make({
        "Pulse",
        {{"Pulse", 2.4f, true,
          With(Through({{0}, {1.2f, {}, {1.05f, 1.05f}, Ease::InOutQuad}, {2.4f, {}, {1, 1}, Ease::InOutQuad}}),
               {FlashTween(0, 1.2f, kGlow, 0, 0.25f, Ease::InOutQuad),
                FlashTween(1.2f, 1.2f, kGlow, 0.25f, 0, Ease::InOutQuad)}),
          ""}},
        {},
    });
    return controller;
}

// Scale and fade share each state's full length. "Show" hands over to "Idle", while "lor_exit"
// names no follower, so the window isn't led back to a resting state after it has faded.
std::shared_ptr<const AnimatorController> PanelAnimations() {
    static const auto controller = Make({
        "Idle",
        {{"Idle", 0.1f, false, {}, ""},
         {"Show", 0.2f, false,
          {ScaleTween(0, 0.2f, {0.85f, 0.85f}, {1, 1}, Ease::OutBack), FadeTween(0, 0.2f, 0, 1)}, "Idle"},
         {"lor_exit", 0.3f, false,
          {ScaleTween(0, 0.3f, {1, 1}, {0.8f, 0.8f}, Ease::OutQuad), FadeTween(0, 0.3f, 1, 0)}, ""}},
        {},
    });
    return controller;
}

// A hint pops in and stays until its "end" fades it out.
std::shared_ptr<const AnimatorController> HintAnimations() {
    // "Wait" starts at the scale of 1 where "Show" ends, so the hand-over is smooth. The "*" lets
    // "end" take effect from "Show" as well, without waiting for the pop to finish.
    static const auto controller = Make({
        "Show",
        {{"Show", 0.25f, false, {ScaleTween(0, 0.25f, {0.8f, 0.8f}, {1, 1}, Ease::OutBack)}, "Wait"},
         {"Wait", 1.2f, true,
          {ScaleTween(0, 0.6f, {1, 1}, {1.04f, 1.04f}, Ease::InOutQuad),
           ScaleTween(0.6f, 0.6f, {1.04f, 1.04f}, {1, 1}, Ease::InOutQuad)},
          ""},
         {"End", 0.3f, false, {FadeTween(0, 0.3f, 1, 0)}, ""}},
        {{"*", "End", "end", 1}},
    });
    return controller;
}

}  // namespace krugl
