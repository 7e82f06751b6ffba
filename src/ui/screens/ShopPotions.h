#pragma once
#include <string>

namespace krugl {

class Scene;
class SceneObject;

// One row per potion, indexed as the potions are: HP, damage, croogls,
// speed.
inline std::string PotionName(int potion) { return "Potion" + std::to_string(potion); }
inline std::string PotionStrengthName(int potion) { return PotionName(potion) + "Strength"; }
inline std::string PotionPlusName(int potion) { return PotionName(potion) + "Plus"; }
inline std::string PotionMinusName(int potion) { return PotionName(potion) + "Minus"; }
// Its caption is the price.
inline std::string PotionBuyName(int potion) { return PotionName(potion) + "Buy"; }
inline std::string PotionTimerName(int potion) { return PotionName(potion) + "Timer"; }
// In the countdown's place while none runs.
inline std::string PotionHintName(int potion) { return PotionName(potion) + "Hint"; }

// The potions of the shop, under `panel`.
void BuildShopPotions(Scene& scene, SceneObject& panel, int z);

}  // namespace krugl
