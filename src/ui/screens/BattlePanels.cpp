/*
 * Builds the battle's smaller panels in screen coordinates: the monster's plate, the player's
 * health bar, the spell row with the combo button, and the hint for the first answer. Texts start
 * empty, bars full, and whatever the battle has yet to unlock or show starts inactive. The game
 * code later finds these objects by name and changes them, so names and starting states matter as
 * much as the layout.
 */
#include "ui/screens/BattlePanels.h"

#include <string>

#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

// Base layer of these panels; the offsets added to it stack backs, fills, icons and texts in that
// order.
constexpr int kPanelZ = 10;

// The place in the array is the spell type, while x sets the place on the screen. Type 0 therefore
// stands last, at 236, after types 1 to 3 at 44, 108 and 172.
struct SpellButton {
    const char* icon;
    float x;
};
// By spell type: random, water, fire, air.
constexpr SpellButton kSpellButtons[] = {
    {"icon_spell_random.svg", 236}, {"proj_water_0.svg", 44}, {"proj_fire_0.svg", 108}, {"proj_air_0.svg", 172}};
// With the size of 56 the row spans 466 to 522, just above the timer bar, whose top is at 527.
constexpr float kSpellRowY = 494;
constexpr float kSpellButtonSize = 56;

void BuildMobPanel(Scene& scene) {
    SceneObject& panel = MakePanel(scene, kMobPanel, {392, 266}, {272, 72}, style::kPanel, 18, kPanelZ);
    panel.shape->shadow = true;
    MakeText(scene, kMobNameText, "", {0, -20}, {256, 26}, 22, style::kWhite, kPanelZ + 1, &panel)
        .text->shrinkToFit = true;
    MakeText(scene, kMobTypeText, "", {0, 2}, {256, 22}, style::kTextSmall, style::kDigit, kPanelZ + 1, &panel)
        .text->bold = false;
    MakePanel(scene, "MobHpBack", {0, 23}, {240, 18}, style::kTimerBack, 9, kPanelZ + 1, &panel);
    SceneObject& fill = MakePanel(scene, kMobHpFill, {0, 23}, {240, 18}, style::kHpMob, 9, kPanelZ + 2, &panel);
    // A horizontal fill of 1 is a full bar; lowering the amount shortens the fill and uncovers the
    // dark back of the same size beneath it.
    fill.fill = ImageFill{ImageFill::Horizontal, 1};
    MakeText(scene, kMobHpText, "", {0, 23}, {240, 18}, 15, style::kWhite, kPanelZ + 3, &panel).text->outline = true;
}

// These pieces have no parent and lie over the HUD bar, under the hit-point number. They are seen
// only because their layers are above the bar's own.
void BuildPlayerBar(Scene& scene) {
    MakePanel(scene, "HpBack", {140, 62}, {104, 10}, style::kTimerBack, 5, kPanelZ + 1);
    SceneObject& fill = MakePanel(scene, kHpFill, {140, 62}, {104, 10}, style::kHpPlayer, 5, kPanelZ + 2);
    fill.fill = ImageFill{ImageFill::Horizontal, 1};
}

void BuildSpellButtons(Scene& scene) {
    for (int type = 0; type < 4; ++type) {
        const SpellButton& b = kSpellButtons[type];
        const std::string n = std::to_string(type);
        const Vec2 at{b.x, kSpellRowY};
        // The locked plate and the real button share one spot. The plate starts visible and the
        // button hidden, so unlocking a spell means switching both.
        SceneObject& locked = MakePanel(scene, SpellLockedName(type), at, {kSpellButtonSize, kSpellButtonSize},
                                        style::kLocked, 18, kPanelZ);
        MakeIcon(scene, "SpellLockIcon" + n, "icon_lock.svg", {0, 0}, 30, kPanelZ + 1, &locked);
        // The type goes into the action as its argument, for example "Spells.ChooseSpellBtn(2)"
        // for fire.
        SceneObject& button = MakeButton(scene, SpellButtonName(type), at, {kSpellButtonSize, kSpellButtonSize},
                                         style::kPaper, "Spells.ChooseSpellBtn(" + n + ")", "", kPanelZ + 1);
        button.shape->radius = 18;
        button.active = false;
        MakeIcon(scene, "SpellIcon" + n, b.icon, {0, 0}, 42, kPanelZ + 2, &button);
    }
    SceneObject& combo = MakeButton(scene, kComboButton, {496, kSpellRowY}, {kSpellButtonSize, kSpellButtonSize},
                                    style::kPaper, "Damage.Combo", "", kPanelZ + 1);
    combo.shape->radius = 18;
    // The same picture is set as the button's override and as the sprite, so both start in the off
    // state.
    combo.button->overrideImage = "btn_combo_off.svg";
    combo.sprite = Sprite{"btn_combo_off.svg", {48, 48}};
    combo.active = false;
    SceneObject& hint = MakePanel(scene, kComboHint, {496, kSpellRowY - 44}, {20, 20}, style::kClear, 10, kPanelZ + 3);
    hint.active = false;
}

void BuildFirstAnswerHint(Scene& scene) {
    // Centred at 494 - 66 = 428, the hint ends at 457, 9 above the spell buttons, and its layer is
    // over the rest of this group.
    SceneObject& hint = MakePanel(scene, kFirstAnswerScreamer, {270, kSpellRowY - 66}, {290, 58}, style::kPaper, 16, kPanelZ + 5);
    hint.shape->outline = style::kInk;
    hint.shape->outlineWidth = 2;
    hint.shape->shadow = true;
    MakeText(scene, "FirstAnswerHintText", "Набери ответ и нажми\nзелёную кнопку!", {0, 0}, {264, 54},
             style::kTextSmall, style::kInk, kPanelZ + 6, &hint);
    hint.AddAnimator().SetController(HintAnimations());
    hint.active = false;
}

}  // namespace

void BuildBattlePanels(Scene& scene) {
    BuildMobPanel(scene);
    BuildPlayerBar(scene);
    BuildSpellButtons(scene);
    BuildFirstAnswerHint(scene);
}

}  // namespace krugl
