#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace krugl {

class Hit;
class Monster;
class Player;
class MathManager;
class AudioManager;
class SceneObject;

// The flights of both sides' projectiles and of the monster's shield: a
// projectile set active starts flying on its next frame, and on contact
// shows its impact, goes back to where it started and turns inactive,
// ready for the next attack. Each contact is handled by the projectile
// alone, so one projectile never counts twice, even when the shield and
// the monster are touched in the same step.
class Projectiles final : public Component {
public:
    static constexpr float playerProjectileSpeed = 12;
    static constexpr float mobProjectileSpeed = 11;

    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

private:
    struct Flight {
        SceneObject* object = nullptr;
        bool fromPlayer = false;
        bool moving = false;
        Vec2 start;
    };
    void Launch(Flight& flight);
    void Land(Flight& flight, SceneObject& target);
    void PlayerProjectileLands(Flight& flight, SceneObject& target);
    void MobProjectileLands(Flight& flight);
    void BreakShield(SceneObject& shield);
    void Effect(const std::string& templateName, Vec2 at);

    std::vector<Flight> flights_;
    Hit* hit = nullptr;
    Monster* monster = nullptr;
    Player* player = nullptr;
    MathManager* mathManager = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace krugl
