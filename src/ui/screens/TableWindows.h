#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kCharCrooglsText = "CharCrooglsText";
inline constexpr const char* kCharHpText = "CharHpText";
inline constexpr const char* kCharIntText = "CharIntText";
inline constexpr const char* kCharLevelText = "CharLevelText";
inline constexpr const char* kCharLuckText = "CharLuckText";
inline constexpr const char* kCharVitText = "CharVitText";
inline constexpr const char* kCharNameText = "CharNameText";
inline constexpr const char* kCharPortrait = "CharPortrait";
inline constexpr const char* kStatsMarker = "StatsMarker";
inline constexpr const char* kShopCrystalText = "ShopCrystalText";
inline constexpr const char* kShopPotionsPanel = "ShopPotionsPanel";
inline constexpr const char* kShopPotionsPlaceholder = "ShopPotionsPlaceholder";
inline constexpr const char* kGoNextWorldArrowBtn = "GoNextWorldArrowBtn";
inline std::string WorldCardName(int world) { return "WorldCard" + std::to_string(world); }
inline std::string WorldCardLockName(int world) { return WorldCardName(world) + "Lock"; }
inline std::string CharStatName(int i) { return "CharStat" + std::to_string(i); }
inline std::string BonusBoughtTextName(int bonus) { return "BonusBoughtText" + std::to_string(bonus); }

// The windows the menu's bottom bar and buttons lead to: the character
// sheet, the inventory, the scrolls, the options, the shop, the world
// selection and the permanent bonuses.
void BuildTableWindows(Scene& scene);

}  // namespace krugl
