#pragma once
#include <string>

#include "engine/Math.h"
#include "services/LinkSettings.h"

namespace krugl {

class Scene;
class SceneObject;

// The objects this builder makes that others look up, and their actions.
inline constexpr const char* kCommunityLinks = "CommunityLinks";
inline std::string CommunityLinkName(LinkKey key) { return std::string("CommunityLink_") + LinkSettings::KeyName(key); }
std::string CommunityLinkAction(LinkKey key);

// A row of round buttons, Telegram, Discord, VKontakte and YouTube,
// centred on `at` within `parent`.
SceneObject& BuildCommunityLinks(Scene& scene, SceneObject& parent, Vec2 at, int z);
// Shows only the buttons whose address is set, side by side and centred
// again; nothing when the scene has no such row.
void ArrangeCommunityLinks(Scene& scene, const LinkSettings& settings);

}  // namespace krugl
