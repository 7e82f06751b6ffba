#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kRewardNotice = "RewardNotice";
inline constexpr const char* kRewardNoticeText = "RewardNoticeText";
inline constexpr const char* kRewardNoticeIcon = "RewardNoticeIcon";
// Its animator's state: pops in, stays a while and fades away.
inline constexpr const char* kRewardNoticeState = "ad_reward";
inline constexpr float kRewardNoticeSeconds = 2.4f;
// The reward's shine over the HUD's counter: [0] croogls, [1] crystals.
inline constexpr int kBonusEffects = 2;
inline std::string BonusEffectName(int index) { return "BonusEffect" + std::to_string(index); }
inline constexpr const char* kCrooglIcon = "icon_croogl.svg";
inline constexpr const char* kCrystalIcon = "icon_crystal.svg";

// A reward's notice ("+ 4 кри") over every window and the notices, near
// the top of the screen, hidden until a reward is credited; and the two
// reward shines, hidden too.
void BuildRewardNotice(Scene& scene);

}  // namespace krugl
