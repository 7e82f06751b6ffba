/*
 * Builds the windows that interrupt or end a battle: the result window, the offer to continue
 * after a defeat, and the first death's scene. Buttons carry their behaviour as action strings
 * naming a manager and a method, so nothing is decided here. Several pieces stand for alternative
 * states, such as the weakness offer and the plain line, and share a place; the code that opens a
 * window has to choose between them. Captions are adjusted after their buttons are made, through a
 * lookup by name.
 */
#include "ui/screens/BattleWindows.h"

#include <string>

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/story/FirstDeathScene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Used for both the caption and the action's argument, so the price shown and the price passed
// cannot differ.
constexpr int kContinuePrice = 5;

// While the death's weakness lasts, the window counts it down and offers
// to lift it for crystals or for an advert; otherwise a plain line parts
// the window.
SceneObject& BuildDebuffOffer(Scene& scene, SceneObject& panel) {
    // A bare parent that lets the countdown and its two buttons be shown, hidden and moved as one.
    SceneObject& offer = scene.CreateObject(kBuyHeartsBtn0, &panel);
    offer.space = Space::Screen;
    offer.transform.position = {0, 10};
    offer.active = false;
    MakeText(scene, "DebafCaption", "Слабость пройдёт через", {-40, -26}, {300, 30}, style::kTextSmall, style::kInk,
             kWindowZ + 2, &offer)
        .text->bold = false;
    MakeText(scene, kDebafTimerEndWin, "", {140, -26}, {90, 30}, style::kTextSmall, style::kClearDark, kWindowZ + 2,
             &offer);
    // The 10 is only caption text: the action passes no amount, so a change of price must be made
    // here as well as where it is charged.
    SceneObject& buy = MakeCaptionButton(scene, kDebafBuyButton, "Снять за 10", {-104, 22}, {196, 56}, style::kSign,
                                         "GameManager.HeartsBuyMana", "", offer);
    SceneObject& buyCaption = *scene.FindObject(CaptionName(kDebafBuyButton));
    // Makes room for the crystal: the caption now spans -89 to 61, and the icon begins at 61.
    buyCaption.transform.position.x = -14;
    buyCaption.text->fontSize = 24;
    buyCaption.text->box.x = 150;
    buyCaption.text->shrinkToFit = true;
    MakeIcon(scene, "DebafBuyIcon", "icon_crystal.svg", {74, 0}, 26, kWindowZ + 3, &buy);
    MakeCaptionButton(scene, kDebafAdButton, "За рекламу", {104, 22}, {196, 56}, style::kDigit,
                      "RewardedAdMob.ShowRewardedAd(0)", "", offer);
    Text& advertCaption = *scene.FindObject(CaptionName(kDebafAdButton))->text;
    advertCaption.fontSize = 24;
    advertCaption.shrinkToFit = true;
    // The line belongs to the panel and not to the offer, so it can be shown while the offer is
    // hidden. Both start hidden.
    SceneObject& line = MakePanel(scene, kSepLineEnd, {0, 0}, {360, 4}, style::kLocked, 2, kWindowZ + 2, &panel);
    line.active = false;
    return offer;
}

// A counter row: a caption on the left, the value on the right.
SceneObject& MakeCounterRow(Scene& scene, const std::string& name, const std::string& caption, float y,
                            SceneObject& panel) {
    MakeText(scene, name + "Caption", caption, {-60, y}, {260, 34}, style::kTextSmall, style::kInk, kWindowZ + 2,
             &panel, Align::Left)
        .text->bold = false;
    // Returns the value's text so that the caller can restyle it. The caption ends at x 70 where
    // the value begins, and the value ends at 190, leaving room for a croogl icon at 210.
    return MakeText(scene, name, "", {130, y}, {120, 34}, style::kTextMedium, style::kInk, kWindowZ + 2, &panel,
                    Align::Right);
}

void BuildEndResult(Scene& scene, SceneObject& panel) {
    MakeText(scene, kEndTitle, "", {0, -270}, {400, 60}, style::kTextLarge, style::kInk, kWindowZ + 2, &panel);
    SceneObject& stars = MakeIcon(scene, kEndStars, "stars_0.svg", {0, -200}, 1, kWindowZ + 2, &panel);
    stars.sprite->size = {252, 84};
    stars.active = false;
    MakeCounterRow(scene, kEndScoreText, "Верные ответы", -136, panel);
    MakeCounterRow(scene, kEndCrooglsText, "Собрано круглов", -96, panel);
    SceneObject& bonus = MakeCounterRow(scene, kEndBonusText, "Награда за звёзды", -56, panel);
    // Only the value takes the bonus colour; its caption stays like those of the other rows.
    bonus.text->color = style::kBonus;
    MakeIcon(scene, "EndCrooglsIcon", "icon_croogl.svg", {210, -96}, 28, kWindowZ + 2, &panel);
    MakeIcon(scene, "EndBonusIcon", "icon_croogl.svg", {210, -56}, 28, kWindowZ + 2, &panel);
}

