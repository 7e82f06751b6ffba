/*
 * Looks the AudioManager up at each press, so a scene that has none simply stays silent.
 */
#include "ui/BtnSound.h"

#include "engine/Scene.h"
#include "ui/AudioManager.h"

namespace krugl {

void BtnSound::Awake() { scene().actions().Add("BtnSound.PlayButtonSound", [this] { PlayButtonSound(); }); }

void BtnSound::PlayButtonSound() {
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->Play("Обычная кнопка");
}

}  // namespace krugl
