#include "tasks/MathManager.h"

#include "engine/Scene.h"
#include "platform/Audio.h"

namespace krugl {

void MathManager::Awake() {
    Actions& actions = scene().actions();
    actions.AddWithInt("MathManager.EnterNumber", [this](int n) { EnterNumber(n); });
    actions.Add("MathManager.CheckAnswer", [this] { CheckAnswer(); });
    actions.Add("MathManager.ClearAnswer", [this] { ClearAnswer(); });
}

void MathManager::Start() {
    answerText = scene().FindObject("AnswerText");
    ShowAnswer();
}

void MathManager::EnterNumber(int number) {
    if (number == kSignButton) {
        _minus = !_minus;
    } else if (number >= 0 && number <= 9 && _buttonPressesCount < MaxDigits()) {
        _fullAnswer += std::to_string(number);
        ++_buttonPressesCount;
    }
    ShowAnswer();
}

void MathManager::CheckAnswer() {
    if (_fullAnswer.empty()) {
        services().audio->Play("Ошибка");
        return;
    }
    services().audio->Play("Клик цифры");
    ClearAnswer();
}

void MathManager::ClearAnswer() {
    _fullAnswer.clear();
    _minus = false;
    _buttonPressesCount = 0;
    ShowAnswer();
}

std::string MathManager::ShownAnswer() const { return (_minus ? "-" : "") + _fullAnswer; }

void MathManager::ShowAnswer() {
    if (answerText && answerText->text) answerText->text->text = ShownAnswer();
}

}  // namespace krugl
