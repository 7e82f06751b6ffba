/*
 * Plays a controller's states on a scene object: parameters choose transitions, time runs through
 * the current state, and its tweens give the object's look. `SetController` resolves names to
 * pointers and parameter slots once, and `Enter` prepares the lists for the state entered, so that
 * `Update` searches little. An update follows a transition, advances the time, wraps or moves on,
 * then writes the look. `resting_` and `QuietFor` tell when updates would change nothing; entering
 * a state or changing a parameter ends the rest.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/Time.h"

namespace krugl {

// The curves run from 0 to 1, but OutBack goes past 1 on its way: at 0.5 it gives about 1.09.
// Users of the result must bear values outside the range.
float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// With duplicate names the first wins. The pointer leads into `states`, so it lasts only as long
// as the controller.
const AnimState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::Wake() {
    if (!resting_) return;
    resting_ = false;
    // Counts passages from rest to activity, not calls: waking an animator that is already awake
    // adds nothing.
    ++wakes_;
}

// All that points into the old controller is dropped before anything new is resolved. Parameters
// stay, so values set before a controller is given, or under the former one, apply to the new
// transitions.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    Wake();
    controller_ = std::move(controller);
    current_ = nullptr;
    state_.clear();
    time_ = 0;
    transitions_.clear();
    leaving_.clear();
    if (!controller_ || controller_->states.empty()) return;
    for (const AnimTransition& t : controller_->transitions) {
        const AnimState* to = controller_->FindState(t.to);
        // A null `from` stands for any state; the check below keeps it apart from a name that was
        // not found.
        const AnimState* from = t.from == "*" ? nullptr : controller_->FindState(t.from);
        // A transition from a state the controller lacks can never apply.
        if (to != nullptr && (from != nullptr || t.from == "*"))
            transitions_.push_back({from, to, ParameterSlot(t.parameter), t.equals});
    }
    // A missing default state falls back to the first one listed.
    const AnimState* start = controller_->FindState(controller_->defaultState);
    Enter(start ? start : &controller_->states.front());
}

// An unknown name leaves the current state running. Naming the current state enters it again.
void Animator::Play(const std::string& state) {
    if (!controller_) return;
    if (const AnimState* found = controller_->FindState(state)) Enter(found);
}

std::size_t Animator::FindParameter(const std::string& name) const {
    std::size_t i = 0;
    while (i < params_.size() && params_[i].first != name) ++i;
    return i;
}

// Slots are only appended, never removed or reordered, so the index kept in a transition stays
// right while the vector grows. A new parameter starts at 0.
std::size_t Animator::ParameterSlot(const std::string& name) {
    const std::size_t slot = FindParameter(name);
    if (slot == params_.size()) params_.emplace_back(name, 0);
    return slot;
}

int& Animator::Parameter(const std::string& name) { return params_[ParameterSlot(name)].second; }

void Animator::SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }

void Animator::SetInt(const std::string& name, int value) {
    int& parameter = Parameter(name);
    // Setting the same value again does not wake a resting animator, so callers may repeat it
    // every frame.
    if (parameter == value) return;
    parameter = value;
    Wake();
}
bool Animator::GetBool(const std::string& name) const { return GetInt(name) != 0; }

int Animator::GetInt(const std::string& name) const {
    const std::size_t slot = FindParameter(name);
    return slot < params_.size() ? params_[slot].second : 0;
}

// `time` can lie past the start when the previous state ended partway through an update.
void Animator::Enter(const AnimState* state, float time) {
    Wake();
    current_ = state;
    state_ = state->name;
    time_ = time;
    leaving_.clear();
    // Transitions into the state itself are left out. Otherwise one from any state would enter it
    // again on each update while its parameter still matched, and the state would never advance.
    for (const Resolved& r : transitions_)
        if (r.to != current_ && (r.from == nullptr || r.from == current_)) leaving_.push_back(&r);
    const std::vector<Tween>& tweens = state->tweens;
    tweenOrder_.clear();
    for (std::size_t i = 0; i < tweens.size(); ++i) tweenOrder_.push_back(std::uint32_t(i));
    // Indices are sorted because the controller is shared and const. The stable sort keeps tweens
    // of equal kind and start in listed order, on which `Governing` relies.
    std::stable_sort(tweenOrder_.begin(), tweenOrder_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return tweens[a].kind != tweens[b].kind ? tweens[a].kind < tweens[b].kind : tweens[a].start < tweens[b].start;
    });
}

void Animator::Update(float dt, SceneObject& object) {
    if (!enabled || current_ == nullptr) return;
    // Comes before the time is advanced, so the step counts towards the state just entered.
    FollowTransition();
    time_ += dt;
    FinishOrWrap();
    ApplyLook(object);
    // The end of a state that goes on to none holds: FinishOrWrap keeps the
    // time at the length.
    resting_ = !current_->loop && time_ >= current_->length && TransitionTarget() == nullptr &&
               (current_->next.empty() || controller_->FindState(current_->next) == nullptr);
}

// `leaving_` keeps the controller's order, so the first matching transition wins.
const AnimState* Animator::TransitionTarget() const {
    for (const Resolved* r : leaving_)
        if (params_[r->parameter].second == r->equals) return r->to;
    return nullptr;
}

void Animator::FollowTransition() {
    if (const AnimState* to = TransitionTarget()) Enter(to);
}

namespace {

// A tween that holds one look through its whole state.
bool Still(const Tween& t) {
    return t.start <= 0 && (t.duration <= 0 || (t.from == t.to && t.fromValue == t.toValue && t.frames.size() <= 1));
}

}  // namespace

// Gives the seconds for which updates can be left out. With `lookSeen` false the tweens do not
// matter, only a transition or the end of a state with a successor.
double Animator::QuietFor(bool lookSeen) const {
    if (!enabled || current_ == nullptr) return kQuietForever;
    if (TransitionTarget() != nullptr) return 0;
    if (current_->loop) {
        const bool still = std::all_of(current_->tweens.begin(), current_->tweens.end(), Still);
        // A looping state has no end to wait for: either its tweens all hold still or it may
        // change at once.
        return still || !lookSeen ? kQuietForever : 0;
    }
    // A state that goes on to another changes when it ends; one that holds
    // its end stays as it is once its last tween is over.
    double quiet = current_->next.empty() ? kQuietForever : double(current_->length) - time_;
    if (!lookSeen) return std::max(quiet, 0.0);
    // A finished tween changes nothing more, a running one allows no wait, and a later one limits
    // it. At time 1 in a state of length 5 with a successor, a tween starting at 3 cuts the wait
    // from 4 to 2.
    for (const Tween& t : current_->tweens) {
        if (t.start + t.duration <= time_) continue;
        if (t.start <= time_) return 0;
        quiet = std::min(quiet, double(t.start) - time_);
    }
    return std::max(quiet, 0.0);
}

void Animator::FinishOrWrap() {
    // Bounded: a ring of states without length would never end.
    for (std::size_t hops = 0; hops <= controller_->states.size(); ++hops) {
        float length = current_->length;
        if (current_->loop) {
            // Keeps the excess: length 2 at time 2.3 goes on from 0.3, so the loop does not drift.
            if (length > 0 && time_ >= length) time_ = std::fmod(time_, length);
            return;
        }
        if (time_ < length) return;
        const AnimState* next = current_->next.empty() ? nullptr : controller_->FindState(current_->next);
        if (next == nullptr) {
            time_ = length;
            return;
        }
        // The excess passes to the next state: length 1 at time 1.25 enters it at 0.25. The loop
        // then checks that state too, since a long step can outlast several.
        Enter(next, time_ - length);
    }
}

namespace {

// Sizes an array indexed by kind, so `Frames` must stay the highest kind.
constexpr int kTweenKinds = Tween::Frames + 1;

// For each kind, the index of the tween that governs at `time`, or -1: the
// last started one (of those started together, the last listed), else the
// one that starts first (the first listed). `order` lists the tweens by
// kind, start and place, as Enter sorted them.
std::array<int, kTweenKinds> Governing(const std::vector<Tween>& tweens, const std::vector<std::uint32_t>& order,
                                       float time) {
    std::array<int, kTweenKinds> governing;
    governing.fill(-1);
    for (const std::uint32_t at : order) {
        const int i = int(at);
        int& g = governing[tweens[i].kind];
        // With starts 0, 2 and 5 at time 3, the first is taken, then replaced by the second; the
        // third has not begun.
        if (g < 0 || tweens[i].start <= time) g = i;
    }
    return governing;
}

// Without a duration the tween jumps from start to end value, and the division is avoided. Before
// its start a tween gives 0, so its starting value already shows.
float Progress(const Tween& t, float time) {
    if (t.duration <= 0) return time >= t.start ? 1.0f : 0.0f;
    return ApplyEase(t.ease, Clamp01((time - t.start) / t.duration));
}

}  // namespace

void Animator::ApplyLook(SceneObject& object) const {
    const std::vector<Tween>& tweens = current_->tweens;
    AnimatedLook& look = object.look;
    // Most objects rest in a state without tweens: their look is the plain
    // one, and it usually is already.
    if (tweens.empty() && look.frame.empty() && look.offset == Vec2{0, 0} && look.scale == Vec2{1, 1} &&
        look.alpha == 1 && look.flash.a == 0)
        return;
    const AnimatedLook plain;
    // Each part of the look is written from its governing tween or the plain value, so nothing
    // lingers from the previous state.
    const std::array<int, kTweenKinds> governing = Governing(tweens, tweenOrder_, time_);
    const int move = governing[Tween::Move], scale = governing[Tween::Scale], fade = governing[Tween::Fade];
    look.offset = move < 0 ? plain.offset : Lerp(tweens[move].from, tweens[move].to, Progress(tweens[move], time_));
    look.scale = scale < 0 ? plain.scale : Lerp(tweens[scale].from, tweens[scale].to, Progress(tweens[scale], time_));
    look.alpha = fade < 0 ? plain.alpha
                          : Lerp(tweens[fade].fromValue, tweens[fade].toValue, Progress(tweens[fade], time_));
    look.flash = plain.flash;
    if (int i = governing[Tween::Flash]; i >= 0) {
        const Tween& t = tweens[i];
        look.flash = {t.color.r, t.color.g, t.color.b, Lerp(t.fromValue, t.toValue, Progress(t, time_))};
    }
    // The frame's name is copied only when it changes.
    const std::string* frame = &plain.frame;
    if (int i = governing[Tween::Frames]; i >= 0 && !tweens[i].frames.empty()) {
        const Tween& t = tweens[i];
        int count = static_cast<int>(t.frames.size());
        // With 4 frames, progress 0.6 gives 2.4 and so frame 2. Progress 1 gives 4, one past the
        // last, and an overshooting ease can go further, hence the limits below.
        int index = static_cast<int>(Progress(t, time_) * count);
        frame = &t.frames[index < 0 ? 0 : (index >= count ? count - 1 : index)];
    }
    if (look.frame != *frame) look.frame = *frame;
}

}  // namespace krugl
