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
// The stat's "+" of the character sheet, vitality, intelligence, luck.
inline std::string CharPlusName(int stat) { return "CharPlus" + std::to_string(stat); }
inline constexpr const char* kScrollsCrooglsText = "ScrollsCrooglsText";
inline constexpr const char* kScrollList = "ScrollList";
inline std::string ScrollBuyBtnName(int scroll) { return "ScrollBuy" + std::to_string(scroll); }
inline std::string ScrollReadBtnName(int scroll) { return "ScrollRead" + std::to_string(scroll); }
// One scroll read in full, over the window's list.
inline constexpr const char* kScrollPage = "ScrollPage";
inline constexpr const char* kScrollPageTitle = "ScrollPageTitle";
inline constexpr const char* kScrollPageWorld = "ScrollPageWorld";
inline constexpr const char* kScrollPageText = "ScrollPageText";
inline constexpr const char* kScrollPageClose = "ScrollPageClose";
inline constexpr const char* kNoCrooglsNotice = "NoCrooglsNotice";
inline constexpr const char* kNoCrooglsNoticeClose = "NoCrooglsNoticeClose";
inline constexpr const char* kNoMannaNotice = "NoMannaNotice";
inline constexpr const char* kNoMannaNoticeClose = "NoMannaNoticeClose";
inline constexpr const char* kGoToShopButton = "BtnGoToShop";
// The crystal offer: what it buys and for how many crystals.
inline constexpr const char* kCrooglsForCryNotice = "CrooglsForCryNotice";
inline constexpr const char* kCrooglsForCryWhat = "CrooglsForCryWhat";
inline constexpr const char* kCrooglsForCryPrice = "CrooglsForCryPrice";
inline constexpr const char* kCrooglsForCryAccept = "CrooglsForCryAccept";
inline constexpr const char* kCrooglsForCryClose = "CrooglsForCryClose";
inline constexpr const char* kShopCrystalText = "ShopCrystalText";
inline constexpr const char* kShopPotionsPanel = "ShopPotionsPanel";
inline constexpr const char* kShopPotionsPlaceholder = "ShopPotionsPlaceholder";
inline constexpr const char* kShopBonusesButton = "ShopBonusesButton";
inline constexpr const char* kGoNextWorldArrowBtn = "GoNextWorldArrowBtn";
inline std::string WorldCardName(int world) { return "WorldCard" + std::to_string(world); }
inline std::string WorldCardLockName(int world) { return WorldCardName(world) + "Lock"; }
inline std::string CharStatName(int i) { return "CharStat" + std::to_string(i); }

// The windows the menu's bottom bar and buttons lead to: the character
// sheet, the inventory, the scrolls, the options, the shop, the world
// selection and the permanent bonuses; and the notice of too few croogls
// over them.
void BuildTableWindows(Scene& scene);

}  // namespace krugl
