/*
 * Builds the menu's seven table windows and three notices into the scene. BuildTableWindows runs
 * one builder per window; each makes its frame first, then hangs texts, icons and buttons on the
 * panel that comes back. No press is handled and no live value is read here: buttons carry action
 * strings, and the texts built empty are found later by name and filled by other code. Pieces that
 * show only in some states are built as well and switched off, so that later code only has to flip
 * their active flag.
 */
#include "ui/screens/TableWindows.h"

#include <string>

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/screens/BonusWindow.h"
#include "ui/screens/InventoryWindow.h"
#include "ui/screens/OptionsWindow.h"
#include "ui/screens/ShopPotions.h"
#include "ui/story/ScrollTexts.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// The depths below count from this one: the backing of the stats lies at kZ - 1, behind the texts
// over it, and the open scroll page at kZ + 4, in front of the list rows built at kZ and kZ + 1.
constexpr int kZ = kWindowZ + 2;
// Children are placed from the panel's centre with y growing downwards, so a window's content has
// to stay within x -250 to 250 and y -350 to 350.
constexpr Vec2 kTableSize{500, 700};

// A window's words while what it holds is yet to be found in play.
SceneObject& Note(Scene& scene, const std::string& name, const std::string& words, Vec2 at, SceneObject& panel) {
    SceneObject& note = MakeText(scene, name, words, at, {440, 120}, style::kTextSmall, style::kInk, kZ, &panel);
    note.text->bold = false;
    return note;
}

// The value takes the plain name and the caption the name with "Caption" added, so a lookup by
// name reaches the text that changes. The value is also what is returned. The caption starts at x
// -200 and the value ends at x 200, which keeps both edges of the rows straight.
SceneObject& Row(Scene& scene, const std::string& name, const std::string& caption, float y, SceneObject& panel) {
    MakeText(scene, name + "Caption", caption, {-50, y}, {300, 30}, style::kTextSmall, style::kInk, kZ, &panel,
             Align::Left)
        .text->bold = false;
    return MakeText(scene, name, "", {140, y}, {120, 30}, style::kTextSmall, style::kInk, kZ, &panel, Align::Right);
}

// These three arrays share one index, the stat's number, which CharPlusName takes too. Reorder
// them together, or a "+" would raise another stat than the one above it.
constexpr const char* kStatCaptions[] = {"Живучесть", "Интеллект", "Удача"};
// The same strings stand in the header as kCharVitText, kCharIntText and kCharLuckText; change
// both places together or the lookups miss these texts.
constexpr const char* kStatTexts[] = {"CharVitText", "CharIntText", "CharLuckText"};
constexpr const char* kPlusActions[] = {"PlayerLevels.VitPlus", "PlayerLevels.IntPlus", "PlayerLevels.LuckPlus"};

// A stat's caption, its value and the "+" that buys a level for it.
void StatColumn(Scene& scene, int stat, SceneObject& panel) {
    // Gives -147, 0 and 147 for the stats 0, 1 and 2. With boxes 146 wide, neighbours are 1 apart
    // and the outer edges, at -220 and 220, meet those of the 440 wide backing.
    const float x = -147.0f + 147 * stat;
    MakeText(scene, std::string(kStatTexts[stat]) + "Caption", kStatCaptions[stat], {x, -114}, {146, 30},
             style::kTextSmall, style::kInk, kZ, &panel)
        .text->bold = false;
    MakeText(scene, kStatTexts[stat], "", {x, -83}, {146, 32}, style::kTextMedium, style::kInk, kZ, &panel);
    MakeCaptionButton(scene, CharPlusName(stat), "+1", {x, -22}, {120, 64}, style::kCheck, kPlusActions[stat], "",
                      panel, kZ);
}

// The position here is the number CharStatName takes. The loop that makes the rows counts to 7 on
// its own, so a new caption needs that bound raised as well.
constexpr const char* kStatisticCaptions[] = {"Собрано круглов", "Верных ответов", "Побеждено монстров",
                                              "Побеждено боссов", "Нанесено урона", "Получено урона",
                                              "Комбо-ударов"};

