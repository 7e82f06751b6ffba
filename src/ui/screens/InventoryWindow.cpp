/*
 * Builds the inventory window: a bag picture, the crystal count, one card for the alfa item and a
 * note below it. Everything is made once, under fixed names, in its not-yet-bought state. The
 * crystal count starts empty, so it shows nothing until a value is written to it by name.
 */
#include "ui/screens/InventoryWindow.h"

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = kWindowZ + 2;
constexpr Vec2 kWindowSize{500, 700};

SceneObject& Words(Scene& scene, const std::string& name, const std::string& words, Vec2 at, Vec2 box,
                   SceneObject& parent) {
    SceneObject& text = MakeText(scene, name, words, at, box, style::kTextSmall, style::kInk, kZ + 1, &parent);
    text.text->bold = false;
    return text;
}

// The alfa item brings nothing to a fight: it is a keepsake.
void BuildAlfaItem(Scene& scene, SceneObject& panel) {
    // The card spans y from 50 - 180 = -130 to 230. The bag icon above ends at -175 and the note
    // below starts at 250, so a taller card soon runs into one of them.
    SceneObject& card = MakePanel(scene, "AlfaItemCard", {0, 50}, {440, 360}, style::kPaper, 24, kZ, &panel);
    card.shape->outline = style::kBonus;
    card.shape->outlineWidth = 3;
    MakeIcon(scene, "AlfaItemArt", "item_alfa.svg", {0, -100}, 140, kZ + 1, &card);
    MakeText(scene, "AlfaItemTitle", "Амулет Альфа", {0, -8}, {400, 36}, style::kTextMedium, style::kInk, kZ + 1,
             &card);
    Words(scene, "AlfaItemWords",
          "Знак самых первых героев Кругла.\nСилы он не прибавляет, зато тихо\nсветится и напоминает: ты смелый!",
          {0, 60}, {420, 84}, card);
    SceneObject& buy = MakeCaptionButton(scene, kAlfaItemBuyButton, "55 кри", {0, 138}, {200, 64}, style::kDigit,
                                         "Shopping.BuyAlfaItemBonus", "", card, kZ + 1);
    MakeIcon(scene, "AlfaItemBuyIcon", "icon_crystal.svg", {-70, 0}, 32, kZ + 3, &buy);
    // Stands at the same point as the buy button, so the two would overlap if both were active.
    // Whoever turns this on has to turn the button off.
    SceneObject& owned = MakeText(scene, kAlfaItemOwnedMark, "Амулет у тебя в рюкзаке", {0, 138}, {400, 40},
                                  style::kTextSmall, style::kBonus, kZ + 1, &card);
    owned.active = false;
}

}  // namespace

void BuildInventoryWindow(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kInventoryWindow, "Вещи", kWindowSize, "UIManager.ShowOrCloseInventory");
    MakeIcon(scene, "InventoryBagIcon", "icon_bag.svg", {0, -230}, 110, kZ, &panel);
    MakeIcon(scene, "InventoryCrystalIcon", "icon_crystal.svg", {-200, -292}, 36, kZ, &panel);
    // Aligned left so that a growing number stays beside its icon: the box starts at -116 - 65 =
    // -181, just past the icon's right edge at -182.
    MakeText(scene, kInventoryCrystalText, "", {-116, -290}, {130, 36}, style::kTextMedium, style::kInk, kZ, &panel,
             Align::Left);
    BuildAlfaItem(scene, panel);
    Words(scene, "InventoryNote", "Всё, что ты найдёшь в пути,\nбудет лежать здесь.", {0, 280}, {440, 60}, panel);
}

}  // namespace krugl
