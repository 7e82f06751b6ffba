#pragma once
#include <array>
#include <optional>

#include "engine/Component.h"
#include "tasks/TaskTiers.h"

namespace krugl {

class MathManager;
class SceneObject;

// The tier rows of the campaign panel: each tier's tasks made harder step
// by step, for each world and difficulty apart, and the monsters' strength
// and croogls raised with them. It owns the two keys per tier, world and
// difficulty: the amount added to the tier's operand range and the factor
// that pays for it.
class CampainNumbers final : public Component {
public:
    static constexpr int kWorlds = 2;

    void Awake() override;
    void Start() override;
    // The panel is refreshed when it comes into view and when the world or
    // its difficulty changes under it.
    void Update(float dt) override;
    double QuietFor() const override;

    // The whole panel for the current world and its difficulty.
    void UpdateStageNmb();
    void BtnTierStageMathNmbUp(int tier);
    void BtnTierStageMathNmbDown(int tier);

    // One world's widgets, by tier.
    struct WorldRows {
        std::array<SceneObject*, kTiers> _btnTierNmbUp{};
        std::array<SceneObject*, kTiers> _btnTierNmbDown{};
        std::array<SceneObject*, kTiers> _tierNmbText{};
        std::array<SceneObject*, kTiers> _tierRow{};
        SceneObject* _columnOneSymbolsText = nullptr;
        SceneObject* _columnTwoSymbolsText = nullptr;
        SceneObject* _header = nullptr;
    };

    MathManager* mathManager = nullptr;
    std::array<WorldRows, kWorlds> rows{};

private:
    // The world and difficulty the panel is shown for.
    struct Shown {
        int world, difficulty;
        bool operator==(const Shown&) const = default;
    };
    // Nothing for a world without tier rows (told to the log).
    std::optional<Shown> Current() const;
    void Step(int tier, int steps);
    void CurrentTierNmbTextUpdate(const Shown& shown, int tier);
    void ShowHeaders(int world);

    SceneObject* panel_ = nullptr;
    std::optional<Shown> shown_;
};

}  // namespace krugl
