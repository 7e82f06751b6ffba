#pragma once
#include "engine/Component.h"
#include "tasks/DifficultyChoice.h"

namespace krugl {

class GameSettings;
class LvlSelect;
class SceneObject;

// The three difficulty buttons of the map, one per campaign world and one
// for FastRun: each tap moves its choice on to the next difficulty
// unlocked, and after the hardest one back to easy.
class DifficultyBtns final : public Component {
public:
    void Awake() override;
    void Start() override;

    void SetDifficultyZelenera();
    void SetDifficultyChernozem();
    void SetDifficultyFastRun();

    // "Легко", "Сложно", "Невозможно"; nothing outside them.
    static const char* DifficultyLabel(int difficulty);

    SceneObject* diffBtnTextFastRun = nullptr;
    SceneObject* diffBtnTextZelenera = nullptr;
    SceneObject* diffBtnTextChernozem = nullptr;
    LvlSelect* lvlSelect = nullptr;

private:
    void Cycle(DifficultyChoice choice);
    // FastRun's label tells what a FastRun would play, which the Chernozem
    // choice may change.
    void ShowLabels();

    GameSettings* gameSettings = nullptr;
};

}  // namespace krugl
