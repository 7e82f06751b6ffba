/*
 * Puts one cat button on each of four window panels, at places given in screen coordinates; a
 * window whose panel is not found gets no cat.
 */
#include "ui/screens/HiddenCats.h"

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr float kSize = 44;

struct HiddenCat {
    const char* window;
    Vec2 at;  // on the screen
};

constexpr HiddenCat kCats[kHiddenCats] = {
    {kMenuWindow, {470, 744}},
    {kCharacterWindow, {58, 716}},
    {kInventoryWindow, {482, 716}},
    {kCampaignWindow, {46, 50}},
};

void Build(Scene& scene, int n) {
    SceneObject* panel = scene.FindObject(WindowPanelName(kCats[n].window));
    if (panel == nullptr) return;
    const Scene::Rect rect = scene.ScreenRect(*panel);
    // Turns the screen place into an offset from the panel's centre: for a panel centred at {270,
    // 430}, {470, 744} becomes {200, 314}.
    const Vec2 at = kCats[n].at - (rect.min + rect.size * 0.5f);
    SceneObject& cat = MakeButton(scene, HiddenCatName(n), at, {kSize, kSize}, Color{}, std::string(kCatAction) +
                                  "(" + std::to_string(n) + ")", "", panel->z + 3, panel);
    // Drops the button's shape so that the cat picture alone is drawn.
    cat.shape.reset();
    cat.sprite = Sprite{"cat.svg", {kSize, kSize}};
}

}  // namespace

void BuildHiddenCats(Scene& scene) {
    for (int n = 0; n < kHiddenCats; ++n) Build(scene, n);
}

}  // namespace krugl
