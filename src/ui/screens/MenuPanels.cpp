/*
 * Builds the menu's row of four buttons and the four panels they slide open, and drives the
 * panels' animators as one. The tables of captions, content builders, names, actions and
 * parameters are all read with the same panel index, so their orders must agree. Panels are built
 * shut; a parameter turning 1 or 2 starts the opening or closing slide. MenuAnimator finds the
 * panels by name, so its Find has to follow BuildMenuPanels.
 */
#include "ui/screens/MenuPanels.h"

#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/screens/CommunityLinks.h"
#include "ui/scenery/WorldNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the menu's own buttons, under the bottom bar.
constexpr int kRowZ = kWindowZ + 4;
// Four layers over the row, whose icons and labels reach kRowZ + 1, so an open panel hides them.
constexpr int kZ = kWindowZ + 8;
// The row's buttons span y from 319 to 385. A panel spans 156 - 244 = -88 to 400, so moving the
// row down by more than 15 would leave it showing under an open panel.
constexpr float kRowY = 352;
constexpr Vec2 kRowButtonSize{112, 66};
// The panel covers the menu from its card's foot down to the row, the
// row included: an open panel is shut by its own close button.
constexpr Vec2 kPanelCentre{0, 156}, kPanelSize{476, 488};
// Shut, a panel lies this far down, towards its button.
constexpr Vec2 kShutOffset{0, 64};
// Each serves both as the state's length and as its slide's, so the slide ends just as the state
// does.
constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.3f;

struct RowButton {
    const char* icon;
    const char* caption;
    const char* title;
    Color face;
};
// The caption goes on the row's button and the longer title on the panel's head; the icon and the
// face colour belong to the button.
constexpr RowButton kRow[kMenuPanels] = {
    {"icon_map.svg", "Поход", "Поход", style::kCheck},
    {"icon_timer.svg", "Забег", "Быстрый забег", style::kSign},
    {"icon_star_badge.svg", "Успехи", "Мои успехи", style::kDigit},
    {"icon_sign.svg", "Об игре", "Об игре", style::kPaper},
};

// One line of plain text across the panel. The text is returned so that a caller can make it bold
// or, for several lines, give it a taller box than the usual 44.
SceneObject& Line(Scene& scene, const std::string& name, const std::string& text, float y, int size,
                  SceneObject& panel) {
    SceneObject& line = MakeText(scene, name, text, {0, y}, {420, 44}, size, style::kInk, kZ + 1, &panel);
    line.text->bold = false;
    return line;
}

void BuildCampainPanel(Scene& scene, SceneObject& panel) {
    MakeIcon(scene, "MenuCampIcon", "icon_map.svg", {0, -104}, 96, kZ + 1, &panel);
    Line(scene, "MenuCampHint", "Пройди все этапы\nи стань сильнее!", -26, style::kTextSmall, panel);
    Line(scene, kMenuCampProgressText, "Общий прогресс 0%", 38, style::kTextMedium, panel).text->bold = true;
    SceneObject& bar = MakePanel(scene, "MenuCampProgressBack", {0, 84}, {360, 28}, style::kTimerBack, 14, kZ + 1,
                                 &panel);
    SceneObject& fill = MakePanel(scene, kMenuCampProgressBar, {0, 0}, {352, 20}, style::kTimerFill, 10, kZ + 2, &bar);
    // The fill is drawn by a horizontal share of its width, and 0 leaves it empty at the start. At
    // 352 by 20 inside 360 by 28 it keeps a rim of 4 all round.
    fill.fill = ImageFill{ImageFill::Horizontal, 0};
    MakeCaptionButton(scene, kMenuCampToMap, "На карту", {0, 164}, {300, 74}, style::kCheck,
                      kCampainPanelToMapAction, "", panel, kZ + 1);
}

void BuildFastRunPanel(Scene& scene, SceneObject& panel) {
    MakeIcon(scene, "MenuFastRunIcon", "icon_globe.svg", {0, -104}, 96, kZ + 1, &panel);
    Line(scene, kCompletedFastRunsCountText, "", 0, style::kTextMedium, panel).text->box = {420, 90};
    MakeCaptionButton(scene, kBeginAdventure, "В путь!", {0, 164}, {300, 74}, style::kSign, "LvlSelect.GoFastRun", "",
                      panel, kZ + 1);
}

void BuildAchievementsPanel(Scene& scene, SceneObject& panel) {
    // Each world takes a block of three lines, 118 apart. World 0 has its name at -128, stages at
    // -92 and stars at -62; world 1 has them at -10, 26 and 56, which leaves room for the totals
    // from 122 on.
    for (int world = 0; world < 2; ++world) {
        const float y = -128.0f + 118 * world;
        MakeText(scene, "MenuWorldName" + std::to_string(world), kWorldNames[world], {0, y}, {420, 40},
                 style::kTextMedium, style::kBonus, kZ + 1, &panel);
        Line(scene, MenuWorldStagesName(world), "", y + 36, style::kTextSmall, panel);
        Line(scene, MenuWorldStarsName(world), "", y + 66, style::kTextSmall, panel);
    }
    Line(scene, kMenuSlainText, "", 122, style::kTextSmall, panel);
    Line(scene, kMenuAnswersText, "", 156, style::kTextSmall, panel);
}

void BuildAboutPanel(Scene& scene, SceneObject& panel) {
    Line(scene, "MenuAboutText",
         "Кругл — игра, где каждая решённая задача превращается в заклинание. Считай, побеждай монстров и "
         "открывай новые миры!",
         -96, style::kTextSmall, panel)
        .text->box = {420, 110};
    Line(scene, "MenuAboutPace", "Играй в своём темпе: каждый верный ответ делает тебя сильнее.", 0,
         style::kTextSmall, panel)
        .text->box = {420, 60};
    Line(scene, "MenuAboutSave", "Твои успехи хранятся только на этом устройстве.", 68, style::kTextSmall, panel)
        .text->box = {420, 60};
    BuildCommunityLinks(scene, panel, {0, 162}, kZ + 1);
}

