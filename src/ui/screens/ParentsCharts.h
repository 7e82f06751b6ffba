#pragma once
#include <string>

namespace krugl {

class Scene;
class SceneObject;
struct PeriodFigures;

// The two pages of the parents' screen, built once and filled from the
// figures of the chosen days: the charts (time and answers per day, each
// operation, each number range) and the weakest facts with their hints.
inline constexpr const char* kParentsSummary = "ParentsSummary";
inline constexpr const char* kParentsWeakest = "ParentsWeakest";  // the weakest operation, in words
inline constexpr int kParentsOperationRows = 4;                   // +, −, × and ÷ when answered
// "− вычитание" and "0 из 12 · 4,1 с" of an operation's row.
inline std::string ParentsOperationName(int row) { return "ParentsOperation" + std::to_string(row) + "Name"; }
inline std::string ParentsOperationNumbers(int row) { return "ParentsOperation" + std::to_string(row) + "Numbers"; }
inline std::string ParentsFactName(int i) { return "ParentsFact" + std::to_string(i); }
inline std::string ParentsFactHintName(int i) { return ParentsFactName(i) + "Hint"; }

void BuildParentsCharts(Scene& scene, SceneObject& page, int z);
void ShowParentsCharts(Scene& scene, const PeriodFigures& period);
void BuildParentsFacts(Scene& scene, SceneObject& page, int z);
void ShowParentsFacts(Scene& scene, const PeriodFigures& period);

// "4,1 с"; "12 мин", "1 ч 5 мин".
std::string SecondsText(double seconds);
std::string PlayedText(double seconds);

}  // namespace krugl
