/*
 * Builds the potion part of the shop: four equal rows and a note above them, all under the
 * caller's panel. A potion's index picks its look, its row, its object names and the number passed
 * to its three buttons' actions, so these agree as long as the table keeps the potions' order.
 * Strength, countdown and price are created empty, to be filled through the names from the header.
 */
#include "ui/screens/ShopPotions.h"

#include "engine/Scene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

struct PotionLook {
    const char* caption;
    const char* hint;  // what it does, while none runs
    const char* art;
};
// BuildShopPotions counts to a literal 4, so a potion added here needs that loop changed too.
constexpr PotionLook kPotionLooks[] = {
    {"Здоровье", "больше жизни", "potion_hp.svg"},
    {"Сила", "сильнее удар", "potion_dmg.svg"},
    {"Круглы", "больше круглов", "potion_croogls.svg"},
    {"Скорость", "больше времени", "potion_speed.svg"},
};

// Row centres fall at -112, -12, 88 and 188; rows 90 high leave gaps of 10.
constexpr float kRowsTop = -112;
constexpr float kRowStep = 100;

// For example, "BaffTimers.BtnBaffPlus" and potion 2 give "BaffTimers.BtnBaffPlus(2)".
std::string WithPotion(const char* action, int potion) { return std::string(action) + "(" + std::to_string(potion) + ")"; }

void BuildPotionRow(Scene& scene, int potion, SceneObject& panel, int z) {
    const std::string name = PotionName(potion);
    SceneObject& row = MakePanel(scene, name, {0, kRowsTop + kRowStep * potion}, {460, 90}, style::kSign, 20, z,
                                 &panel);
    MakeIcon(scene, name + "Art", kPotionLooks[potion].art, {-194, 0}, 70, z + 1, &row);
    MakeText(scene, name + "Caption", kPotionLooks[potion].caption, {-90, -16}, {130, 32}, 24, style::kInk, z + 1,
             &row, Align::Left)
        .text->shrinkToFit = true;
    SceneObject& hint = MakeText(scene, PotionHintName(potion), kPotionLooks[potion].hint, {-90, 20}, {130, 26}, 16,
                                 style::kInk, z + 1, &row, Align::Left);
    hint.text->bold = false;
    hint.text->shrinkToFit = true;
    // Shares the hint's exact box. While this text is empty the hint can stay visible; once a
    // countdown is written, the hint must be hidden or the two overlap.
    MakeText(scene, PotionTimerName(potion), "", {-90, 20}, {130, 26}, style::kTextSmall, style::kInk, z + 1, &row,
             Align::Left);
    MakeCaptionButton(scene, PotionMinusName(potion), "−", {2, 0}, {46, 56}, style::kPaper,
                      WithPotion("BaffTimers.BtnBaffMinus", potion), "", row, z + 1);
    MakeText(scene, PotionStrengthName(potion), "", {52, 0}, {58, 32}, 22, style::kInk, z + 1, &row);
    MakeCaptionButton(scene, PotionPlusName(potion), "+", {102, 0}, {46, 56}, style::kPaper,
                      WithPotion("BaffTimers.BtnBaffPlus", potion), "", row, z + 1);
    SceneObject& buy = MakeCaptionButton(scene, PotionBuyName(potion), "", {178, 0}, {98, 64}, style::kDigit,
                                         WithPotion("BaffTimers.BtnBuyBaffCroogls", potion), "", row, z + 1);
    // The button's caption is an object of its own, so its font is reached by name through
    // CaptionName, after the button has been made.
    SceneObject* caption = scene.FindObject(CaptionName(buy.name));
    caption->text->fontSize = 22;
    caption->text->shrinkToFit = true;
}

}  // namespace

void BuildShopPotions(Scene& scene, SceneObject& panel, int z) {
    for (int potion = 0; potion < 4; ++potion) BuildPotionRow(scene, potion, panel, z);
    // The note's lower edge is at -175, which clears the first row's top at -157.
    SceneObject& note = MakeText(scene, "ShopPotionsNote", "Зелье действует 20 минут,\nдаже когда игра закрыта.",
                                 {64, -202}, {300, 54}, style::kTextSmall, style::kInk, z, &panel);
    note.text->bold = false;
}

}  // namespace krugl
