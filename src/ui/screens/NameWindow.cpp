/*
 * Builds the window where the player types a name and picks one of two portraits. The name is
 * confirmed by its own button, apart from the one that finishes the window. The error line and
 * both selection frames start hidden, so no portrait looks chosen until a frame is turned on by
 * name.
 */
#include "ui/screens/NameWindow.h"

#include <string>

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = kWindowZ + 2;
// Equal to the upper bound quoted in the error text, so change both together. The field stops
// longer names while typing, but not ones below the lower bound of 2.
constexpr int kLongestTyped = 13;

void BuildNameEntry(Scene& scene, SceneObject& panel) {
    MakeText(scene, kNameLineText, "   Игрок", {-10, -222}, {420, 44}, 36, style::kInk, kZ, &panel)
        .text->shrinkToFit = true;
    SceneObject& field = MakePanel(scene, kNameInput, {-56, -150}, {300, 60}, style::kWhite, 18, kZ, &panel);
    field.shape->outline = style::kInk;
    field.shape->outlineWidth = 3;
    // This makes the panel a text field; the typed text has its own object, a child inside the
    // frame.
    field.input = InputField{};
    field.input->characterLimit = kLongestTyped;
    MakeText(scene, kNameInputText, "", {4, 0}, {272, 52}, style::kTextMedium, style::kInk, kZ + 1, &field,
             Align::Left)
        .text->shrinkToFit = true;
    MakeCaptionButton(scene, kNameOkButton, "ОК", {150, -150}, {100, 60}, style::kCheck, "UIManager.SetName", "",
                      panel, kZ);
    SceneObject& wrong = MakeText(scene, kWrongNameText, "Имя должно быть от 2 до 13 букв", {0, -100}, {440, 30},
                                  style::kTextSmall, style::kClearDark, kZ, &panel);
    wrong.active = false;
}

// All names are built from `who`: "She" gives "SexSheChosen", which must match kSexSheChosen for
// the frame to be found.
void BuildSexChoice(Scene& scene, SceneObject& panel, const char* who, const char* caption, const char* action,
                    float x) {
    const std::string name = std::string("Sex") + who;
    // The frame lies one layer under the button and is 16 larger each way, so when active it shows
    // as a gold rim 8 wide.
    SceneObject& chosen = MakePanel(scene, name + "Chosen", {x, 40}, {206, 236}, style::kGold, 30, kZ, &panel);
    chosen.active = false;
    SceneObject& button = MakeButton(scene, name + "Button", {x, 40}, {190, 220}, style::kPaper, action, "", kZ + 1,
                                     &panel);
    // The first letter picks the picture: "He" gives portrait_he.svg, and any word not starting
    // with a capital H gives portrait_she.svg.
    MakeIcon(scene, name + "Portrait", std::string("portrait_") + (who[0] == 'H' ? "he" : "she") + ".svg", {0, -20},
             150, kZ + 2, &button);
    MakeText(scene, name + "Caption", caption, {0, 84}, {180, 36}, style::kTextMedium, style::kInk, kZ + 2, &button);
}

}  // namespace

void BuildNameWindow(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kNameAndSexWindow, "Кто ты?", {480, 620},
                                         "UIManager.ShowOrCloseChangeNameAndSex");
    BuildNameEntry(scene, panel);
    BuildSexChoice(scene, panel, "She", "Она", "UIManager.SetSexShe", -110);
    BuildSexChoice(scene, panel, "He", "Он", "UIManager.SetSexHe", 110);
    MakeCaptionButton(scene, "NameDoneButton", "Готово", {0, 236}, {280, 70}, style::kCheck,
                      "UIManager.NameDone", "Return", panel, kZ);
}

}  // namespace krugl