void BuildCharacterSheet(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kCharacterWindow, "Герой", kTableSize,
                                         "UIManager.ShowOrCloseCharacterWindow");
    MakeIcon(scene, kCharPortrait, "portrait_she.svg", {-150, -230}, 130, kZ, &panel);
    // The word is what shows until a name is set; a name too long for the 250 wide box shrinks
    // instead of running under the rename button.
    MakeText(scene, kCharNameText, "Игрок", {60, -274}, {250, 40}, 30, style::kInk, kZ, &panel).text->shrinkToFit =
        true;
    SceneObject& rename = MakeButton(scene, "CharRenameButton", {206, -274}, {44, 44}, style::kSign,
                                     "UIManager.ShowOrCloseChangeNameAndSex", "", kZ, &panel);
    // A child of the button, so {0, 0} is the button's middle and the pencil moves and hides with
    // it.
    MakeIcon(scene, "CharRenameIcon", "icon_pencil.svg", {0, 0}, 34, kZ + 1, &rename);
    MakeText(scene, kCharLevelText, "", {60, -232}, {260, 32}, style::kTextMedium, style::kBonus, kZ, &panel);
    MakeText(scene, kCharHpText, "", {60, -196}, {280, 28}, style::kTextSmall, style::kInk, kZ, &panel);
    MakeText(scene, kCharCrooglsText, "", {60, -166}, {280, 28}, style::kTextSmall, style::kInk, kZ, &panel);
    // The stat columns are siblings of this backing, not its children, so it stays behind them
    // only by its lower depth. It covers y -132 to 12, and the columns reach from -129 to 10.
    SceneObject& stats = MakePanel(scene, "CharStatsPanel", {0, -60}, {440, 144}, style::kSign, 20, kZ - 1, &panel);
    stats.shape->outline = style::kInk;
    stats.shape->outlineWidth = 2;
    for (int i = 0; i < 3; ++i) StatColumn(scene, i, panel);
    SceneObject& marker = MakeIcon(scene, kStatsMarker, "icon_marker.svg", {216, -134}, 34, kZ + 1, &panel);
    marker.active = false;
    MakeText(scene, "CharStatisticsTitle", "Достижения", {0, 34}, {300, 34}, style::kTextMedium, style::kInk, kZ,
             &panel);
    // The row centres run from 76 to 292, so the last one ends at 307, inside the panel's lower
    // edge at 350.
    for (int i = 0; i < 7; ++i)
        Row(scene, CharStatName(i), kStatisticCaptions[i], 76.0f + 36 * i, panel);
}

constexpr float kScrollRowsTop = -262;
// Rows are 74 high, which leaves a gap of 10 between them.
constexpr float kScrollRowStep = 84;

// Buy and Read are built in the same spot and Read starts hidden. Whoever shows one has to hide
// the other, or the two overlap.
void BuildScrollRow(Scene& scene, int i, SceneObject& list) {
    const std::string row = "ScrollRow" + std::to_string(i);
    SceneObject& back = MakePanel(scene, row, {0, kScrollRowsTop + kScrollRowStep * i}, {440, 74}, style::kSign, 18,
                                  kZ, &list);
    MakeText(scene, row + "Title", kScrollTexts[i].title, {-62, -12}, {290, 32}, 24, style::kInk, kZ + 1, &back,
             Align::Left);
    MakeText(scene, row + "World", kScrollTexts[i].world, {-62, 18}, {290, 24}, style::kTextSmall, style::kInk,
             kZ + 1, &back, Align::Left)
        .text->bold = false;
    MakeCaptionButton(scene, ScrollBuyBtnName(i), "Купить", {144, 0}, {144, 64}, style::kDigit,
                      "PlayerLevels.ScrollBuy", "", back, kZ + 1);
    // The row's index is written into the action itself, so row 2 calls
    // "PlayerLevels.ReadScroll(2)". It is the same index that picks the title from kScrollTexts.
    SceneObject& read = MakeCaptionButton(scene, ScrollReadBtnName(i), "Читать", {144, 0}, {144, 64}, style::kCheck,
                                          "PlayerLevels.ReadScroll(" + std::to_string(i) + ")", "", back, kZ + 1);
    read.active = false;
}

