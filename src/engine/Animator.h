#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace krugl {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutBack };

// One change over time within a state, from `start` for `duration`
// seconds (state-relative). Move and Scale are relative to the object's
// own transform; Fade sets alpha; Flash mixes a colour over the picture;
// Frames swaps the sprite's image through `frames` evenly.
// Of several tweens of one kind, the one started last governs; before the
// first one starts it holds its `from`, after a tween ends it holds `to`.
struct Tween {
    enum Kind { Move, Scale, Fade, Flash, Frames } kind = Move;
    float start = 0;
    float duration = 0.2f;
    Ease ease = Ease::OutQuad;
    Vec2 from{0, 0}, to{0, 0};  // Move offset, Scale factors
    float fromValue = 1, toValue = 1;  // Fade alpha, Flash amount
    Color color{1, 1, 1, 1};           // Flash colour
    std::vector<std::string> frames;   // Frames images
};

struct AnimState {
    std::string name;
    float length = 0.5f;
    bool loop = false;
    std::vector<Tween> tweens;
    std::string next;  // state entered when a non-looping state ends ("" = stay)
};

// A move from one state (or any, "*") to another when a parameter matches.
struct AnimTransition {
    std::string from = "*";
    std::string to;
    std::string parameter;
    int equals = 1;  // bool parameters compare as 0/1
};

// The data of an animator: its states and transitions. Shared by every
// object that uses it.
struct AnimatorController {
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    const AnimState* FindState(const std::string& name) const;
};

class Animator {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    // Enters the controller's default state (or its first one).
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void Play(const std::string& state);  // unknown names are ignored
    void SetBool(const std::string& name, bool value);
    void SetInt(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    int GetInt(const std::string& name) const;

    const std::string& CurrentState() const { return state_; }
    float StateTime() const { return time_; }
    bool enabled = true;
    // At the held end of a state that goes on to none, with no transition to
    // follow: Update would change nothing until Play, a parameter's new value
    // or a new controller wakes it.
    bool Resting() const { return resting_; }
    // Counts the wakings from rest, so that a scene knows when to update a
    // resting animator again.
    static std::uint64_t Wakes() { return wakes_; }

    // Follows the first matching transition, moves time on (a looping
    // state wraps, an ended one goes to its `next` with the time left over,
    // or holds its end) and writes the look of `object`. A disabled
    // animator leaves the look.
    void Update(float dt, SceneObject& object);
    // Scaled seconds in which Update would change neither the state nor
    // the look (see Component::QuietFor); of an object no one sees, only
    // the state counts.
    double QuietFor(bool lookSeen) const;

private:
    void Enter(const AnimState* state, float time = 0);
    const AnimState* TransitionTarget() const;
    void FollowTransition();
    void FinishOrWrap();
    void ApplyLook(SceneObject& object) const;
    void Wake();

    // The controller's transitions with their states and parameters looked
    // up once.
    struct Resolved {
        const AnimState* from;  // nullptr: from any state
        const AnimState* to;
        std::size_t parameter;  // in params_
        int equals;
    };
    int& Parameter(const std::string& name);
    std::size_t FindParameter(const std::string& name) const;  // params_.size() when absent
    std::size_t ParameterSlot(const std::string& name);         // added when absent

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Resolved> transitions_;
    std::vector<const Resolved*> leaving_;  // those that may leave the current state
    std::vector<std::uint32_t> tweenOrder_;  // the current state's tweens by kind, start and place
    // Each parameter ever set or asked by a transition, in the order met;
    // one never set is 0.
    std::vector<std::pair<std::string, int>> params_;
    std::string state_;
    const AnimState* current_ = nullptr;  // within controller_
    float time_ = 0;
    bool resting_ = false;
    static inline std::uint64_t wakes_ = 0;
};

float ApplyEase(Ease ease, float t);

}  // namespace krugl
