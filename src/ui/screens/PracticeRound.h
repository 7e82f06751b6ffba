#pragma once
#include <string>

#include "engine/Component.h"
#include "tasks/MathManager.h"

namespace krugl {

class PracticeAds;
class Scene;
class SceneObject;

// The desktop's rewarded "advert": a short round of tasks of the current
// world and tier in a window of its own, over everything else, with its
// progress bar and a number pad of its own that mouse and keyboard both
// reach. Played to its end it earns the reward; closed early it does not.
class PracticeRound final : public Component {
public:
    static constexpr int kTasks = 5;

    static constexpr const char* kWindow = "PracticeRound";
    static constexpr const char* kProgressFill = "PracticeProgressFill";
    static constexpr const char* kProgressText = "PracticeProgressText";
    static constexpr const char* kTaskText = "PracticeTaskText";
    static constexpr const char* kAnswerText = "PracticeAnswerText";
    static constexpr const char* kFeedback = "PracticeFeedback";
    // The pad's keys are named as the battle pad's with this prefix in
    // place of its "Pad": "PracticePad7", "PracticePadSign", ...
    static constexpr const char* kPadPrefix = "PracticePad";
    static constexpr const char* kCloseAction = "PracticeRound.Close";

    static void Build(Scene& scene);

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void EnterNumber(int number);
    void ClearAnswer();
    void CheckAnswer();
    // Ends the round early, without the reward, unless every task is solved.
    void Close();

    bool Open() const;
    int Solved() const { return solved_; }
    int CorrectAnswer() const { return task_.answer; }
    int MaxDigits() const;

private:
    void Begin();
    void End(bool finished);
    void NextTask();
    void ShowProgress();
    void ShowAnswer();
    void Say(const std::string& feedback);
    void PlaySound(const char* name);

    PracticeAds* ads_ = nullptr;
    MathManager* math_ = nullptr;
    SceneObject* window_ = nullptr;
    SceneObject* progressFill_ = nullptr;
    SceneObject* progressText_ = nullptr;
    SceneObject* taskText_ = nullptr;
    SceneObject* answerText_ = nullptr;
    SceneObject* feedback_ = nullptr;
    MathManager::PracticeTask task_;
    std::string typed_;
    bool minus_ = false;
    int solved_ = 0;
};

}  // namespace krugl
