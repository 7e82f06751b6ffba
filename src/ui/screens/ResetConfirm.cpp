#include "ui/screens/ResetConfirm.h"

#include "battle/GameSettings.h"
#include "economy/ResetStats.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "game/GameScene.h"
#include "platform/Audio.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the options window, under the notices.
constexpr int kZ = kWindowZ + 10;

constexpr const char* kWhatGoes =
    "Игра начнётся с самого начала,\n"
    "как в первый раз. Пропадут:\n"
    "уровень героя и его имя,\n"
    "круглы и кристаллы,\n"
    "пройденные этапы и звёзды,\n"
    "зелья и свитки,\n"
    "все ответы для родителей.\n"
    "\n"
    "Останутся вечные бонусы,\n"
    "которые уже куплены.";

}  // namespace

// The safe answer lies where the options' reset button was, so that a
// second tap on that button keeps everything.
void ResetConfirm::Build(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kWindow, {470, 600}, kZ);
    MakeText(scene, std::string(kWindow) + "Title", "Начать заново?", {0, -248}, {420, 50}, 32, style::kInk, kZ + 2,
             &panel);
    MakeText(scene, kText, kWhatGoes, {0, -52}, {430, 300}, 22, style::kInk, kZ + 2, &panel).text->bold = false;
    MakeCaptionButton(scene, kYes, "Да, начать заново", {0, 140}, {340, 64}, style::kClear, "ResetConfirm.Confirm", "",
                      panel, kZ + 2);
    MakeCaptionButton(scene, kKeep, "Оставить как есть", {0, 218}, {340, 64}, style::kCheck, "ResetConfirm.Keep",
                      "Escape", panel, kZ + 2);
}

void ResetConfirm::Awake() {
    window_ = scene().FindObject(kWindow);
    resetStats_ = scene().Find<ResetStats>();
    gameSettings_ = scene().Find<GameSettings>();
    Actions& actions = scene().actions();
    actions.Add(kOpenAction, [this] { Open(); });
    actions.Add("ResetConfirm.Keep", [this] { Keep(); });
    actions.Add("ResetConfirm.Confirm", [this] { Confirm(); });
}

void ResetConfirm::Open() { Show(window_, true); }

void ResetConfirm::Keep() { Show(window_, false); }

// The scene is loaded again after this frame, or the next one; until then
// further presses find the reset already asked for.
void ResetConfirm::Confirm() {
    if (confirmed_) return;
    confirmed_ = true;
    resetStats_->startReset();
    gameSettings_->FirstGameStart();
    gameSettings_->campainLvlCroogleBuff = gameSettings_->campainLvlMobBuff = 1.0f;
    // The new player's sounds are on: audio that the old one's switch
    // muted plays again, as the switch turned on would do.
    gameSettings_->sounds = 0;
    services().audio->PauseAll(false);
    scene().RequestLoad(kGameSceneName);
}

}  // namespace krugl
