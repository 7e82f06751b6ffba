/*
 * Builds the window that sells the permanent bonuses: a balance, a row per bonus, a block below
 * the rows and a note at the bottom. Two blocks share that lower place, the offer of all three
 * bonuses and the upgrade, and the upgrade starts hidden. In each row the buy button and the
 * bought mark share a spot in the same way, so swapping either pair means changing both active
 * flags. Nothing here reads the player's state: the balance, effect, level and upgrade price texts
 * are made empty.
 */
#include "ui/screens/BonusWindow.h"

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = kWindowZ + 2;
constexpr Vec2 kWindowSize{500, 700};
constexpr float kRowsTop = -200;
constexpr float kRowStep = 112;
// The centre of both lower blocks. The last row ends at -200 + 2 * 112 + 50 = 74 and a block 110
// high starts at 142 - 55 = 87, which leaves 13 between them.
constexpr float kBlockY = 142;
constexpr float kTextX = -28;  // the left-aligned texts of a row or a block
// The box is centred on kTextX, so it ends at -28 + 134 = 106, just short of the buy button, which
// starts at 164 - 56 = 108. Widening either one makes them overlap.
constexpr float kTextWidth = 268;
constexpr int kEffectSize = 16;
constexpr Vec2 kBuySize{112, 60};

struct BonusLook {
    const char* caption;
    const char* art;
    const char* action;
};
// The position in this table is the bonus number that the name functions take, so the order has to
// stay HP, croogls, damage. BuildBonusWindow loops to a literal 3, which must grow along with the
// table.
constexpr BonusLook kBonusLooks[] = {
    {"Больше здоровья", "icon_hp.svg", "Shopping.BtnBuyHpBonus"},
    {"Больше круглов", "icon_croogl.svg", "Shopping.BtnBuyCrooglsBonus"},
    {"Больше урона", "proj_fire_0.svg", "Shopping.BtnBuyDamageBonus"},
};

SceneObject& LeftText(Scene& scene, const std::string& name, const std::string& text, Vec2 at, Vec2 box,
                      int size, Color color, SceneObject& parent) {
    return MakeText(scene, name, text, at, box, size, color, kZ + 1, &parent, Align::Left);
}

SceneObject& BuyButton(Scene& scene, const std::string& name, const std::string& price, const char* action,
                       SceneObject& parent) {
    SceneObject& buy =
        MakeCaptionButton(scene, name, price, {164, 0}, kBuySize, style::kDigit, action, "", parent, kZ + 1);
    // MakeCaptionButton returns only the button, so its caption is fetched by name to set the
    // font.
    SceneObject* caption = scene.FindObject(CaptionName(name));
    caption->text->fontSize = 22;
    caption->text->shrinkToFit = true;
    return buy;
}

void BuildBonusRow(Scene& scene, int bonus, SceneObject& panel) {
    const BonusLook& look = kBonusLooks[bonus];
    // The row centres come out at -200, -88 and 24; rows 100 high leave gaps of 12.
    SceneObject& row = MakePanel(scene, "BonusRow" + std::to_string(bonus), {0, kRowsTop + kRowStep * bonus},
                                 {460, 100}, style::kSign, 20, kZ, &panel);
    MakeIcon(scene, "BonusArt" + std::to_string(bonus), look.art, {-192, 0}, 64, kZ + 1, &row);
    LeftText(scene, "BonusCaption" + std::to_string(bonus), look.caption, {kTextX, -24}, {kTextWidth, 32}, 24, style::kInk,
             row);
    LeftText(scene, BonusPercentTextName(bonus), "", {kTextX, 18}, {kTextWidth, 44}, kEffectSize, style::kInk, row)
        .text->bold = false;
    BuyButton(scene, BonusBuyBtnName(bonus), "250 кри", look.action, row);
    // Has the same centre and size as the buy button, so only one of the two can be shown at a
    // time; the row starts with the button.
    SceneObject& bought = MakeText(scene, BonusBoughtTextName(bonus), "Куплено", {164, 0}, kBuySize,
                                   style::kTextSmall, style::kBonus, kZ + 1, &row);
    bought.active = false;
}

SceneObject& Block(Scene& scene, const std::string& name, SceneObject& panel) {
    SceneObject& block = MakePanel(scene, name, {0, kBlockY}, {460, 110}, style::kPaper, 20, kZ, &panel);
    block.shape->outline = style::kBonus;
    block.shape->outlineWidth = 3;
    return block;
}

void BuildAllBonusesBlock(Scene& scene, SceneObject& panel) {
    SceneObject& block = Block(scene, kAllBonusesBlock, panel);
    MakeIcon(scene, "AllBonusesArt", "icon_star_badge.svg", {-192, 0}, 64, kZ + 1, &block);
    LeftText(scene, "AllBonusesCaption", "Все три сразу", {kTextX, -20}, {kTextWidth, 32}, 24, style::kInk, block);
    LeftText(scene, "AllBonusesSaving", "дешевле на 250 кри", {kTextX, 16}, {kTextWidth, 28}, style::kTextSmall,
             style::kBonus, block);
    // The prices are plain captions that have to agree: three rows at 250 make 750, and 750 - 500
    // is the saving of 250 named above.
    BuyButton(scene, kAllBonusesButton, "500 кри", "Shopping.BtnBuyAllBonuses", block);
}

void BuildBonusUpBlock(Scene& scene, SceneObject& panel) {
    SceneObject& block = Block(scene, kBonusUpBlock, panel);
    // Lies exactly over the block with all three bonuses, so the two must not be active together.
    block.active = false;
    MakeIcon(scene, "BonusUpArt", "icon_level.svg", {-192, 0}, 64, kZ + 1, &block);
    LeftText(scene, "BonusUpCaption", "Усилить бонусы", {kTextX, -26}, {kTextWidth, 32}, 24, style::kInk, block);
    LeftText(scene, kBonusUpLevelText, "", {kTextX, 18}, {kTextWidth, 44}, kEffectSize, style::kInk, block)
        .text->bold = false;
    SceneObject& buy = BuyButton(scene, kBonusUpButton, "", "Shopping.BtnBuyBonusUp", block);
    buy.transform.position.y = 4;
}

void BuildBalance(Scene& scene, SceneObject& panel) {
    MakeIcon(scene, "BonusCrystalIcon", "icon_crystal.svg", {-200, -292}, 36, kZ, &panel);
    MakeText(scene, kBonusCrystalText, "", {-116, -290}, {130, 36}, style::kTextMedium, style::kInk, kZ, &panel,
             Align::Left);
}

}  // namespace

void BuildBonusWindow(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kBonusWindow, "Вечные бонусы", kWindowSize,
                                         "UIManager.ShowOrCloseBonusPurchase");
    BuildBalance(scene, panel);
    for (int bonus = 0; bonus < 3; ++bonus) BuildBonusRow(scene, bonus, panel);
    BuildAllBonusesBlock(scene, panel);
    BuildBonusUpBlock(scene, panel);
    SceneObject& note = MakeText(scene, kBonusNote,
                                 "Вечные бонусы остаются с тобой навсегда.\nКупи любой — и потом его можно\n"
                                 "усиливать за круглы.",
                                 {0, 268}, {440, 84}, style::kTextSmall, style::kInk, kZ, &panel);
    note.text->bold = false;
}

}  // namespace krugl
