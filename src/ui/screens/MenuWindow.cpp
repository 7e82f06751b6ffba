/*
 * Builds the main menu, the plain backdrop behind windows opened from it, and the bottom bar. The
 * menu is one panel holding the character card, the weakness offer, the large buttons and the
 * sliding panels, all placed from its centre. The backdrop and the bar have no parent and are
 * placed in screen coordinates, so each is shown or hidden on its own. Parts that change are made
 * empty or inactive under fixed names, to be found and filled later.
 */
#include "ui/screens/MenuWindow.h"

#include <string>

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/screens/BuffOverview.h"
#include "ui/screens/MenuPanels.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// The highest layer asked for inside the menu's own buttons is the marker's kZ + 3, that is
// kWindowZ + 5, still under the sliding panels at kWindowZ + 8.
constexpr int kZ = kWindowZ + 2;
// Over every window, the map included; under the notices.
constexpr int kBarZ = kWindowZ + 24;

struct BarButton {
    const char* icon;
    const char* caption;
    const char* action;
    const char* marker;  // attention marker over it, or empty
};
// The bar's loop and its step both use the number 6, so adding or dropping an entry means changing
// them as well.
constexpr BarButton kBar[] = {
    {"icon_home.svg", "Меню", "UIManager.ShowOrCloseMenuWindow", ""},
    {"icon_hero.svg", "Герой", "UIManager.ShowOrCloseCharacterWindow", kCharacterMarker},
    {"icon_bag.svg", "Вещи", "UIManager.ShowOrCloseInventory", ""},
    {"icon_shop.svg", "Лавка", "UIManager.ShowOrCloseShop", kShopMarker},
    {"icon_scroll.svg", "Свитки", "UIManager.ShowOrCloseScrollWindow", kScrollsMarker},
    {"icon_gear.svg", "Опции", "UIManager.ShowOrCloseOptions", kOptionsMarker},
};

// Starts hidden; it is found by name when there is something to draw attention to.
SceneObject& Marker(Scene& scene, const std::string& name, Vec2 at, SceneObject& parent, int z) {
    SceneObject& marker = MakeIcon(scene, name, "icon_marker.svg", at, 34, z, &parent);
    marker.active = false;
    return marker;
}

void BuildCharacterCard(Scene& scene, SceneObject& panel) {
    SceneObject& card = MakePanel(scene, "MenuCard", {0, -200}, {460, 250}, style::kPanel, 26, kZ, &panel);
    card.shape->shadow = true;
    MakeIcon(scene, kMenuPortrait, "portrait_she.svg", {-130, -6}, 170, kZ + 1, &card);
    MakeText(scene, kMenuNameText, "Игрок", {80, -82}, {250, 40}, 32, style::kWhite, kZ + 1, &card)
        .text->shrinkToFit = true;
    SceneObject& rename = MakeButton(scene, "MenuRenameButton", {196, -82}, {44, 44}, style::kPaper,
                                     "UIManager.ShowOrCloseChangeNameAndSex", "", kZ + 1, &card);
    MakeIcon(scene, "MenuRenameIcon", "icon_pencil.svg", {0, 0}, 34, kZ + 2, &rename);
    MakeText(scene, kMenuLevelText, "", {80, -38}, {250, 34}, style::kTextMedium, style::kGold, kZ + 1, &card);
    // Three hearts at x = 30, 76 and 122; being 40 wide, they keep a gap of 6.
    for (int i = 0; i < 3; ++i)
        MakeIcon(scene, MenuHeartName(i), "icon_heart.svg", {30.0f + 46 * i, 8}, 40, kZ + 1, &card);
    // The caption and the percentage are children of this row, so its one active flag shows or
    // hides them together. It ends at x = 54 + 99 = 153, short of the weakness indicator, which
    // starts at 167.
    SceneObject& penalty = MakePanel(scene, kDebafTextRow, {54, 52}, {198, 34}, style::kClearDark, 14, kZ + 1,
                                     &card);
    MakeText(scene, "DebafCaptionMenu", "Слабость", {-30, 0}, {130, 30}, style::kTextSmall, style::kWhite, kZ + 2,
             &penalty);
    MakeText(scene, kDebafText, "-0%", {58, 0}, {70, 30}, style::kTextSmall, style::kWhite, kZ + 2, &penalty);
    penalty.active = false;
    MakeBuffIndicator(scene, 1, kDebafIcon, {190, 54}, 46, kZ + 1, &card);
    MakeBuffIndicator(scene, 2, kPotionsIcon, {190, 2}, 46, kZ + 1, &card);
    MakeIcon(scene, "MenuCrooglIcon", "icon_croogl.svg", {-30, 96}, 34, kZ + 1, &card);
    // Aligned left from x = 60 - 75 = -15, so the number begins beside its icon however many
    // digits it has.
    MakeText(scene, kMenuCrooglText, "", {60, 98}, {150, 34}, 22, style::kGold, kZ + 1, &card, Align::Left);
    MakeIcon(scene, "MenuCrystalIcon", "icon_crystal.svg", {156, 96}, 30, kZ + 1, &card);
    MakeText(scene, kMenuCrystalText, "", {204, 98}, {70, 34}, 22, style::kSign, kZ + 1, &card, Align::Left);
}

