#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kMenuPlayButton = "MenuPlayButton";
inline constexpr const char* kMenuUpgradesButton = "MenuUpgradesButton";
inline constexpr const char* kMenuNameText = "MenuNameText";
inline constexpr const char* kMenuLevelText = "MenuLevelText";
inline constexpr const char* kMenuCrooglText = "MenuCrooglText";
inline constexpr const char* kMenuCrystalText = "MenuCrystalText";
inline constexpr const char* kMenuBackground = "MenuBackground";
inline constexpr const char* kBottomBar = "BottomBar";
inline constexpr const char* kDebafText = "DebafText";
inline constexpr const char* kMenuPortrait = "MenuPortrait";
inline constexpr const char* kBuyHeartsBtn1 = "BuyHeartsBtn1";
inline constexpr const char* kDebafTimerMenuWin = "DebafTimerMenuWin";
inline constexpr const char* kDebafAdButtonMenu = "DebafAdButtonMenu";
inline constexpr const char* kCharacterMarker = "CharacterMarker";
inline constexpr const char* kScrollsMarker = "ScrollsMarker";
inline constexpr const char* kShopMarker = "ShopMarker";
inline constexpr const char* kOptionsMarker = "OptionsMarker";
inline constexpr const char* kUpgradesMarker = "UpgradesMarker";
inline constexpr const char* kDebafTextRow = "DebafTextRow";
inline std::string MenuHeartName(int i) { return "MenuHeart" + std::to_string(i); }
inline std::string BottomBtnName(int i) { return "BottomBtn" + std::to_string(i); }

// The main menu (the character, the currencies and the way into the
// campaign) and the bottom bar that leads to the other windows.
void BuildMenuWindow(Scene& scene);
void BuildBottomBar(Scene& scene);
void BuildMenuBackground(Scene& scene);

}  // namespace krugl
