#pragma once

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kNoAdWindow = "NoAdWindow";
inline constexpr const char* kNoAdWindowTime = "NoAdWindowTime";

// The two advert notices, over every window: "NoAdWindow" (no advert to be
// had) and "NoAdWindowTime" (the last one was too recent), hidden until
// flipped by RewardedAdMob.
void BuildAdNotices(Scene& scene);

}  // namespace krugl
