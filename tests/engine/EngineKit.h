#pragma once
#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/Random.h"

// The services an engine test needs: a recording log and seeded randoms.
struct EngineKit {
    krugl::Log log;
    krugl::Random random{1};
    krugl::Random visualRandom{2};
    krugl::Services services;
    krugl::Time time;

    EngineKit() {
        services.log = &log;
        services.random = &random;
        services.visualRandom = &visualRandom;
    }
};
