#pragma once
#include <string>
#include <vector>

#include "battle/BattleKit.h"
#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "engine/Scene.h"
#include "tasks/MathManager.h"

// The real game scene with the player standing at the first monster,
// ready to answer.
struct FightKit : BattleKit {
    krugl::Scene* scene = nullptr;

    FightKit() { Begin(); }

    // Loads the scene (again) and waits until the player stands at the
    // monster and may answer.
    void Begin() {
        scene = &LoadGame();
        StorySeen();
        for (int i = 0; i < 60 * 8 && !Get<krugl::Hit>().canHit; ++i) Run(1.0f / 60);
    }
    void Run(float seconds) {
        const float frame = 1.0f / 60;
        for (float t = 0; t < seconds; t += frame) scenes->Frame(frame);
    }
    void Answer(bool right) {
        krugl::Hit& hit = Get<krugl::Hit>();
        hit.matchBtn = right ? krugl::Hit::kRight : krugl::Hit::kWrong;
        hit.HitMatchButtonOne();
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (const auto& m : scenes->Current()->Find<krugl::GameManager>()->messageList) lines.push_back(m.text);
        return lines;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : Log())
            if (line == text) return true;
        return false;
    }
};
