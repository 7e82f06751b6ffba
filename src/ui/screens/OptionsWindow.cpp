#include "ui/screens/OptionsWindow.h"

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = kWindowZ + 2;
constexpr Vec2 kTableSize{500, 700};
constexpr Vec2 kSwitchSize{132, 60};
constexpr float kKnobTravel = 36;
constexpr Color kSwitchOff = Color::Rgb(190, 184, 204);

constexpr const char* kCaptions[kOptionSwitches] = {"День и ночь", "Все звуки", "Музыка", "Погода"};

void BuildSwitchRow(Scene& scene, int i, SceneObject& panel) {
    const float y = -60.0f + 100 * i;
    const std::string name = OptionSwitchName(i);
    MakeText(scene, name + "Caption", kCaptions[i], {-70, y}, {260, 40}, style::kTextMedium, style::kInk, kZ, &panel,
             Align::Left);
    SceneObject& pill = MakeButton(scene, name, {140, y}, kSwitchSize, style::kCheck, kOptionSwitchActions[i], "", kZ, &panel);
    pill.shape->radius = kSwitchSize.y / 2;
    SceneObject& knob = MakePanel(scene, OptionSwitchKnobName(i), {0, 0}, {48, 48}, style::kWhite, 24, kZ + 1, &pill);
    knob.shape->outline = style::kInk;
    knob.shape->outlineWidth = 2;
    MakeText(scene, OptionSwitchStateName(i), "", {0, 0}, {70, 30}, style::kTextSmall, style::kInk, kZ + 1, &pill);
    ShowOptionSwitch(scene, i, true);
}

}  // namespace

void BuildOptionsWindow(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kOptionsWindow, "Опции", kTableSize, "UIManager.ShowOrCloseOptions");
    MakeIcon(scene, "OptionsIcon", "icon_gear.svg", {0, -220}, 110, kZ, &panel);
    MakeText(scene, "OptionsHint", "Настрой игру так,\nкак тебе нравится!", {0, -130}, {440, 70}, style::kTextSmall,
             style::kInk, kZ, &panel)
        .text->bold = false;
    for (int i = 0; i < kOptionSwitches; ++i) BuildSwitchRow(scene, i, panel);
}

void ShowOptionSwitch(Scene& scene, int i, bool on) {
    const float side = on ? 1.0f : -1.0f;
    scene.FindObject(OptionSwitchName(i))->shape->fill = on ? style::kCheck : kSwitchOff;
    scene.FindObject(OptionSwitchKnobName(i))->transform.position = {side * kKnobTravel, 0};
    SceneObject& state = *scene.FindObject(OptionSwitchStateName(i));
    state.transform.position = {-side * 26, 0};
    state.text->text = on ? "Вкл" : "Выкл";
}

}  // namespace krugl
