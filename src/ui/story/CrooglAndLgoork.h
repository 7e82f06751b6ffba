#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace krugl {

class Animator;
class GameSettings;
class Player;
class SceneObject;

// The two gods' remarks in the first stages after the tutorial: Lgoork
// speaks at a stage's second kill, Croogl at its third, and the third
// completes the pair. They do not pause the battle; the player walks on
// once they have spoken.
class CrooglAndLgoork final : public Component {
public:
    void Awake() override;
    void GodsPhrase(int stage);

    SceneObject* _croogl = nullptr;
    SceneObject* _lgoork = nullptr;
    Animator* _crooglAnim = nullptr;
    Animator* _lgoorkAnim = nullptr;
    SceneObject* _crooglText = nullptr;
    SceneObject* _lgoorkText = nullptr;
    const std::vector<std::string> _crooglPhrases{"Неужели это?..", "Пропрочество... Наконец-то!",
                                                  "Ответы в книге. Я помогу."};
    const std::vector<std::string> _lgoorkPhrases{"О! Выкруглы подъехали, ха!", "Хмм, а может и нет...",
                                                  "Ыыы! Ну и мощь!"};

private:
    void Speak(SceneObject* speaker, Animator* animator, SceneObject* text, const std::string& phrase);

    GameSettings* gameSettings = nullptr;
    Player* player = nullptr;
};

}  // namespace krugl
