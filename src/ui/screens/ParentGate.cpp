/*
 * Asks a multiplication question in a window and opens the parents' screen when the right product
 * is chosen. Build makes the window with empty captions, Awake finds it by name and registers its
 * actions, so Build has to run first. Open and a wrong choice both go through Ask, which draws the
 * factors and the choices and writes them into the captions together, so that Choose judges by the
 * numbers on the buttons.
 */
#include "ui/screens/ParentGate.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Random.h"
#include "ui/screens/ParentsScreen.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the options window, as its other questions are.
constexpr int kZ = kWindowZ + 10;
constexpr int kSmallest = 6;
constexpr int kLargest = 9;
constexpr const char* kWords[] = {"шесть", "семь", "восемь", "девять"};
constexpr const char* kRefusalText = "Неверно. Этот раздел — для взрослых.\nВот другой вопрос.";

// Both factors must lie from kSmallest to kLargest, since their distance from kSmallest indexes
// kWords: 7 takes entry 1.
std::string QuestionText(int first, int second) {
    return std::string("Сколько будет ") + kWords[first - kSmallest] + " умножить на " + kWords[second - kSmallest] +
           "?";
}

// The products of the neighbouring facts first, then the numbers beside
// the right answer, until there are three different wrong ones.
std::vector<int> WrongChoices(int first, int second) {
    const int right = first * second;
    // 6 and 8 give 40, 54 and 56 beside 48; 6 and 6 give 30 and 42, each proposed twice, and then
    // 37. The last four numbers differ from one another and from the product, so three are found
    // for any factors.
    const int candidates[] = {(first - 1) * second, first * (second + 1), (first + 1) * second, first * (second - 1),
                              right + 1, right - 1, right + 2, right - 2};
    std::vector<int> wrong;
    for (int c : candidates) {
        if (c != right && std::find(wrong.begin(), wrong.end(), c) == wrong.end()) wrong.push_back(c);
        if (wrong.size() == ParentGate::kChoices - 1) break;
    }
    return wrong;
}

}  // namespace

void ParentGate::Build(Scene& scene) {
    SceneObject& panel =
        MakeTableWindow(scene, kWindow, "Для взрослых", {480, 520}, "ParentGate.Close", kZ);
    MakeText(scene, std::string(kWindow) + "Hint", "Чтобы открыть раздел для родителей,\nответьте на вопрос:",
             {0, -170}, {440, 60}, style::kTextSmall, style::kInk, kZ + 2, &panel)
        .text->bold = false;
    MakeText(scene, kQuestion, "", {0, -95}, {440, 80}, style::kTextMedium, style::kInk, kZ + 2, &panel);
    for (int i = 0; i < kChoices; ++i) {
        // Two columns and two rows: choice 0 is at (-100, 10), choice 1 at (100, 10), choice 2 at
        // (-100, 90).
        const Vec2 at{-100.0f + 200 * (i % 2), 10.0f + 80 * (i / 2)};
        MakeCaptionButton(scene, ChoiceName(i), "", at, {170, 64}, style::kDigit,
                          std::string(kChooseAction) + "(" + std::to_string(i) + ")", "", panel, kZ + 2);
    }
    MakeText(scene, kRefusal, kRefusalText, {0, 190}, {440, 60}, style::kTextSmall, style::kClearDark, kZ + 2, &panel)
        .active = false;
}

void ParentGate::Awake() {
    window_ = scene().FindObject(kWindow);
    Actions& actions = scene().actions();
    actions.Add(kOpenAction, [this] { Open(); });
    actions.Add("ParentGate.Close", [this] { Close(); });
    actions.AddWithInt(kChooseAction, [this](int choice) { Choose(choice); });
}

void ParentGate::Open() {
    if (window_->active) return;
    Show(scene().FindObject(kRefusal), false);
    Ask();
    Show(window_, true);
}

void ParentGate::Close() { Show(window_, false); }

void ParentGate::Choose(int choice) {
    if (choice < 0 || choice >= kChoices || !window_->active) return;
    // After a refusal choices_ already belong to the next question, so a second press in the same
    // frame would be judged by numbers not yet seen.
    if (!press_.First(scene().time().frameCount)) return;
    if (choices_[choice] != first_ * second_) {
        Show(scene().FindObject(kRefusal), true);
        Ask();
        return;
    }
    Close();
    if (ParentsScreen* screen = scene().Find<ParentsScreen>()) screen->Open();
}

// Never the question asked just before, so that each opening and each
// refusal brings a different one.
void ParentGate::Ask() {
    Random& random = *services().visualRandom;
    int first = first_, second = second_;
    // first_ and second_ start at 0, outside the range, so the first question needs a single draw.
    // Order counts: 8 by 7 may follow 7 by 8.
    while (first == first_ && second == second_) {
        first = random.Range(kSmallest, kLargest + 1);
        second = random.Range(kSmallest, kLargest + 1);
    }
    first_ = first;
    second_ = second;
    const std::vector<int> wrong = WrongChoices(first, second);
    const int rightAt = random.Range(0, kChoices);
    // w moves on only where a wrong number is placed: with rightAt 2 the order is wrong[0],
    // wrong[1], the product, wrong[2].
    for (int i = 0, w = 0; i < kChoices; ++i) choices_[i] = i == rightAt ? first * second : wrong[w++];
    SetText(scene().FindObject(kQuestion), QuestionText(first, second));
    for (int i = 0; i < kChoices; ++i)
        SetText(scene().FindObject(CaptionName(ChoiceName(i))), std::to_string(choices_[i]));
}

}  // namespace krugl
