#pragma once

namespace krugl {

class Scene;

// The alfa item: its buy button, or once bought its owned mark.
inline constexpr const char* kAlfaItemBuyButton = "AlfaItemBuy";
inline constexpr const char* kAlfaItemOwnedMark = "AlfaItemOwned";
inline constexpr const char* kInventoryCrystalText = "InventoryCrystalText";

void BuildInventoryWindow(Scene& scene);

}  // namespace krugl