// The page hangs on the window's panel and not on the list, so the list can be hidden while the
// page is open. Its texts are empty because one page serves all the scrolls and is filled for the
// one being read.
void BuildScrollPage(Scene& scene, SceneObject& panel) {
    SceneObject& page = MakePanel(scene, kScrollPage, {0, 20}, {460, 620}, style::kPaper, 24, kZ + 4, &panel);
    page.shape->outline = style::kBonus;
    page.shape->outlineWidth = 4;
    page.active = false;
    MakeText(scene, kScrollPageTitle, "", {0, -252}, {420, 44}, 32, style::kInk, kZ + 5, &page);
    MakeText(scene, kScrollPageWorld, "", {0, -214}, {420, 28}, style::kTextSmall, style::kBonus, kZ + 5, &page);
    MakeText(scene, kScrollPageText, "", {0, -20}, {420, 340}, 22, style::kInk, kZ + 5, &page).text->bold = false;
    MakeCaptionButton(scene, kScrollPageClose, "Понятно!", {0, 236}, {240, 68}, style::kCheck,
                      "PlayerLevels.CloseScroll", "Return", page, kZ + 5);
}

void BuildScrolls(Scene& scene) {
    SceneObject& panel =
        MakeTableWindow(scene, kScrollsWindow, "Свитки", kTableSize, "UIManager.ShowOrCloseScrollWindow");
    // A bare object that draws nothing itself: it holds the rows and the croogls text so that one
    // flag hides them all. Unlike the pieces from the widget helpers, its space is set by hand.
    SceneObject& list = scene.CreateObject(kScrollList, &panel);
    list.space = Space::Screen;
    // There is room for six rows: row 5 ends at y 195, while a row 6 would cover 205 to 279 and
    // run into the croogls text, whose box begins at 232.
    for (int i = 0; i < kScrollCount; ++i) BuildScrollRow(scene, i, list);
    MakeText(scene, kScrollsCrooglsText, "", {0, 262}, {440, 60}, style::kTextSmall, style::kInk, kZ, &list);
    BuildScrollPage(scene, panel);
}

void BuildShop(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kShopWindow, "Лавка", kTableSize, "UIManager.ShowOrCloseShop");
    MakeIcon(scene, "ShopIcon", "icon_shop.svg", {-166, -236}, 110, kZ, &panel);
    MakeIcon(scene, "ShopCrystalIcon", "icon_crystal.svg", {-40, -262}, 36, kZ, &panel);
    MakeText(scene, kShopCrystalText, "", {78, -260}, {180, 36}, style::kTextMedium, style::kInk, kZ, &panel,
             Align::Left);
    // Starts visible while the potions panel below starts hidden; the two stand for each other, so
    // they are to be switched together.
    Note(scene, kShopPotionsPlaceholder, "Зелья продают героям\nс 10 уровня.\nСражайся и расти!", {0, 40}, panel);
    SceneObject& potions = scene.CreateObject(kShopPotionsPanel, &panel);
    potions.space = Space::Screen;
    potions.active = false;
    BuildShopPotions(scene, potions, kZ);
    // Hangs on the window's panel instead of the potions', so it stays within reach while the
    // potions are hidden.
    MakeCaptionButton(scene, kShopBonusesButton, "Вечные бонусы", {0, 300}, {300, 64}, style::kSign,
                      "UIManager.ShowOrCloseBonusPurchase", "", panel, kZ);
}

// The cards' centres are at y -150 and 100; at a height of 230 that leaves 20 between them. Only
// the first card takes the Return key, so the two never compete for it.
void BuildWorldCard(Scene& scene, int world, const char* title, const char* art, SceneObject& panel) {
    const std::string name = WorldCardName(world);
    SceneObject& card = MakeButton(scene, name, {0, -150.0f + 250 * world}, {420, 230}, style::kPaper,
                                   "UIManager.ChooseWorld(" + std::to_string(world) + ")", world == 0 ? "Return" : "",
                                   kZ, &panel);
    // MakeIcon takes a single size, so the picture is made with a dummy 1 and given its wide shape
    // on the next line.
    SceneObject& picture = MakeIcon(scene, name + "Art", art, {0, -16}, 1, kZ + 1, &card);
    picture.sprite->size = {400, 160};
    MakeText(scene, name + "Title", title, {0, 88}, {400, 40}, style::kTextMedium, style::kInk, kZ + 1, &card);
    // Only the second world gets a lock and an arrow. A lookup of WorldCardLockName(0) finds
    // nothing, so code that walks over both worlds must allow for that.
    if (world == 1) {
        MakeIcon(scene, WorldCardLockName(world), "icon_lock.svg", {0, -16}, 90, kZ + 2, &card);
        SceneObject& arrow = MakeIcon(scene, kGoNextWorldArrowBtn, "icon_marker.svg", {186, -96}, 44, kZ + 2, &card);
        arrow.active = false;
    }
}

