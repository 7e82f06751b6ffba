#pragma once
#include <string>

#include "engine/Component.h"
#include "tasks/AnswerRecorder.h"
#include "tasks/TaskTiers.h"

namespace krugl {

class Damage;
class GameManager;
class GameSettings;
class Hit;
class Monster;
class NotMainGameStaff;
class SceneObject;

// The arithmetic task of the fight: builds a task for the current world,
// takes the answer typed on the number pad, checks it against the task's
// evaluated formula and hands the verdict to the answer resolution.
// While no monster stands before the player no answer counts, and the pad
// shows it: its keys rest dimmed and the empty answer box says why.
class MathManager final : public Component {
public:
    struct PracticeTask {
        std::string shown;
        int answer = 0;
    };

    static constexpr int kSignButton = 10;
    static constexpr int kPadDigits = 4;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void MathTaskRightWorld();
    // A task of the current world, stage and difficulty, drawn as the
    // battle's are, for a practice round; the battle's task stays as it is.
    PracticeTask DrawPracticeTask();
    void EnterNumber(int number);
    void CheckAnswer();
    void ClearAnswer();
    void InstantTestAnswer();
    std::string PlusMinusSymbolTask(const std::string& formula);
    void TestAnswer();

    // Zelenera: a chain of additions and subtractions.
    void DifficultyZelenera(int stage);
    void RandomABCDE();
    void WhatTaskZelenera(int stage);
    void ZeleneraABCDE(const std::string& one, const std::string& two, const std::string& three,
                       const std::string& four);

    // Chernozem: two products joined by one operator.
    void DifficultyChernozem(int stage);
    void RandomABCDEF();
    void WhatTaskChernozem(int stage);
    void ChernozemABCDEF();

    // What the answer display shows: "-" before the digits when the sign is on.
    std::string ShownAnswer() const;
    std::string TaskText() const;
    // Digits the pad takes: enough for the current answer, never fewer than four.
    int MaxDigits() const;

    Hit* hit = nullptr;
    Damage* damage = nullptr;
    GameManager* gameManager = nullptr;

    int baseNmbZel[kDifficulties][kTiers] = {};
    int baseNmbChern[kDifficulties][kTiers] = {};
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    int resultPM = 0;
    int correctAnswer = 0;
    SceneObject* task = nullptr;
    SceneObject* answerText = nullptr;
    int diff = 0;
    int rFd0 = 0, rLd0 = 0, rFd1 = 0, rLd1 = 0, rFd2 = 0, rLd2 = 0;
    std::string plus = "+";
    std::string minus = "-";
    int column = 0;

private:
    void BuildBaseNumbers();
    // The current world's generator; false for a world without one.
    bool DrawTaskOfWorld();
    void SetRanges(const int (&baseNumbers)[kDifficulties][kTiers], int tier, int world, int first);
    int DrawOperand();
    std::string DrawSign(const std::string& first, const std::string& second);
    void ShowTask(const std::string& shown, const std::string& compact);
    void AnswerChecked();
    void HelpAfterVerdict();
    void ShowAnswer();
    void ShowPadResting(bool resting);

    GameSettings* gameSettings = nullptr;
    NotMainGameStaff* testPanel = nullptr;
    Monster* monster = nullptr;
    SceneObject* pad = nullptr;
    SceneObject* padRestHint = nullptr;
    bool _padResting = false;
    std::string _fullAnswer;
    bool _minus = false;
    int _buttonPressesCount = 0;
    static constexpr int kMistakesBeforeSteps = 2;
    int _mistakes = 0;  // wrong answers on the task shown, up to kMistakesBeforeSteps
    PracticeTask* practice_ = nullptr;  // where a task drawn for practice goes
    AnswerRecorder recorder_;
};

}  // namespace krugl