// The hit points left, the hearts and, while it lasts, the death's
// weakness.
void BuildEndHealth(Scene& scene, SceneObject& panel) {
    MakeText(scene, kEndHpText, "", {-90, -10}, {250, 34}, style::kTextSmall, style::kInk, kWindowZ + 2, &panel,
             Align::Left);
    for (int i = 0; i < 3; ++i)
        MakeIcon(scene, EndHeartName(i), "icon_heart.svg", {66.0f + 36 * i, -10}, 32, kWindowZ + 2,
                 &panel);
    SceneObject& penalty =
        MakePanel(scene, kDebafTextEndRow, {192, -10}, {66, 30}, style::kClearDark, 14, kWindowZ + 2, &panel);
    // A child of the badge, so hiding the badge hides the percentage too.
    MakeText(scene, kDebafTextEnd, "-0%", {0, 0}, {64, 28}, style::kTextSmall, style::kWhite, kWindowZ + 3, &penalty);
    penalty.active = false;
}

// Builds the result window from top to bottom. The debuff offer must be made before the separating
// line is moved, because that line is created inside BuildDebuffOffer and is then fetched by name.
void BuildEndWindow(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kEndWindow, {460, 640});
    BuildEndResult(scene, panel);
    BuildEndHealth(scene, panel);
    SceneObject& twice = MakeCaptionButton(scene, kDoubleCrooglsButton, "Удвоить за рекламу", {0, 44}, {380, 56},
                                           style::kDigit, "RewardedAdMob.ShowRewardedAd(3)", "", panel);
    MakeIcon(scene, "DoubleCrooglsIcon", "icon_croogl.svg", {-158, 0}, 34, kWindowZ + 3, &twice);
    // The caption keeps to the right of the croogl, on one line.
    SceneObject& caption = *scene.FindObject(CaptionName(kDoubleCrooglsButton));
    caption.transform.position.x = 20;
    caption.text->box.x = 308;
    caption.text->shrinkToFit = true;
    // Starts disabled, so it shows but cannot be pressed until other code enables it.
    twice.button->interactable = false;
    SceneObject& offer = BuildDebuffOffer(scene, panel);
    // Replaces the offer's default height. Its content then spans 77 to 168, between the doubling
    // button, which ends at 72, and the next-stage button, which starts at 168.
    offer.transform.position.y = 118;
    scene.FindObject(kSepLineEnd)->transform.position.y = 96;
    // Enter presses the next stage, or the replay while the next is shut:
    // of two buttons with one key the later made is on top.
    MakeCaptionButton(scene, kAgainButton, "Ещё раз", {-140, 276}, {150, 60}, style::kDigit,
                      "InterstitialAdMob.ShowInterstititalAd(0)", "Return", panel);
    MakeCaptionButton(scene, kMapButton, "Карта", {15, 276}, {140, 60}, style::kSign, "UIManager.ShowOrCloseCampain",
                      "", panel);
    MakeCaptionButton(scene, "MenuButton", "Меню", {160, 276}, {120, 60}, style::kPaper,
                      "UIManager.ShowOrCloseMenuWindow", "Escape", panel);
    // Must stay after the replay button, since they share Return. Both actions go to
    // InterstitialAdMob, and the argument, 0 for the replay or 1 for the next stage, tells them
    // apart.
    MakeCaptionButton(scene, kNextButton, "Дальше", {0, 200}, {300, 64}, style::kCheck,
                      "InterstitialAdMob.ShowInterstititalAd(1)", "Return", panel);
}

void BuildContinueWindow(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kContinueWindow, {460, 380});
    MakeText(scene, "ContinueTitle", "Ещё один шанс?", {0, -130}, {420, 56}, 40, style::kInk, kWindowZ + 2, &panel);
    MakeText(scene, "ContinueText", "Можно встать и продолжить бой\nс того же места!", {0, -60}, {420, 70},
             style::kTextSmall, style::kInk, kWindowZ + 2, &panel);
    // This button and the buying one below have the same place, size and key, so only one can be
    // of use at a time. If both are active, the buying one is on top, being made later.
    MakeCaptionButton(scene, kContinueAdButton, "Продолжить за рекламу", {0, 30}, {340, 72}, style::kDigit,
                      "RewardedAdMob.ShowRewardedAd(2)", "Return", panel);
    Text& adCaption = *scene.FindObject(CaptionName(kContinueAdButton))->text;
    // Leaves a margin of 12 on each side of the 340 wide button; a longer caption shrinks to stay
    // within it.
    adCaption.box.x = 316;
    adCaption.shrinkToFit = true;
    SceneObject& buy = MakeCaptionButton(scene, kContinueBuyButton, "Продолжить за " + std::to_string(kContinuePrice),
                                         {0, 30}, {340, 72}, style::kSign,
                                         "GameManager.BuyGameContinue(" + std::to_string(kContinuePrice) + ")",
                                         "Return", panel);
    scene.FindObject(CaptionName(kContinueBuyButton))->transform.position.x = -16;  // room for the crystal
    MakeIcon(scene, "ContinueBuyIcon", "icon_crystal.svg", {142, 0}, 30, kWindowZ + 3, &buy);
    // Escape is bound to declining, so leaving the window by key gives up the offer and spends
    // nothing through the buttons above.
    MakeCaptionButton(scene, "ContinueDeclineButton", "Нет, спасибо", {0, 120}, {340, 64}, style::kClear,
                      "UIManager.CloseContinueChance", "Escape", panel);
}

}  // namespace

void BuildBattleWindows(Scene& scene) {
    BuildEndWindow(scene);
    BuildContinueWindow(scene);
    BuildFirstDeathScene(scene);
}

}  // namespace krugl
