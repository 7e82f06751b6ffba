#pragma once

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kAdLoot = "AdLoot";
inline constexpr const char* kAdLootElement = "AdLootElement";
inline constexpr const char* kAdLootText = "AdLootText";
inline constexpr const char* kAdLootButton = "AdLootButton";
// Played as the offer comes into view.
inline constexpr const char* kAdLootShowState = "Show";

// The boss fight's advert bonus: a small panel in the battle band above
// the player, with the bonus's picture and caption and a button that asks
// for the bonus's advert; hidden until a boss offers it.
void BuildBossOffer(Scene& scene);

}  // namespace krugl
