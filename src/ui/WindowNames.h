#pragma once

namespace krugl {

// The window table's objects by index. Both campaign maps are the one map
// window, which draws the world it is opened for.
inline constexpr const char* kTableWindowNames[] = {
    "MenuWindow",     "CharacterWindow", "InventoryWindow",      "ScrollsWindow",
    "OptionsWindow",  "CampaignWindow",  "ShopWindow",           "CampaignWindow",
    "WorldSelection", "BonusWindow",     "NameAndSexWindow",     "ContinueWindow",
};

// The attention markers by slot: the menu's buttons, the combo button, the
// answer pad and the menu's upgrades button.
inline constexpr const char* kMarkerNames[] = {
    "CharacterMarker", "ScrollsMarker", "ShopMarker", "OptionsMarker",
    "ComboMarker",     "FirstAnswerScreamer", "UpgradesMarker",
};

}  // namespace krugl
