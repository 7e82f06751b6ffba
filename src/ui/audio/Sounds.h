#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

// Plays sounds for the scene's objects and starts the music and ambience
// of every scene load.
class Sounds final : public Component {
public:
    void Start() override;
    void PlaySound(const std::string& name);
};

}  // namespace krugl
