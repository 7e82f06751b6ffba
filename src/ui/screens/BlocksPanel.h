#pragma once
#include <string>

namespace krugl {

class Scene;
class SceneObject;

// A campaign block in its slot of the rewards panel: its number, what it
// gives, the croogl button with the price and the advert button with
// the adverts still to watch. Parts by suffix, looked up as
// BlockName(block) + part.
inline std::string BlockName(int block) { return "CampainBlock" + std::to_string(block); }
inline constexpr const char* kBlockDescriptionText = "_Description";
inline constexpr const char* kBlockBuy = "_Buy";
inline constexpr const char* kBlockBuyPrice = "_Price";
inline constexpr const char* kBlockWatchAd = "_Ad";
inline constexpr const char* kBlockAdCount = "_AdCount";
// The cover over a block until the one before it is active (blocks 1 to 4).
inline std::string BlockPlugName(int block) { return "CampainBlockPlug" + std::to_string(block); }
// Words of the panel until the tier rows take their places: a title over
// the blocks and a hint below them.
inline constexpr const char* kCampainPanelTitle = "CampainPanelTitle";
inline constexpr const char* kCampainPanelHint = "CampainPanelHint";

void BuildBlocksPanel(Scene& scene, SceneObject& campainPanel);

}  // namespace krugl
