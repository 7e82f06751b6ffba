#pragma once
#include <map>

#include "engine/Component.h"

namespace krugl {

class GameManager;
class GameSettings;
class AudioManager;
class SceneObject;

// The croogl collector: computes what each ball of a slain monster is
// worth and credits the balls it picks up.
class Croogls final : public Component {
public:
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    // At a monster's death; `typeTerrible`/`typeExperienced` describe the
    // slain monster, gameManager.mobMaxHP holds its hit points.
    void CrooglsInBall(bool typeTerrible, bool typeExperienced);
    void MaxHPCoefCount();
    void CrooglsCount();
    // A ball of the last death is in the air: it keeps that death's value.
    void Thrown(SceneObject& ball);
    // A ball entered the collector.
    void PickUp(SceneObject& ball);

    static int LevelStep(int playerLvl);
    static int HpBase(float maxHp);

    int crooglsInBall = 0;
    int bonusCroogls = 0;
    float campainLvlCroogleBuff = 1;
    float crooglsCount = 0;
    float mobTypeCoef = 1;
    float mobMaxHPCoef = 0;

    SceneObject* collector = nullptr;

private:
    void ShowTotal();
    void PlaceCollector();
    void Steer(float dt);

    struct Flight {
        int value = 0;
        float age = 0;
    };
    std::map<SceneObject*, Flight> balls_;

    GameManager* gameManager = nullptr;
    GameSettings* gameSettings = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace krugl