// While the death's weakness lasts, the menu counts it down under the
// card and offers to lift it for crystals or for an advert.
void BuildDebuffOffer(Scene& scene, SceneObject& panel) {
    // A bare holder with no shape of its own: its active flag switches the timer and both buttons
    // together. The 50-high buttons around y = -42 fill the gap between the card's foot at -75 and
    // the top of the play button at 2.
    SceneObject& offer = scene.CreateObject(kBuyHeartsBtn1, &panel);
    offer.space = Space::Screen;
    offer.transform.position = {0, -42};
    offer.active = false;
    MakeIcon(scene, "DebafTimerIconMenu", "icon_timer.svg", {-212, 0}, 28, kZ, &offer);
    MakeText(scene, kDebafTimerMenuWin, "", {-164, 0}, {64, 30}, style::kTextSmall, style::kClearDark, kZ, &offer);
    SceneObject& buy = MakeCaptionButton(scene, "DebafBuyButtonMenu", "Снять за 10", {-38, 0}, {172, 50},
                                         style::kSign, "GameManager.HeartsBuyMana", "", offer, kZ);
    // The caption is a separate object named after its button. The result is used without a null
    // check, so this must come after the button is made and use the very same name.
    Text& buyCaption = *scene.FindObject(CaptionName("DebafBuyButtonMenu"))->text;
    // Makes room for the crystal on the right: a box 132 wide around -16 ends at x = 50, and the
    // icon starts at 52.
    scene.FindObject(CaptionName("DebafBuyButtonMenu"))->transform.position.x = -16;
    buyCaption.fontSize = 22;
    buyCaption.box.x = 132;
    buyCaption.shrinkToFit = true;
    MakeIcon(scene, "DebafBuyIconMenu", "icon_crystal.svg", {64, 0}, 24, kZ + 2, &buy);
    // Starts at x = 54, right after the buy button's end at 48. It has no icon, so its caption
    // stays centred.
    SceneObject& advert = MakeCaptionButton(scene, kDebafAdButtonMenu, "За рекламу", {140, 0}, {172, 50},
                                            style::kDigit, "RewardedAdMob.ShowRewardedAd(0)", "", offer, kZ);
    Text& advertCaption = *scene.FindObject(CaptionName(kDebafAdButtonMenu))->text;
    advertCaption.fontSize = 22;
    advertCaption.shrinkToFit = true;
    advert.shape->radius = 22;
}

