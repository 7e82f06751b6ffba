/*
 * Builds the options window: a column of switches, the ways to the parents' section and to
 * starting over, and a hidden block of test buttons. It also provides the switch itself, for use
 * under any parent. A switch is three objects tied together by name: the pill, its knob and its
 * word. MakeSwitch creates them and ShowSwitch alters their look, without storing any setting.
 */
#include "ui/screens/OptionsWindow.h"

#include <iterator>

#include "engine/Scene.h"
#include "ui/screens/ParentGate.h"
#include "ui/screens/ResetConfirm.h"
#include "ui/WindowNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = kWindowZ + 2;
constexpr Vec2 kTableSize{500, 740};
constexpr Vec2 kSwitchSize{132, 60};
// With a half-width of 24 the knob reaches 36 + 24 = 60 of the pill's 66, leaving 6 at the end,
// the same as above and below it.
constexpr float kKnobTravel = 36;
constexpr Color kSwitchOff = Color::Rgb(190, 184, 204);

// Read with the same index as the switches' names and actions, so the order must agree with
// theirs.
constexpr const char* kCaptions[kOptionSwitches] = {"День и ночь", "Все звуки", "Музыка", "Погода"};

struct TestButton {
    const char* name;
    const char* caption;
    const char* action;
};
// Two rows of three.
constexpr TestButton kTestButtons[] = {
    {kTestCrooglsButton, "+5000 кр", "ResetStats.AddCroogls"},
    {kTestCrystalsButton, "+500 кри", "ResetStats.AddCrystals"},
    {kTestBonusesButton, "Без бонусов", "ResetStats.ResetBonusPurchase"},
    {kTestStagesButton, "Все этапы", "ResetStats.PassSomeLvls"},
    {kTestReviewButton, "Отзыв", "rManager.TestReview"},
};

// Rows are 65 apart for pills 60 high: i = 0 stands at -85 and i = 3 at 110, whose foot at 140
// clears the parents' button starting at 150.
void BuildSwitchRow(Scene& scene, int i, SceneObject& panel) {
    const float y = -85.0f + 65 * i;
    const std::string name = OptionSwitchName(i);
    MakeText(scene, name + "Caption", kCaptions[i], {-70, y}, {260, 40}, style::kTextMedium, style::kInk, kZ, &panel,
             Align::Left);
    MakeSwitch(scene, name, {140, y}, kOptionSwitchActions[i], kZ, panel);
}

void BuildTestButtons(Scene& scene, SceneObject& panel) {
    // The holder's one active flag shows or hides all the test buttons, which are placed from its
    // centre.
    SceneObject& box = scene.CreateObject(kOptionsTestButtons, &panel);
    box.transform.position = {0, 325};
    box.active = false;
    for (int i = 0; i < int(std::size(kTestButtons)); ++i) {
        const TestButton& b = kTestButtons[i];
        // The remainder picks the column and the whole division the row: i = 4 gives column 1 and
        // row 1, so {0, 21}.
        const Vec2 at{-150.0f + 150 * (i % 3), -21.0f + 42 * (i / 3)};
        MakeCaptionButton(scene, b.name, b.caption, at, {144, 38}, style::kDigit, b.action, "", box, kZ + 1);
        Text& caption = *scene.FindObject(CaptionName(b.name))->text;
        caption.fontSize = style::kTextSmall;
        caption.shrinkToFit = true;
    }
}

}  // namespace

void BuildOptionsWindow(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kOptionsWindow, "Опции", kTableSize, "UIManager.ShowOrCloseOptions");
    MakeIcon(scene, "OptionsIcon", "icon_gear.svg", {0, -232}, 96, kZ, &panel);
    MakeText(scene, "OptionsHint", "Настрой игру так,\nкак тебе нравится!", {0, -154}, {440, 64}, style::kTextSmall,
             style::kInk, kZ, &panel)
        .text->bold = false;
    for (int i = 0; i < kOptionSwitches; ++i) BuildSwitchRow(scene, i, panel);
    MakeCaptionButton(scene, kOptionsParentsButton, "Для родителей", {0, 178}, {320, 56}, style::kSign,
                      ParentGate::kOpenAction, "", panel, kZ);
    MakeCaptionButton(scene, kOptionsResetButton, "Начать заново", {0, 244}, {320, 56}, style::kClear,
                      ResetConfirm::kOpenAction, "", panel, kZ);
    BuildTestButtons(scene, panel);
}

void ShowOptionSwitch(Scene& scene, int i, bool on) { ShowSwitch(scene, OptionSwitchName(i), on); }

// Makes a pill-shaped button with its knob and word, shown as on. That is just the starting look;
// the real state has to be set with ShowSwitch afterwards.
SceneObject& MakeSwitch(Scene& scene, const std::string& name, Vec2 at, const std::string& action, int z,
                        SceneObject& parent) {
    SceneObject& pill = MakeButton(scene, name, at, kSwitchSize, style::kCheck, action, "", z, &parent);
    pill.shape->radius = kSwitchSize.y / 2;
    SceneObject& knob = MakePanel(scene, name + "Knob", {0, 0}, {48, 48}, style::kWhite, 24, z + 1, &pill);
    knob.shape->outline = style::kInk;
    knob.shape->outlineWidth = 2;
    MakeText(scene, name + "State", "", {0, 0}, {70, 30}, style::kTextSmall, style::kInk, z + 1, &pill);
    // Comes last because ShowSwitch looks up the pill, the knob and the word by name and uses them
    // without a null check.
    ShowSwitch(scene, name, true);
    return pill;
}

// The knob and the word take opposite sides: on puts the knob at 36 and the word at -26, off
// mirrors both. The word's box, 70 wide, then ends at 9, just short of the knob's edge at 12.
// Since the parts are found by name, each switch needs a name of its own in the scene.
void ShowSwitch(Scene& scene, const std::string& name, bool on) {
    const float side = on ? 1.0f : -1.0f;
    scene.FindObject(name)->shape->fill = on ? style::kCheck : kSwitchOff;
    scene.FindObject(name + "Knob")->transform.position = {side * kKnobTravel, 0};
    SceneObject& state = *scene.FindObject(name + "State");
    state.transform.position = {-side * 26, 0};
    state.text->text = on ? "Вкл" : "Выкл";
}

}  // namespace krugl
