/*
 * Start shows the banner found by Awake at full strength, then Update takes kStep off its fade
 * until it reaches zero and the banner is hidden. While that runs QuietFor answers 0; afterwards,
 * or without a banner, it answers kQuietForever.
 */
#include "ui/UIAppearEffect.h"

#include "engine/Scene.h"
#include "ui/screens/BattleScreen.h"

namespace krugl {
namespace {

constexpr float kStep = 0.01f;

}  // namespace

void UIAppearEffect::Awake() { image = scene().FindObject(kStageBanner); }

void UIAppearEffect::Start() {
    if (image == nullptr) return;
    image->active = true;
    fade = 1;
    running_ = true;
    PassFade(*image);
}

void UIAppearEffect::Update(float) {
    if (!running_) return;
    fade -= kStep;
    if (fade <= 0) {
        // Clamped, because the subtraction can land slightly below zero.
        fade = 0;
        image->active = false;
        running_ = false;
    }
    PassFade(*image);
}

double UIAppearEffect::QuietFor() const { return running_ ? 0 : kQuietForever; }

// The banner's panel and its words fade as one picture.
void UIAppearEffect::PassFade(SceneObject& object) {
    object.material["_Fade"] = fade;
    for (SceneObject* child : object.Children()) PassFade(*child);
}

}  // namespace krugl
