/*
 * Makes the sound of an ordinary button press, either through the named scene action or through a
 * wrapper around a button's own action.
 */
#include "ui/audio/BtnSound.h"

#include "engine/Scene.h"
#include "ui/audio/AudioManager.h"

namespace krugl {

void BtnSound::Awake() { scene().actions().Add("BtnSound.PlayButtonSound", [this] { PlayButtonSound(); }); }

void BtnSound::PlayButtonSound() {
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->Play("Обычная кнопка");
}

// The pointer is kept as given: null only drops the click, but a real one must outlive the
// returned action.
std::function<void()> BtnSound::Clicking(BtnSound* sound, std::function<void()> act) {
    return [sound, act = std::move(act)] {
        if (sound) sound->PlayButtonSound();
        act();
    };
}

std::function<void(int)> BtnSound::Clicking(BtnSound* sound, std::function<void(int)> act) {
    return [sound, act = std::move(act)](int value) {
        if (sound) sound->PlayButtonSound();
        act(value);
    };
}

}  // namespace krugl
