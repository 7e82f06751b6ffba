/*
 * Builds the three windows that close a battle, each as a panel of named texts, icons and buttons
 * whose presses are given as action strings. The end window is put together from the result block,
 * the offer to lift the weakness and a row of buttons; the other two are made in one go. Nothing
 * here shows a window or reacts to a press. Parts that depend on the outcome start inactive or
 * with empty text. Names tie the parts together, since some objects are found again by name right
 * after they are made, so creation has to come before those lookups.
 */
#include "ui/BattleWindows.h"

#include <string>

#include "engine/Scene.h"
#include "ui/Style.h"
#include "ui/Widgets.h"
#include "ui/WindowFrame.h"

namespace krugl {
namespace {

// Both the caption and the action string of the buy button are made from this number, giving
// "Продолжить за 5" and "GameManager.BuyGameContinue(5)", so the price shown and the price passed
// can't drift apart.
constexpr int kContinuePrice = 5;

// While the death's weakness lasts, the window counts it down and offers
// to lift it for crystals; otherwise a plain line parts the window.
SceneObject& BuildDebuffOffer(Scene& scene, SceneObject& panel) {
    // The caption, countdown and button are children of this object, so its one active flag shows
    // or hides them together. BuildEndWindow later replaces the y given here.
    SceneObject& offer = scene.CreateObject("BuyHeartsBtn0", &panel);
    offer.space = Space::Screen;
    offer.transform.position = {0, 10};
    offer.active = false;
    MakeText(scene, "DebafCaption", "Слабость пройдёт через", {-40, -26}, {300, 30}, style::kTextSmall, style::kInk,
             kWindowZ + 2, &offer)
        .text->bold = false;
    MakeText(scene, "DebafTimerEndWin", "", {140, -26}, {90, 30}, style::kTextSmall, style::kClearDark, kWindowZ + 2,
             &offer);
    // The 10 is only caption text: unlike the continue button's, this action string carries no
    // amount, so editing the caption doesn't change what is charged.
    SceneObject& buy = MakeCaptionButton(scene, "DebafBuyButton", "Снять за 10", {0, 22}, {280, 56}, style::kSign,
                                         "GameManager.HeartsBuyMana", "", offer);
    // The label is found by the button's name plus "Label", so renaming the button means renaming
    // it here too. It moves left to leave room for the crystal at x 110.
    scene.FindObject("DebafBuyButtonLabel")->transform.position.x = -12;
    MakeIcon(scene, "DebafBuyIcon", "icon_crystal.svg", {110, 0}, 28, kWindowZ + 3, &buy);
    // The line hangs on the panel and not on the offer, so hiding the offer leaves it alone and
    // either can be shown without the other.
    SceneObject& line = MakePanel(scene, "SepLineEnd", {0, 0}, {360, 4}, style::kLocked, 2, kWindowZ + 2, &panel);
    line.active = false;
    return offer;
}

// A counter row: a caption on the left, the value on the right.
SceneObject& MakeCounterRow(Scene& scene, const std::string& name, const std::string& caption, float y,
                            SceneObject& panel) {
    // The two boxes meet without overlapping: the caption, 260 wide around -60, ends at x 70,
    // where the value, 120 wide around 130, begins. The value ends at 190, left of the coin icons
    // at 210.
    MakeText(scene, name + "Caption", caption, {-60, y}, {260, 34}, style::kTextSmall, style::kInk, kWindowZ + 2,
             &panel, Align::Left)
        .text->bold = false;
    return MakeText(scene, name, "", {130, y}, {120, 34}, style::kTextMedium, style::kInk, kWindowZ + 2, &panel,
                    Align::Right);
}

void BuildEndResult(Scene& scene, SceneObject& panel) {
    MakeText(scene, "EndTitle", "", {0, -238}, {400, 60}, style::kTextLarge, style::kInk, kWindowZ + 2, &panel);
    SceneObject& stars = MakeIcon(scene, "EndStars", "stars_0.svg", {0, -168}, 1, kWindowZ + 2, &panel);
    // MakeIcon takes a single size, while the stars picture is three times as wide as it is high,
    // so the size of 1 passed above is only a filler replaced here.
    stars.sprite->size = {252, 84};
    stars.active = false;
    MakeCounterRow(scene, "EndScoreText", "Верные ответы", -104, panel);
    MakeCounterRow(scene, "EndCrooglsText", "Собрано круглов", -64, panel);
    SceneObject& bonus = MakeCounterRow(scene, "EndBonusText", "Награда за звёзды", -24, panel);
    bonus.text->color = style::kBonus;
    MakeIcon(scene, "EndCrooglsIcon", "icon_croogl.svg", {210, -64}, 28, kWindowZ + 2, &panel);
    MakeIcon(scene, "EndBonusIcon", "icon_croogl.svg", {210, -24}, 28, kWindowZ + 2, &panel);
    MakeText(scene, "EndHpText", "", {0, 22}, {400, 34}, style::kTextSmall, style::kInk, kWindowZ + 2, &panel);
}

// The offer is built at its default place and then moved down, because the result block takes the
// upper part of the panel. The line sits at y 64, between the hit-point text at 22 and the offer
// at 104.
void BuildEndWindow(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, "EndWindow", {460, 580});
    BuildEndResult(scene, panel);
    SceneObject& offer = BuildDebuffOffer(scene, panel);
    offer.transform.position.y = 104;
    scene.FindObject("SepLineEnd")->transform.position.y = 64;
    // Enter presses the next stage, or the replay while the next is shut:
    // of two buttons with one key the later made is on top.
    MakeCaptionButton(scene, "AgainButton", "Ещё раз", {-80, 236}, {200, 60}, style::kDigit, "UIManager.Again",
                      "Return", panel);
    MakeCaptionButton(scene, "MapButton", "Карта", {120, 236}, {160, 60}, style::kSign, "UIManager.ShowOrCloseCampain",
                      "", panel);
    MakeCaptionButton(scene, "NextButton", "Дальше", {0, 160}, {300, 64}, style::kCheck, "LvlSelect.GoNextLvl",
                      "Return", panel);
}

// Enter buys and Escape declines, so both answers can be given from the keyboard.
void BuildContinueWindow(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, "ContinueWindow", {460, 380});
    MakeText(scene, "ContinueTitle", "Ещё один шанс?", {0, -130}, {420, 56}, 40, style::kInk, kWindowZ + 2, &panel);
    MakeText(scene, "ContinueText", "Можно встать и продолжить бой\nс того же места!", {0, -60}, {420, 70},
             style::kTextSmall, style::kInk, kWindowZ + 2, &panel);
    SceneObject& buy = MakeCaptionButton(scene, "ContinueBuyButton", "Продолжить за " + std::to_string(kContinuePrice),
                                         {0, 30}, {340, 72}, style::kSign,
                                         "GameManager.BuyGameContinue(" + std::to_string(kContinuePrice) + ")",
                                         "Return", panel);
    scene.FindObject("ContinueBuyButtonLabel")->transform.position.x = -16;  // room for the crystal
    MakeIcon(scene, "ContinueBuyIcon", "icon_crystal.svg", {142, 0}, 30, kWindowZ + 3, &buy);
    MakeCaptionButton(scene, "ContinueDeclineButton", "Нет, спасибо", {0, 120}, {340, 64}, style::kClear,
                      "UIManager.CloseContinueChance", "Escape", panel);
    // Starts empty at the foot of the panel. Centred at 168 and 28 high, it ends at 182, just
    // inside the panel's half height of 190, so a second line of text would not fit.
    MakeText(scene, "ContinueNotice", "", {0, 168}, {420, 28}, style::kTextSmall, style::kClearDark,
             kWindowZ + 2, &panel);
}

void BuildFirstDeathWindow(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, "FirstDeathWindow", {460, 360});
    MakeText(scene, "FirstDeathTitle", "Ой!", {0, -120}, {420, 60}, style::kTextLarge, style::kInk, kWindowZ + 2,
             &panel);
    MakeText(scene, "FirstDeathText",
             "Монстр оказался сильнее.\nНе грусти: каждая ошибка\nделает тебя мудрее.\nОтдохни и попробуй снова!",
             {0, -20}, {420, 140}, style::kTextSmall, style::kInk, kWindowZ + 2, &panel);
    MakeCaptionButton(scene, "FirstDeathButton", "Дальше", {0, 110}, {260, 72}, style::kCheck,
                      "UIManager.CloseFirstDeath", "Return", panel);
}

}  // namespace

void BuildBattleWindows(Scene& scene) {
    BuildEndWindow(scene);
    BuildContinueWindow(scene);
    BuildFirstDeathWindow(scene);
}

}  // namespace krugl
