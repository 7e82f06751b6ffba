#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kComboButton = "ComboButton";
inline constexpr const char* kComboHint = "ComboHint";
inline constexpr const char* kMobHpFill = "MobHpFill";
inline constexpr const char* kMobHpText = "MobHpText";
inline constexpr const char* kMobNameText = "MobNameText";
inline constexpr const char* kMobPanel = "MobPanel";
inline constexpr const char* kMobTypeText = "MobTypeText";
inline constexpr const char* kHpFill = "HpFill";
inline constexpr const char* kFirstAnswerScreamer = "FirstAnswerScreamer";
// By spell type: random, water, fire, air.
inline std::string SpellButtonName(int type) { return "SpellButton" + std::to_string(type); }
inline std::string SpellLockedName(int type) { return "SpellLocked" + std::to_string(type); }

// The battle's screen pieces around the band: the monster's panel, the
// player's hit-point bar, the spell and combo buttons and the first
// answer's hint.
void BuildBattlePanels(Scene& scene);

}  // namespace krugl
