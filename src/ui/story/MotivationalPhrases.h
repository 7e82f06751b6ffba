#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// One god cheers the player under the session end window of a won stage.
class MotivationalPhrases final : public Component {
public:
    MotivationalPhrases();
    void Awake() override;
    // Stays shown until the window around it goes.
    void MotivationPhrase();

    SceneObject* _croogl = nullptr;
    SceneObject* _lgoork = nullptr;
    SceneObject* _crooglText = nullptr;
    SceneObject* _lgoorkText = nullptr;
    std::vector<std::string> _crooglPhrases;
    std::vector<std::string> _lgoorkPhrases;

private:
    void Speak(SceneObject* speaker, SceneObject* text, const std::vector<std::string>& phrases);
};

}  // namespace krugl
