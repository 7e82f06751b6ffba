#pragma once
#include <string>

namespace krugl {

class Scene;

// The permanent bonuses window's objects, per bonus indexed HP, croogls,
// damage: its buy button, its "purchased" mark and what it gives in play.
inline std::string BonusBuyBtnName(int bonus) { return "BonusBuy" + std::to_string(bonus); }
inline std::string BonusBoughtTextName(int bonus) { return "BonusBoughtText" + std::to_string(bonus); }
inline std::string BonusPercentTextName(int bonus) { return "BonusPercentText" + std::to_string(bonus); }
// The three at once, offered while none is owned.
inline constexpr const char* kAllBonusesBlock = "AllBonusesBlock";
inline constexpr const char* kAllBonusesButton = "AllBonusesBuy";
// The upgrade, offered once a bonus is owned; its button's caption is the
// croogl price.
inline constexpr const char* kBonusUpBlock = "BonusUpBlock";
inline constexpr const char* kBonusUpLevelText = "BonusUpLevelText";
inline constexpr const char* kBonusUpButton = "BonusUpBuy";
inline constexpr const char* kBonusNote = "BonusNote";
inline constexpr const char* kBonusCrystalText = "BonusCrystalText";

void BuildBonusWindow(Scene& scene);

}  // namespace krugl
