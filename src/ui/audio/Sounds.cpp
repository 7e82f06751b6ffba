/*
 * Passes the scene objects' requests on to the audio manager, and does nothing in a scene without
 * one.
 */
#include "ui/audio/Sounds.h"

#include "engine/Scene.h"
#include "ui/audio/AudioManager.h"

namespace krugl {

void Sounds::Start() {
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->PlayMainMusic();
}

void Sounds::PlaySound(const std::string& name) {
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->Play(name);
}

}  // namespace krugl
