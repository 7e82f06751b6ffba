#pragma once
#include "engine/Component.h"
#include "engine/OncePerFrame.h"
#include "tasks/LearningFigures.h"

namespace krugl {

class Scene;
class SceneObject;

// "Для родителей", behind the parent gate: what the child practised over
// the last 7 or 30 days, as charts and the weakest facts, the switch of
// the worked steps after mistakes and the saving of the report. The
// figures are built when the screen opens.
class ParentsScreen final : public Component {
public:
    static constexpr const char* kWindow = "ParentsScreen";
    static constexpr const char* kWeekTab = "ParentsWeekTab";
    static constexpr const char* kMonthTab = "ParentsMonthTab";
    static constexpr const char* kChartsTab = "ParentsChartsTab";
    static constexpr const char* kFactsTab = "ParentsFactsTab";
    static constexpr const char* kEmpty = "ParentsEmpty";
    static constexpr const char* kHelpSwitch = "ParentsHelpSwitch";
    static constexpr const char* kSaveButton = "ParentsSaveButton";
    static constexpr const char* kSaveStatus = "ParentsSaveStatus";
    static constexpr const char* kReportFile = "krugl-report.html";

    static void Build(Scene& scene);

    void Awake() override;

    void Open();
    void Close();
    void ShowDays(int days);  // 7 or 30
    void ShowFacts(bool facts);
    void ToggleHelp();
    void SaveReport();

private:
    void Refresh();

    SceneObject* window_ = nullptr;
    LearningFigures figures_;
    bool anyAnswers_ = false;
    bool month_ = false;
    bool facts_ = false;
    OncePerFrame savePress_;
};

}  // namespace krugl
