#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// The number pad and the typed answer. Digits 0-9 and the sign (10) edit
// the answer; check hands it on and empties it; clear empties it.
class MathManager final : public Component {
public:
    static constexpr int kSignButton = 10;

    void Awake() override;
    void Start() override;

    void EnterNumber(int number);
    void CheckAnswer();
    void ClearAnswer();

    // What the answer display shows: "-" before the digits when the sign is on.
    std::string ShownAnswer() const;
    int MaxDigits() const { return 4; }

private:
    void ShowAnswer();

    SceneObject* answerText = nullptr;
    std::string _fullAnswer;
    bool _minus = false;
    int _buttonPressesCount = 0;
};

}  // namespace krugl
