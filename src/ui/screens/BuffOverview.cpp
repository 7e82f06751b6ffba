/*
 * Builds the window that lists the potions and the debuff working on the hero, and the round
 * buttons that open it. Every line is made once, hidden and without a percentage. Whoever
 * refreshes the window fills in the percentages and sets the lines' active flags first, then calls
 * StackBuffLines, which reads those flags to place the lines or show the empty message.
 */
#include "ui/screens/BuffOverview.h"

#include "engine/Scene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the menu and its bottom bar, under the notices.
constexpr int kZ = kWindowZ + 26;
constexpr Vec2 kPanelSize{452, 420};
constexpr Vec2 kLineSize{412, 58};
constexpr float kLineStep = 66;
// The middle of the space under the title ribbon.
constexpr float kLinesMiddle = 14;
constexpr Color kGain = Color::Rgb(40, 140, 60);
// The battle's indicator stands in the spell row, left of the combo
// button: the HUD bar has no room left for a button a finger can hit.
constexpr Vec2 kBattleIndicatorAt{428, 494};
constexpr float kBattleIndicatorSize = 56;
constexpr int kBattleIndicatorZ = 11;

struct Line {
    const char* icon;
    const char* caption;
    const char* hint;
    Color percent;
};
// The index is the line number used in the object names; the debuff has to stay at kDebafLine,
// which is 4.
constexpr Line kLines[kBuffLines] = {
    {"potion_hp.svg", "Зелье здоровья", "больше здоровья", kGain},
    {"potion_dmg.svg", "Зелье силы", "заклинания бьют сильнее", kGain},
    {"potion_croogls.svg", "Зелье круглов", "больше круглов за монстров", kGain},
    {"potion_speed.svg", "Зелье скорости", "больше времени на ответ", kGain},
    {kDebafIcon, "Слабость", "меньше здоровья и силы", style::kClearDark},
};

void BuildLine(Scene& scene, SceneObject& panel, int n) {
    const Line& line = kLines[n];
    // All the lines are made on the same spot; StackBuffLines gives the shown ones their real
    // places.
    SceneObject& row = MakePanel(scene, BuffLineName(n), {0, 0}, kLineSize, style::kWhite, 18, kZ + 2, &panel);
    row.shape->outline = line.percent;
    row.shape->outlineWidth = 2;
    MakeIcon(scene, BuffLineName(n) + "Icon", line.icon, {-174, 0}, 48, kZ + 3, &row);
    MakeText(scene, BuffLineName(n) + "Caption", line.caption, {-18, -11}, {250, 28}, 20, style::kInk, kZ + 3, &row,
             Align::Left);
    SceneObject& hint = MakeText(scene, BuffLineName(n) + "Hint", line.hint, {-18, 13}, {250, 22}, 14, style::kInk,
                                 kZ + 3, &row, Align::Left);
    hint.text->bold = false;
    hint.text->shrinkToFit = true;
    MakeText(scene, BuffPercentName(n), "", {156, 0}, {90, 40}, style::kTextMedium, line.percent, kZ + 3, &row,
             Align::Right);
    row.active = false;
}

}  // namespace

void BuildBuffOverview(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kBuffOverview, "Что действует", kPanelSize, kBuffOverviewAction, kZ);
    for (int n = 0; n < kBuffLines; ++n) BuildLine(scene, panel, n);
    SceneObject& nothing = MakeText(scene, kBuffOverviewNothing, "Сейчас ничего не действует.\nЗелья ждут тебя в лавке!",
                                    {0, kLinesMiddle}, {400, 90}, style::kTextSmall, style::kInk, kZ + 2, &panel);
    nothing.active = false;
    // No parent is passed, so this button belongs to no window and its centre is a place on the
    // screen. It is indicator 0, the battle's one.
    MakeBuffIndicator(scene, 0, kBuffsIcon, kBattleIndicatorAt, kBattleIndicatorSize, kBattleIndicatorZ);
}

SceneObject& MakeBuffIndicator(Scene& scene, int i, const char* icon, Vec2 centre, float size, int z,
                               SceneObject* parent) {
    SceneObject& button = MakeButton(scene, BuffIndicatorName(i), centre, {size, size}, style::kPaper,
                                     kBuffOverviewAction, "", z, parent);
    // Half the side as the corner radius turns the square into a circle.
    button.shape->radius = size / 2;
    MakeIcon(scene, BuffIndicatorIconName(i), icon, {0, 0}, size - 8, z + 1, &button);
    button.active = false;
    return button;
}

void StackBuffLines(Scene& scene) {
    SceneObject* lines[kBuffLines] = {};
    int shown = 0;
    // Collects the shown lines in table order, so hidden ones leave no gap and the debuff comes
    // last.
    for (int n = 0; n < kBuffLines; ++n)
        if (SceneObject* line = scene.FindObject(BuffLineName(n)); line && line->active) lines[shown++] = line;
    // Spreads the lines evenly about the middle: three give 14 - 66 * 2 / 2 = -52, so they stand
    // at -52, 14 and 80, and a single one stands at 14. With none shown the value goes unused.
    const float top = kLinesMiddle - kLineStep * (shown - 1) / 2;
    for (int k = 0; k < shown; ++k) lines[k]->transform.position = {0, top + kLineStep * k};
    if (SceneObject* nothing = scene.FindObject(kBuffOverviewNothing)) nothing->active = shown == 0;
}

}  // namespace krugl
