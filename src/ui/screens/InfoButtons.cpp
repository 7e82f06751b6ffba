/*
 * Puts round question-mark buttons on the battle screen and the windows, each raising the open
 * action with its help page's number. A table pairs pages with panels; for each row the panel is
 * found by name, the button's place is worked out in screen coordinates and then made relative to
 * its parent. The panels have to exist first, since a row whose panel is not found gets no button.
 */
#include "ui/screens/InfoButtons.h"

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/screens/AboutPages.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr float kSize = 42;

struct InfoButton {
    int page;
    const char* panel;
    // Where on the screen the button stands; at the panel's top left
    // corner when none is given.
    bool atCorner;
    Vec2 at;
};

const InfoButton kButtons[] = {
    {kBattleAboutPage, kBattleLog, false, {232, 262}},
    {kHeroAboutPage, kCharacterWindow, true, {}},
    {kPotionsAboutPage, kShopWindow, true, {}},
    {kScrollsAboutPage, kScrollsWindow, true, {}},
    {kBonusesAboutPage, kBonusWindow, true, {}},
    {kWorldsAboutPage, kWorldSelection, true, {}},
    {kHeartsAboutPage, kMenuWindow, false, {446, 258}},
};

// Every window's button goes onto its panel; the battle's stands beside
// the battle log, whose children are its lines.
SceneObject* Panel(Scene& scene, const std::string& name) {
    return scene.FindObject(name == kBattleLog ? name : WindowPanelName(name));
}

void Build(Scene& scene, const InfoButton& b) {
    SceneObject* panel = Panel(scene, b.panel);
    if (panel == nullptr) return;
    SceneObject* parent = b.panel == kBattleLog ? panel->Parent() : panel;
    const Scene::Rect rect = scene.ScreenRect(*panel);
    Vec2 at = b.atCorner ? rect.min + Vec2{kSize / 2 + 2, kSize / 2 + 2} : b.at;
    // Children are placed from their parent's centre, so that centre is taken off the screen
    // point. On a panel of 500 by 700 a corner button stands 42 / 2 + 2 = 23 in from each edge,
    // which gives {-227, -327}. With no parent the point stays in screen coordinates.
    if (parent != nullptr) {
        const Scene::Rect home = scene.ScreenRect(*parent);
        at = at - (home.min + home.size * 0.5f);
    }
    const std::string name = InfoButtonName(b.page);
    const std::string action = std::string(kAboutOpenAction) + "(" + std::to_string(b.page) + ")";
    const int z = panel->z + 3;
    SceneObject& button = MakeButton(scene, name, at, {kSize, kSize}, style::kDigit, action, "", z, parent);
    button.shape->kind = Shape::Circle;
    MakeText(scene, CaptionName(name), "?", {0, -1}, {kSize, kSize}, style::kTextMedium, style::kInk, z + 1, &button);
}

}  // namespace

// The name is put together, not looked up, so a page with no row in kButtons still yields one.
std::string AboutPageOpener(int page) { return page == kCampainAboutPage ? kMapAboutButton : InfoButtonName(page); }

void BuildInfoButtons(Scene& scene) {
    for (const InfoButton& b : kButtons) Build(scene, b);
}

}  // namespace krugl
