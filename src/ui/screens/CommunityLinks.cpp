/*
 * Builds the row of community buttons and lays it out again for given settings. One table ties
 * each link's key to its action and picture, and its order is the order of the buttons from left
 * to right.
 */
#include "ui/screens/CommunityLinks.h"

#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

constexpr float kButtonSize = 72;
constexpr float kSpacing = 88;

struct Community {
    LinkKey key;
    const char* action;
    const char* icon;
};
constexpr Community kCommunities[] = {
    {LinkKey::Telegram, "Links.LinkTelegram", "link_telegram.svg"},
    {LinkKey::Discord, "Links.LinkDiscord", "link_discord.svg"},
    {LinkKey::Vkontakte, "Links.LinkVkontakte", "link_vkontakte.svg"},
    {LinkKey::Youtube, "Links.LinkYoutubeTTS", "link_youtube.svg"},
};

}  // namespace

std::string CommunityLinkAction(LinkKey key) {
    for (const Community& c : kCommunities)
        if (c.key == key) return c.action;
    // A key that is not in the table gives an empty action.
    return {};
}

SceneObject& BuildCommunityLinks(Scene& scene, SceneObject& parent, Vec2 at, int z) {
    SceneObject& row = scene.CreateObject(kCommunityLinks, &parent);
    row.space = Space::Screen;
    row.transform.position = at;
    for (const Community& c : kCommunities) {
        const std::string name = CommunityLinkName(c.key);
        SceneObject& button =
            MakeButton(scene, name, {0, 0}, {kButtonSize, kButtonSize}, style::kPaper, c.action, "", z, &row);
        button.shape->radius = kButtonSize / 2;
        MakeIcon(scene, name + "Icon", c.icon, {0, 0}, kButtonSize - 12, z + 1, &button);
    }
    // The buttons were all made at {0, 0}, so a first layout with default settings is run here;
    // call it again once other settings apply.
    ArrangeCommunityLinks(scene, LinkSettings{});
    return row;
}

void ArrangeCommunityLinks(Scene& scene, const LinkSettings& settings) {
    int shown = 0;
    for (const Community& c : kCommunities) shown += settings.Configured(c.key) ? 1 : 0;
    // The centre of the leftmost shown button: four stand at -132, -44, 44 and 132, two at -44 and
    // 44. Links that are not configured take up no place.
    float x = -kSpacing * float(shown - 1) / 2;
    for (const Community& c : kCommunities) {
        SceneObject* button = scene.FindOptional(CommunityLinkName(c.key));
        if (button == nullptr) continue;
        Show(button, settings.Configured(c.key));
        if (!settings.Configured(c.key)) continue;
        button->transform.position = {x, 0};
        x += kSpacing;
    }
}

}  // namespace krugl
