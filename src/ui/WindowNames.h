#pragma once

#include "ui/screens/BattlePanels.h"
#include "ui/screens/MenuWindow.h"

namespace krugl {

// The windows' objects, each the dimming backdrop that shows with the
// window; its panel is WindowPanelName(name).
inline constexpr const char* kMenuWindow = "MenuWindow";
inline constexpr const char* kCharacterWindow = "CharacterWindow";
inline constexpr const char* kInventoryWindow = "InventoryWindow";
inline constexpr const char* kScrollsWindow = "ScrollsWindow";
inline constexpr const char* kOptionsWindow = "OptionsWindow";
inline constexpr const char* kCampaignWindow = "CampaignWindow";
inline constexpr const char* kShopWindow = "ShopWindow";
inline constexpr const char* kWorldSelection = "WorldSelection";
inline constexpr const char* kBonusWindow = "BonusWindow";
inline constexpr const char* kNameAndSexWindow = "NameAndSexWindow";
inline constexpr const char* kContinueWindow = "ContinueWindow";

// The window table's objects by index. Both campaign maps are the one map
// window, which draws the world it is opened for.
inline constexpr const char* kTableWindowNames[] = {
    kMenuWindow,     kCharacterWindow, kInventoryWindow,  kScrollsWindow,
    kOptionsWindow,  kCampaignWindow,  kShopWindow,       kCampaignWindow,
    kWorldSelection, kBonusWindow,     kNameAndSexWindow, kContinueWindow,
};

// The attention markers by slot: the menu's buttons, the combo button's
// hint, the answer pad's and the menu's upgrades button.
inline constexpr const char* kMarkerNames[] = {
    kCharacterMarker, kScrollsMarker,       kShopMarker,     kOptionsMarker,
    kComboHint,       kFirstAnswerScreamer, kUpgradesMarker,
};

}  // namespace krugl
