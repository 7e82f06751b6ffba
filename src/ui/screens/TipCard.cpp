/*
 * Shows a card with a random maths tip when PracticeAds wants one and tells it when the card is
 * gone. Build makes the objects and must come before Start, which looks them up by name. From then
 * on Update polls: with the card closed it waits for the wish and calls Begin, with it open it
 * counts down to Close. The button's action ends in the same Close, so the service hears of the
 * end by either way.
 */
#include "ui/screens/TipCard.h"

#include <iterator>

#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Random.h"
#include "services/PracticeAds.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kZ = 74;
constexpr Vec2 kSize{460, 400};

// Each a rule and its example on a line of its own.
constexpr const char* kTips[] = {
    "Складывать можно в любом порядке: начни с большего числа, так быстрее!\n3 + 8 = 8 + 3",
    "Прибавить 9 — это прибавить 10 и убрать 1.\n26 + 9 = 36 - 1 = 35",
    "Ищи друзей десятка: 7 и 3, 6 и 4, 8 и 2. Вместе они дают ровно 10!\n7 + 5 + 3 = 10 + 5",
    "Умножить на 5 — это умножить на 10 и взять половину.\n14 * 5 = 140 : 2 = 70",
    "Умножить на 9 — это умножить на 10 и отнять число один раз.\n7 * 9 = 70 - 7 = 63",
    "Вычитание проверяют сложением.\n15 - 6 = 9, ведь 9 + 6 = 15",
    "Удвоить число — значит прибавить его к самому себе.\n2 * 18 = 18 + 18 = 36",
    "Число, умноженное на 0, — это 0, а умноженное на 1 — оно само.\n25 * 0 = 0, 25 * 1 = 25",
    "Считай через круглые числа: прибавь 50 и убери лишнее.\n48 + 25 = 50 + 25 - 2 = 73",
};
}  // namespace

void TipCard::Build(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kCard, kSize, kZ);
    MakeText(scene, "TipCardTitle", "Секрет счёта", {0, -150}, {420, 50}, 36, style::kInk, kZ + 2, &panel);
    MakeText(scene, kText, "", {0, -44}, {410, 150}, style::kTextSmall + 3, style::kInk, kZ + 2, &panel);
    SceneObject& bar = MakePanel(scene, kTimeBar, {0, 64}, {300, 10}, style::kTimerFill, 5, kZ + 2, &panel);
    // The bar shrinks by this fill amount, from 1 to 0, while its size stays as it is.
    bar.fill = ImageFill{ImageFill::Horizontal, 1};
    MakeCaptionButton(scene, "TipCardClose", "Понятно!", {0, 130}, {240, 68}, style::kCheck, kCloseAction, "Return",
                      panel, kZ + 2);
}

void TipCard::Awake() {
    scene().actions().Add(kCloseAction, [this] { Close(); });
}

void TipCard::Start() {
    // With any other ads service the cast gives null, and Update then leaves at once, so no tip is
    // ever begun.
    ads_ = dynamic_cast<PracticeAds*>(services().ads);
    card_ = scene().FindObject(kCard);
    text_ = scene().FindObject(kText);
    timeBar_ = scene().FindObject(kTimeBar);
    // A card of a scene that is gone went with it.
    if (ads_ != nullptr) ads_->CardClosed();
}

bool TipCard::Open() const { return card_ != nullptr && card_->active; }

void TipCard::Update(float dt) {
    if (ads_ == nullptr) return;
    if (!Open()) {
        // Returns after opening, so the countdown starts with the next frame and its full five
        // seconds.
        if (ads_->WhatIsWanted() == PracticeAds::Wanted::Card) Begin();
        return;
    }
    secondsLeft_ -= dt;
    // With 2 of the 5 seconds left the amount is 0.4. The last frame may overshoot below zero,
    // hence the clamp.
    if (timeBar_ != nullptr && timeBar_->fill) timeBar_->fill->amount = secondsLeft_ > 0 ? secondsLeft_ / kSeconds : 0;
    if (secondsLeft_ <= 0) Close();
}

// Open, the card's time bar runs down with every frame.
double TipCard::QuietFor() const {
    // The answers mirror Update: without the service it has nothing to do, and with the card
    // closed it has work only when one is wanted, which must not wait.
    if (ads_ == nullptr) return kQuietForever;
    if (Open()) return scene().time().RealSeconds(0);
    return ads_->WhatIsWanted() == PracticeAds::Wanted::Card ? 0 : kQuietForever;
}

void TipCard::Begin() {
    // With no card to show, the wish is reported as done at once, so that the service isn't left
    // waiting for a close that can't come.
    if (card_ == nullptr) return ads_->CardClosed();
    // The upper bound is the number of tips, so this counts on Range leaving it out.
    const int tip = services().visualRandom->Range(0, int(std::size(kTips)));
    SetText(text_, kTips[tip]);
    secondsLeft_ = kSeconds;
    if (timeBar_ != nullptr && timeBar_->fill) timeBar_->fill->amount = 1;
    card_->active = true;
    // The animation sits on the window's inner panel. If either is missing, the card still opens,
    // just without it.
    if (SceneObject* panel = scene().FindObject(WindowPanelName(kCard)); panel && panel->animator)
        panel->animator->Play("Show");
}

void TipCard::Close() {
    // A press and the timer can both end the same card; the second call stops here, so CardClosed
    // is sent once.
    if (!Open()) return;
    card_->active = false;
    if (ads_ != nullptr) ads_->CardClosed();
}

}  // namespace krugl
