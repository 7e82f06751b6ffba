#pragma once
#include <string>

namespace krugl {

class Scene;
class SceneObject;

// A tier's row in the campaign panel, hidden until its block is active:
// the stages it holds, the largest number of its tasks with what the
// tuning pays, and the down and up buttons. Its parts are named
// TierRowName(world, tier) + part.
inline std::string TierRowName(int world, int tier) {
    return "TierRow" + std::to_string(world) + "_" + std::to_string(tier);
}
inline constexpr const char* kTierRowStages = "_Stages";
inline constexpr const char* kTierRowText = "_Text";
inline constexpr const char* kTierRowUp = "_Up";
inline constexpr const char* kTierRowDown = "_Down";
// A world's column headers above the rows: the operators of its two fixed
// task columns and what the rows' parts mean. Parts as above.
inline std::string TierHeaderName(int world) { return "TierHeader" + std::to_string(world); }
inline constexpr const char* kTierColumnOne = "_ColumnOne";
inline constexpr const char* kTierColumnTwo = "_ColumnTwo";

void BuildTierRows(Scene& scene, SceneObject& campainPanel);

}  // namespace krugl