void BuildWorldSelection(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kWorldSelection, "Миры", kTableSize,
                                         "UIManager.ShowOrCloseWorldSelection");
    BuildWorldCard(scene, 0, "Зеленера", "world_zelenera.svg", panel);
    BuildWorldCard(scene, 1, "Чернозём", "world_chernozem.svg", panel);
}

void BuildNoCrooglsNotice(Scene& scene) {
    SceneObject& panel = MakeNotice(scene, kNoCrooglsNotice, "Не хватает круглов", 34,
                                    "Побеждай монстров:\nиз них выкатываются круглы.\nВозвращайся, когда накопишь!");
    MakeCaptionButton(scene, kNoCrooglsNoticeClose, "Хорошо", {0, 100}, {240, 68}, style::kCheck,
                      "UIManager.CloseNotificationNoCroogls", "Return Escape", panel, kNoticeZ + 2);
}

// Its first button leads to the shop.
void BuildNoMannaNotice(Scene& scene) {
    SceneObject& panel = MakeNotice(scene, kNoMannaNotice, "Не хватает кристаллов", 26,
                                    "Кристаллов пока мало.\nЗагляни в лавку: там видно,\nсколько их у тебя.");
    MakeCaptionButton(scene, kGoToShopButton, "В лавку", {-100, 100}, {170, 68}, style::kSign,
                      "UIManager.NoMannaGoToShop", "", panel, kNoticeZ + 2);
    // Both keys belong to this button, so neither of them leads to the shop by accident.
    MakeCaptionButton(scene, kNoMannaNoticeClose, "Хорошо", {100, 100}, {170, 68}, style::kCheck,
                      "UIManager.CloseNotificationNoManna", "Return Escape", panel, kNoticeZ + 2);
}

// Accepting buys what was refused for croogls, paid in crystals.
void BuildCrooglsForCryNotice(Scene& scene) {
    SceneObject& panel = MakeNotice(scene, kCrooglsForCryNotice, "Не хватает круглов", 30,
                                    "Можно купить за кристаллы:");
    // MakeNotice has just made its body text under the notice's name with "Text" added, and this
    // lookup relies on that name. The text moves up to make room for the ware at y -20 and the
    // price at y 28.
    scene.FindObject(std::string(kCrooglsForCryNotice) + "Text")->transform.position = {0, -58};
    MakeText(scene, kCrooglsForCryWhat, "", {0, -20}, {380, 34}, style::kTextMedium, style::kBonus, kNoticeZ + 2,
             &panel);
    MakeIcon(scene, "CrooglsForCryIcon", "icon_crystal.svg", {-40, 28}, 40, kNoticeZ + 2, &panel);
    MakeText(scene, kCrooglsForCryPrice, "", {44, 28}, {120, 40}, style::kTextMedium, style::kInk, kNoticeZ + 2,
             &panel, Align::Left);
    // Here the keys are split: Return buys and Escape declines, unlike in the two notices above,
    // where both close.
    MakeCaptionButton(scene, kCrooglsForCryAccept, "Купить", {-100, 100}, {170, 68}, style::kCheck,
                      "CrystalOffer.BtnBuyCrooglsForCry", "Return", panel, kNoticeZ + 2);
    MakeCaptionButton(scene, kCrooglsForCryClose, "Не надо", {100, 100}, {170, 68}, style::kSign,
                      "CrystalOffer.Close", "Escape", panel, kNoticeZ + 2);
}

}  // namespace

// Call it once per scene: the names are fixed, so a second call would add a second set of objects
// under the same names.
void BuildTableWindows(Scene& scene) {
    BuildCharacterSheet(scene);
    BuildInventoryWindow(scene);
    BuildScrolls(scene);
    BuildOptionsWindow(scene);
    BuildShop(scene);
    BuildWorldSelection(scene);
    BuildBonusWindow(scene);
    BuildNoCrooglsNotice(scene);
    BuildNoMannaNotice(scene);
    BuildCrooglsForCryNotice(scene);
}

}  // namespace krugl