// Indexed like kRow: reordering the panels means reordering this table too, or a panel gets
// another's contents under its title.
void (*const kContents[kMenuPanels])(Scene&, SceneObject&) = {BuildCampainPanel, BuildFastRunPanel,
                                                                BuildAchievementsPanel, BuildAboutPanel};

// Makes the shared frame of panel i (title, close button, animator) and then lets the panel's own
// builder add the contents as children, so that they move with it.
void BuildPanel(Scene& scene, int i, SceneObject& menu) {
    SceneObject& panel = MakePanel(scene, MenuPanelName(i), kPanelCentre, kPanelSize, style::kPaper, 26, kZ, &menu);
    panel.shape->outline = style::kInk;
    panel.shape->outlineWidth = 3;
    panel.shape->shadow = true;
    panel.blocksPointer = true;
    // Unseen before its animator's first frame.
    panel.look.alpha = 0;
    panel.AddAnimator().SetController(MenuPanelAnimations(kMenuPanelParameters[i]));
    MakeText(scene, MenuPanelName(i) + "Title", kRow[i].title, {0, -196}, {360, 50}, style::kTextMedium, style::kInk,
             kZ + 1, &panel);
    // Raises the same action as the row's button for this panel, so the action's name alone does
    // not tell opening from closing.
    SceneObject& close = MakeButton(scene, MenuPanelCloseName(i), {194, -196}, {54, 54}, style::kClear,
                                    kMenuPanelActions[i], "Escape", kZ + 1, &panel);
    close.shape->kind = Shape::Circle;
    MakeText(scene, MenuPanelCloseName(i) + "Label", "×", {0, -3}, {54, 54}, 40, style::kInk, kZ + 2, &close);
    kContents[i](scene, panel);
}

void BuildRow(Scene& scene, SceneObject& menu) {
    constexpr float kStep = 118;
    for (int i = 0; i < kMenuPanels; ++i) {
        const std::string name = MenuPanelButtonName(i);
        // Subtracting 1.5 centres four buttons on the panel: i = 0 stands at -177 and i = 3 at
        // 177. With a step of 118 and a width of 112 they keep a gap of 6.
        SceneObject& button = MakeButton(scene, name, {kStep * (i - 1.5f), kRowY}, kRowButtonSize, kRow[i].face,
                                         kMenuPanelActions[i], "", kRowZ, &menu);
        MakeIcon(scene, name + "Icon", kRow[i].icon, {0, -10}, 34, kRowZ + 1, &button);
        MakeText(scene, name + "Label", kRow[i].caption, {0, 19}, {104, 24}, 17, style::kInk, kRowZ + 1, &button)
            .text->shrinkToFit = true;
    }
}

}  // namespace

// Parameter 1 leads to "Open" from any state, while 2 leads to "Close" from "Open" alone, so a 2
// sent to a resting panel does nothing. "Close" runs on into the idle state by itself. The opening
// fade takes 0.35 * 0.6 = 0.21 seconds, so the panel is fully visible before its slide settles.
std::shared_ptr<const AnimatorController> MenuPanelAnimations(const std::string& parameter) {
    AnimatorController c;
    c.defaultState = kMenuIdle;
    c.states = {
        {kMenuIdle, 0.1f, true, {MoveTween(0, 0, kShutOffset, kShutOffset, Ease::Linear), FadeTween(0, 0, 0, 0)}, ""},
        {"Open", kOpenSeconds, false,
         {MoveTween(0, kOpenSeconds, kShutOffset, {0, 0}, Ease::OutBack), FadeTween(0, kOpenSeconds * 0.6f, 0, 1)}, ""},
        {"Close", kCloseSeconds, false,
         {MoveTween(0, kCloseSeconds, {0, 0}, kShutOffset, Ease::InQuad), FadeTween(0, kCloseSeconds, 1, 0)}, kMenuIdle},
    };
    c.transitions = {{"*", "Open", parameter, 1}, {"Open", "Close", parameter, 2}};
    return std::make_shared<const AnimatorController>(std::move(c));
}

void BuildMenuPanels(Scene& scene, SceneObject& menu) {
    BuildRow(scene, menu);
    for (int i = 0; i < kMenuPanels; ++i) BuildPanel(scene, i, menu);
}

// Keeps plain pointers to animators that the panels own, so it must be called again once the
// panels are rebuilt. A missing panel or animator leaves a null, which the other methods skip.
void MenuAnimator::Find(Scene& scene) {
    for (int i = 0; i < kMenuPanels; ++i) {
        SceneObject* panel = scene.FindObject(MenuPanelName(i));
        panels_[i] = panel ? panel->animator.get() : nullptr;
    }
}

// The value goes to all panels, but each controller's transitions watch one parameter: "camp" set
// to 1 opens the campaign panel and leaves the others as they are.
void MenuAnimator::SetInt(const std::string& parameter, int value) {
    for (Animator* a : panels_)
        if (a) a->SetInt(parameter, value);
}

// Reading the first animator found is enough because SetInt writes the same value to every one.
// With none found the answer is 0, the same as at rest.
int MenuAnimator::GetInt(const std::string& parameter) const {
    for (const Animator* a : panels_)
        if (a) return a->GetInt(parameter);
    return 0;
}

// Bypasses the parameters: the idle state shuts all four at once with no closing slide, whereas
// "Open" would open all four.
void MenuAnimator::Play(const std::string& state) {
    for (Animator* a : panels_)
        if (a) a->Play(state);
}

}  // namespace krugl