void BuildMenuButtons(Scene& scene, SceneObject& panel) {
    SceneObject& play = MakeCaptionButton(scene, kMenuPlayButton, "Играть", {0, 52}, {380, 100}, style::kCheck,
                                          "UIManager.ShowOrCloseCampain", "Return", panel, kZ);
    scene.FindObject(CaptionName(kMenuPlayButton))->text->fontSize = style::kTextLarge;
    MakeIcon(scene, "MenuPlayIcon", "icon_map.svg", {-150, 0}, 62, kZ + 2, &play);
    SceneObject& worlds = MakeCaptionButton(scene, "MenuWorldsButton", "Миры", {0, 168}, {300, 74}, style::kSign,
                                            "UIManager.ShowOrCloseWorldSelection", "", panel, kZ);
    MakeIcon(scene, "MenuWorldsIcon", "icon_globe.svg", {-112, 0}, 50, kZ + 2, &worlds);
    SceneObject& upgrades = MakeCaptionButton(scene, kMenuUpgradesButton, "Вечные бонусы", {0, 266}, {340, 70},
                                              style::kDigit, "UIManager.ShowOrCloseBonusPurchase", "", panel, kZ);
    MakeIcon(scene, "MenuUpgradesIcon", "icon_star_badge.svg", {-140, 0}, 46, kZ + 2, &upgrades);
    scene.FindObject(CaptionName(kMenuUpgradesButton))->transform.position.x = 14;  // clear of the badge
    Marker(scene, kUpgradesMarker, {160, -30}, upgrades, kZ + 3);
    // The button and its marker each start inactive under their own flag, so turning on the button
    // does not bring up the marker.
    upgrades.active = false;
}

}  // namespace

// MakeWindow returns the inner panel, while the name kMenuWindow finds the window around it; that
// is why the backdrop colour is set through a lookup and the position through the reference.
void BuildMenuWindow(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kMenuWindow, {500, 680});
    // The menu is a screen of its own: nothing of the battle shows around it.
    scene.FindObject(kMenuWindow)->shape->fill = style::kDesk;
    // Lifts the whole menu by 30, since everything below hangs from this panel. The title at -388
    // stands above the panel's own top edge at -340.
    panel.transform.position.y = -30;
    MakeText(scene, "MenuTitle", "Кругл", {0, -388}, {400, 70}, 60, style::kGold, kZ, &panel).text->outline = true;
    BuildCharacterCard(scene, panel);
    BuildDebuffOffer(scene, panel);
    BuildMenuButtons(scene, panel);
    BuildMenuPanels(scene, panel);
}

// Behind the windows opened from the menu, where no battle runs.
void BuildMenuBackground(Scene& scene) {
    // Centred on {270, 480} at 540 by 960, it covers the screen from corner to corner. One layer
    // below kWindowZ, it lies behind the windows, and it blocks the pointer so that presses beside
    // a window do not reach what is underneath.
    SceneObject& back = MakePanel(scene, kMenuBackground, {270, 480}, {540, 960}, style::kDesk, 0, kWindowZ - 1);
    back.blocksPointer = true;
    back.active = false;
}

void BuildBottomBar(Scene& scene) {
    SceneObject& bar = MakePanel(scene, kBottomBar, {270, 910}, {536, 96}, style::kPanel, 26, kBarZ);
    bar.shape->shadow = true;
    bar.blocksPointer = true;
    // Splits the bar's width into six equal cells of about 89.3. The half added to i centres each
    // button in its cell: i = 0 stands at about -223.3 and i = 5 at 223.3, with 8 left between
    // neighbours.
    constexpr float kStep = 536.0f / 6;
    for (int i = 0; i < 6; ++i) {
        const BarButton& b = kBar[i];
        const std::string name = BottomBtnName(i);
        SceneObject& button = MakeButton(scene, name, {-268 + kStep * (i + 0.5f), 0}, {kStep - 8, 84},
                                         style::kPaper, b.action, "", kBarZ + 1, &bar);
        MakeIcon(scene, name + "Icon", b.icon, {0, -12}, 46, kBarZ + 2, &button);
        MakeText(scene, name + "Label", b.caption, {0, 26}, {kStep - 10, 24}, 16, style::kInk, kBarZ + 2, &button);
        // An empty name means no marker. The first character is read directly, so the table must
        // hold an empty string there and not null.
        if (*b.marker) Marker(scene, b.marker, {28, -30}, button, kBarZ + 3);
    }
    bar.active = false;
}

}  // namespace krugl
