#pragma once

namespace krugl {

class Scene;

// The two advert notices, over every window: "NoAdWindow" (no advert to be
// had) and "NoAdWindowTime" (the last one was too recent), hidden until
// flipped by RewardedAdMob.
void BuildAdNotices(Scene& scene);

}  // namespace krugl
