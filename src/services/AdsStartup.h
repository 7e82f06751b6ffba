#pragma once
#include "engine/Component.h"

namespace krugl {

// Starts the advertising service once per run, before the first scene asks
// it for an advert; it outlives the scene's loads so that no later stage
// starts the service again.
class AdsStartup final : public Component {
public:
    bool SurvivesLoads() const override { return true; }
    void Awake() override;
};

}  // namespace krugl
