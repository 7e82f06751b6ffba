/*
 * Builds a question-and-answer dialogue from a table: one window holds a panel per step, with a
 * portrait, words and up to two buttons, and a second window serves the pause. The steps share one
 * place and are created inactive, so nothing of them shows until a step is activated by its name.
 * ReviewStepFor turns three counters into the index of the step to show, which ties its results to
 * the order of kSteps.
 */
#include "ui/screens/ReviewPrompt.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = kWindowZ + 2;
constexpr Vec2 kPanelSize{460, 470};

struct Choice {
    const char* caption;
    const char* action;  // "" for none
    const char* key;
    Color face;
};
// A choice left as {} has a null action, and that null is what BuildChoices tests; an empty string
// would still make a button.
struct Step {
    const char* opening;  // the object that opens the step with the name, "" for none
    const char* words;
    Choice choices[2];
};
// The position in this table is the step number ReviewStepFor returns, so reordering the rows
// changes which page answers which button.
constexpr Step kSteps[kReviewSteps] = {
    {kReviewGreeting, "Столько уровней позади!\nМонстры уже дрожат, когда\nслышат твоё имя.",
     {{"Привет, Кругл!", "Btn.BtnReviewStart(1)", "Return", style::kCheck}, {}}},
    {kReviewSoThen, "Скажи мне честно:\nтебе нравится играть?",
     {{"Да!", "Btn.BtnReviewGood(1)", "Return", style::kCheck}, {"Не очень", "Btn.BtnReviewBad(1)", "", style::kSign}}},
    {"", "Ура! Держи 50 кристаллов!\nА хочешь помочь игре? Напиши\nо ней пару добрых слов, и её\nнайдут другие ребята.",
     {{"Написать отзыв", "Btn.BtnReviewGood(2)", "Return", style::kCheck},
      {"В другой раз", "Btn.BtnReviewGood(3)", "Escape", style::kSign}}},
    {"", "Спасибо тебе огромное!\nТвой отзыв очень поможет игре.\nДержи 1000 круглов!", {{}, {}}},
    {"", "Ничего страшного!\nДержи 500 круглов.\nВперёд, к новым победам!", {{}, {}}},
    {"", "Спасибо за честный ответ!\nМы будем делать игру лучше.\nДержи 25 кристаллов!", {{}, {}}},
};

void BuildChoices(Scene& scene, int n, SceneObject& page) {
    const Step& step = kSteps[n];
    // A lone button sits at y 150; a pair sits at 104 and 182, which leaves 14 between buttons 64
    // high.
    const bool two = step.choices[1].action != nullptr;
    for (int i = 0; i < 2; ++i) {
        const Choice& c = step.choices[i];
        if (c.action == nullptr) continue;
        const Vec2 at = two ? Vec2{0, 104.0f + 78.0f * float(i)} : Vec2{0, 150};
        MakeCaptionButton(scene, ReviewStepName(n) + "Button" + std::to_string(i), c.caption, at, {320, 64}, c.face,
                          c.action, c.key, page, kZ + 1);
    }
}

void BuildStep(Scene& scene, int n, SceneObject& panel) {
    const Step& step = kSteps[n];
    SceneObject& page = MakePanel(scene, ReviewStepName(n), {0, 0}, {440, 450}, style::kPaper, 24, kZ, &panel);
    page.AddAnimator().SetController(PanelAnimations());
    page.active = false;
    MakeIcon(scene, ReviewStepName(n) + "Portrait", "god_croogl.svg", {0, -150}, 120, kZ + 1, &page);
    if (*step.opening)
        MakeText(scene, step.opening, "", {0, -62}, {420, 40}, style::kTextMedium, style::kBonus, kZ + 1, &page);
    // With an opening line above them, the words move down by 20: their box then starts at -40,
    // just under the line's lower edge at -42.
    const float wordsY = *step.opening ? 20 : 0;
    MakeText(scene, ReviewStepName(n) + "Words", step.words, {0, wordsY}, {420, 120}, style::kTextSmall, style::kInk,
             kZ + 1, &page)
        .text->bold = false;
    BuildChoices(scene, n, page);
}

// Layered from kWindowZ + 4, over the review pages at + 2 and their contents at + 3.
void BuildPauseScreen(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kPauseScreen, {400, 300}, kWindowZ + 4);
    MakeText(scene, "PauseScreenTitle", "Пауза", {0, -90}, {360, 56}, style::kTextLarge, style::kInk, kWindowZ + 6,
             &panel);
    MakeText(scene, "PauseScreenWords", "Отдохни немножко.\nМонстры подождут!", {0, -10}, {360, 80},
             style::kTextSmall, style::kInk, kWindowZ + 6, &panel)
        .text->bold = false;
    MakeCaptionButton(scene, "PauseScreenButton", "Продолжить", {0, 90}, {260, 64}, style::kCheck,
                      "Btn.BtnContinueGame", "Return", panel, kWindowZ + 6);
}

}  // namespace

// The order of the tests is the priority: bad beats good, and good beats start. So (1, 2, 0) gives
// step 3, while (1, 2, 1) gives 5. A good outside 1 to 3 is ignored and start decides.
int ReviewStepFor(int start, int good, int bad) {
    if (bad > 0) return 5;
    if (good >= 1 && good <= 3) return good + 1;
    return start >= 1 ? 1 : 0;
}

void BuildReviewPrompt(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kReviewPrompt, kPanelSize);
    for (int n = 0; n < kReviewSteps; ++n) BuildStep(scene, n, panel);
    BuildPauseScreen(scene);
}

}  // namespace krugl
