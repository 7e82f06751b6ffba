#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

class SceneObject;

// A grown-up's question before the parents' screen: a multiplication of
// two numbers from 6 to 9 written in words, with four answers to choose
// from, the wrong ones close to the right one. A wrong choice is refused
// and a new question is asked; the right one opens the parents' screen.
// The numbers come from the visual random, so that the battle draws the
// same as without the gate.
class ParentGate final : public Component {
public:
    static constexpr const char* kWindow = "ParentGate";
    static constexpr const char* kQuestion = "ParentGateQuestion";
    static constexpr const char* kRefusal = "ParentGateRefusal";
    static constexpr const char* kOpenAction = "ParentGate.Open";
    static constexpr const char* kChooseAction = "ParentGate.Choose";  // (0..3)
    static constexpr int kChoices = 4;
    static std::string ChoiceName(int i) { return "ParentGateChoice" + std::to_string(i); }

    static void Build(Scene& scene);

    void Awake() override;

    void Open();
    void Close();
    void Choose(int choice);

    // The question now asked: its factors and the choices as shown.
    int first() const { return first_; }
    int second() const { return second_; }
    const std::array<int, kChoices>& choices() const { return choices_; }

private:
    void Ask();

    SceneObject* window_ = nullptr;
    int first_ = 0;
    int second_ = 0;
    std::array<int, kChoices> choices_{};
    OncePerFrame press_;
};

}  // namespace krugl
