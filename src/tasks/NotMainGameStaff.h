#pragma once
#include "engine/Component.h"

namespace krugl {

class SceneObject;

// The developer's test panel: in test mode it shows the right answer of
// the current task and a button that answers it at once.
class NotMainGameStaff final : public Component {
public:
    void Start() override;
    void InstantAnswerTestBtn(int answer);

    SceneObject* container = nullptr;
    SceneObject* answerText = nullptr;
};

}  // namespace krugl
