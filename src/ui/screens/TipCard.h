#pragma once

#include "engine/Component.h"

namespace krugl {

class PracticeAds;
class Scene;
class SceneObject;

// The desktop's interstitial: a card with one maths tip between two
// stages, which closes by itself after a few seconds or at a press.
class TipCard final : public Component {
public:
    static constexpr float kSeconds = 5;

    static constexpr const char* kCard = "TipCard";
    static constexpr const char* kText = "TipCardText";
    static constexpr const char* kTimeBar = "TipCardTimeBar";
    static constexpr const char* kCloseAction = "TipCard.Close";

    static void Build(Scene& scene);

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    void Close();
    bool Open() const;

private:
    void Begin();

    PracticeAds* ads_ = nullptr;
    SceneObject* card_ = nullptr;
    SceneObject* text_ = nullptr;
    SceneObject* timeBar_ = nullptr;
    float secondsLeft_ = 0;
};

}  // namespace krugl
