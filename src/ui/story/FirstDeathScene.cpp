/*
 * Builds the window for the player's first death from a table of five replicas. Each replica
 * becomes a page of the same size at the same spot in the window, with a portrait, a speaker name,
 * words and a button. All pages start inactive, so whoever shows the scene has to turn them on by
 * name, one at a time.
 */
#include "ui/story/FirstDeathScene.h"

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

struct Replica {
    const char* portrait;  // "" for the player, whose portrait follows the sex
    const char* speaker;
    const char* words;
    const char* button;
};
// The index here is the replica's number in the object names and in the button's action, so
// inserting or moving a row renumbers the ones after it. Line breaks in the words are set by hand.
constexpr Replica kReplicas[] = {
    {"", "", "Ой-ой-ой... Всё кружится.\nМонстр оказался сильнее...", "Где я?"},
    {"", "", "Так темно и тихо.\nЭй! Тут есть кто-нибудь?", "Позвать ещё"},
    {"god_croogl.svg", "Кругл", "Не бойся, пришелец! Я Кругл.\nКаждая ошибка делает тебя\nмудрее. Я верну тебе силы.",
     "Спасибо!"},
    {"god_lgoork.svg", "Лгурк", "А я Лгурк! Ну и бух был, ха!\nНичего, подлатаем. Только\nпока ты немножко слабее.",
     "Понятно"},
    {"", "", "Я отдохну, стану сильнее\nи обязательно вернусь!", "В бой!"},
};

// `n` must be an index into kReplicas; it is not checked.
void BuildReplica(Scene& scene, int n, SceneObject& panel) {
    const Replica& r = kReplicas[n];
    SceneObject& page = MakePanel(scene, FirstDeathReplicaName(n), {0, 0}, {440, 400}, style::kPaper,
                                  24, kZ, &panel);
    page.AddAnimator().SetController(PanelAnimations());
    page.active = false;
    // With an empty portrait the female picture stands in, because the player's sex is not read
    // here. The object's name is how it can be found and changed later.
    MakeIcon(scene, FirstDeathPortraitName(n),
                                     *r.portrait ? r.portrait : "portrait_she.svg", {0, -110}, 150, kZ + 1, &page);
    MakeText(scene, FirstDeathSpeakerName(n), r.speaker, {0, -20}, {400, 34}, style::kTextMedium,
             style::kBonus, kZ + 1, &page);
    MakeText(scene, "FirstDeathWords" + std::to_string(n), r.words, {0, 50}, {420, 110}, style::kTextSmall,
             style::kInk, kZ + 1, &page)
        .text->bold = false;
    // Replica 2, for example, gets "FirstDeathButton2", which presses "Btn.BtnCSFRAnim(2)".
    MakeCaptionButton(scene, "FirstDeathButton" + std::to_string(n), r.button, {0, 150}, {260, 64}, style::kCheck,
                      "Btn.BtnCSFRAnim(" + std::to_string(n) + ")", "Return", page, kZ + 1);
}

}  // namespace

void BuildFirstDeathScene(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kFirstDeathWindow, {460, 420});
    for (int n = 0; n < int(std::size(kReplicas)); ++n) BuildReplica(scene, n, panel);
}

}  // namespace krugl
