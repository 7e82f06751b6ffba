/*
 * Builds the campaign map as one window: a header with two world tabs, a ground with scenery and
 * 18 stage buttons for each world, a footer of controls, and a rewards panel that can cover the
 * path. Both worlds are built at once in the same places, with the first one's ground, buttons and
 * difficulty control active and the second one's inactive, so changing worlds means toggling
 * objects by name. Scenery is a child of its ground and is placed from the ground's centre, while
 * stage buttons hang on the content panel and must be switched separately from the ground.
 */
#include "ui/screens/StageMapWindow.h"

#include <iterator>
#include <string>

#include "engine/Scene.h"
#include "ui/WindowNames.h"
#include "ui/screens/BlocksPanel.h"
#include "ui/screens/CampainPanel.h"
#include "ui/screens/OptionsWindow.h"
#include "ui/screens/TierRows.h"
#include "ui/scenery/WorldNames.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the session end window it opens from.
constexpr int kMapZ = kWindowZ + 10;
constexpr int kWorldStages = 18;
// Three columns make 18 stages fill exactly six rows; StageSpot relies on the count matching
// kColumnX.
constexpr int kColumns = 3;
constexpr float kColumnX[kColumns] = {-150, 0, 150};
// Six rows climb from y 222 to 222 - 5 * 84 = -198. With buttons 64 high they cover -230 to 254,
// inside the ground's -254 to 278.
constexpr float kBottomRowY = 222, kRowStep = 84;
constexpr float kButtonSize = 64;
constexpr Vec2 kGroundCentre{0, 12}, kGroundSize{484, 532};
// The ground's parts use layers up to kGroundZ + 2, the very layer where the buttons begin;
// anything raised higher in the scenery would cover them.
constexpr int kGroundZ = kMapZ + 2, kButtonZ = kMapZ + 4;
// Down into the room above the bottom bar, for the footer.
constexpr float kGrowth = 24;

// The look of a world's ground and the bits scattered on it.
struct WorldLook {
    Color ground, patch, path, bloomA, bloomB, crown, trunk;
};
// Indexed by world, in the same order as kWorldNames; BuildScenery does not check the index.
constexpr WorldLook kLooks[] = {
    {Color::Rgb(140, 208, 104), Color::Rgb(166, 224, 124), Color::Rgb(250, 232, 170), Color::Rgb(255, 140, 180),
     Color::Rgb(255, 236, 110), Color::Rgb(64, 160, 84), Color::Rgb(128, 84, 52)},
    {Color::Rgb(112, 82, 78), Color::Rgb(132, 98, 90), Color::Rgb(214, 180, 130), Color::Rgb(120, 230, 220),
     Color::Rgb(200, 150, 255), Color::Rgb(92, 60, 110), Color::Rgb(70, 48, 44)},
};

// Stage k of a world climbs from the bottom left in a winding path.
Vec2 StageSpot(int k) {
    const int row = k / kColumns, column = k % kColumns;
    // Odd rows run right to left, so consecutive stages are always neighbours. Stage 2 is at (150,
    // 222), stage 3 straight above it at (150, 138), and stage 5 at (-150, 138). The last, 17,
    // ends at (-150, -198), next to the portal.
    const int x = row % 2 == 0 ? column : kColumns - 1 - column;
    return {kColumnX[x], kBottomRowY - row * kRowStep};
}

// Spots between the stages and the ground's rim, away from the path.
constexpr Vec2 kTrees[] = {{-212, 200}, {212, 90}, {-212, -40}, {212, -150}, {212, 240}};
// The way out of the world, beside its last stage.
constexpr Vec2 kPortal{-210, -204};
constexpr Vec2 kBlooms[] = {{-75, 250}, {75, 180}, {-78, 96},  {80, 12},  {-72, -70}, {76, -150},
                            {-80, -236}, {75, -228}, {212, 12}, {-212, 110}, {-212, 40}, {212, -60}};
constexpr Vec2 kPatches[] = {{-120, 170}, {110, 20}, {-100, -130}, {120, -210}};

// Makes a round panel and returns it, so that callers can add an outline or text. The position is
// relative to the parent, not to the window.
SceneObject& Dot(Scene& scene, const std::string& name, Vec2 at, float size, Color colour, int z,
                 SceneObject& parent) {
    SceneObject& dot = MakePanel(scene, name, at, {size, size}, colour, size / 2, z, &parent);
    dot.shape->kind = Shape::Circle;
    return dot;
}

void BuildPath(Scene& scene, const std::string& prefix, Color colour, SceneObject& ground) {
    // Stops at the pair 16 and 17: stage 18 would give a seventh row, above the ground.
    for (int k = 0; k + 1 < kWorldStages; ++k) {
        const Vec2 from = StageSpot(k) - kGroundCentre, to = StageSpot(k + 1) - kGroundCentre;
        // Dots go at a quarter, a half and three quarters of the way, which leaves the ends to the
        // buttons. Between x -150 and 0 they fall at -112.5, -75 and -37.5.
        for (int step = 1; step <= 3; ++step)
            Dot(scene, prefix + "Step" + std::to_string(k) + "_" + std::to_string(step),
                Lerp(from, to, step / 4.0f), 15, colour, kGroundZ + 1, ground);
    }
}

void BuildScenery(Scene& scene, int world, SceneObject& panel) {
    const WorldLook& look = kLooks[world];
    // The world's prefix starts the name of each piece of scenery, which keeps the two worlds'
    // pieces apart when they are looked up by name.
    const std::string prefix = MapSceneryName(world);
    SceneObject& ground = MakePanel(scene, prefix, kGroundCentre, kGroundSize, look.ground, 26, kGroundZ, &panel);
    ground.shape->outline = style::kInk;
    ground.shape->outlineWidth = 3;
    int n = 0;
    // The spots are written in the panel's coordinates, as the stages are; subtracting the
    // ground's centre turns them into the ground's own.
    for (Vec2 at : kPatches)
        MakePanel(scene, prefix + "Patch" + std::to_string(n++), at - kGroundCentre, {170, 70}, look.patch, 35,
                  kGroundZ, &ground);
    BuildPath(scene, prefix, look.path, ground);
    n = 0;
    for (Vec2 at : kTrees) {
        const std::string tree = prefix + "Tree" + std::to_string(n++);
        // The trunk lies a layer under the crown and 16 lower: it reaches 28 below the tree's
        // centre and the crown only 20, so 8 of it shows.
        MakePanel(scene, tree + "Trunk", at - kGroundCentre + Vec2{0, 16}, {10, 24}, look.trunk, 4, kGroundZ + 1,
                  &ground);
        Shape& crown = *Dot(scene, tree, at - kGroundCentre, 40, look.crown, kGroundZ + 2, ground).shape;
        crown.outline = style::kInk;
        crown.outlineWidth = 2;
    }
    for (int i = 0; i < int(std::size(kBlooms)); ++i) {
        const std::string bloom = prefix + "Bloom" + std::to_string(i);
        Dot(scene, bloom, kBlooms[i] - kGroundCentre, 16, i % 2 ? look.bloomA : look.bloomB, kGroundZ + 1, ground);
        // The heart is a child of the bloom, hence {0, 0} for its middle. The lookup finds the
        // bloom made on the line before, so the two must stay in this order.
        Dot(scene, bloom + "Heart", {0, 0}, 6, style::kWhite, kGroundZ + 2, *scene.FindObject(bloom));
    }
    MakeIcon(scene, prefix + "Portal", "portal.svg", kPortal - kGroundCentre, 54, kGroundZ + 2, &ground);
    ground.active = world == 0;
}

// `stage` counts through both worlds, from 0 to 35, and goes into the name and the action, while k
// is the place within the world. Stage 20 has k = 2: it sits where stage 2 does and shows "3", but
// runs SelectLvl(20).
void BuildStageButton(Scene& scene, int stage, SceneObject& panel) {
    const std::string name = LvlBtnName(stage);
    const int k = stage % kWorldStages;
    SceneObject& button = MakeButton(scene, name, StageSpot(k), {kButtonSize, kButtonSize}, style::kPaper,
                                     "LvlSelect.SelectLvl(" + std::to_string(stage) + ")", "", kButtonZ, &panel);
    button.shape->kind = Shape::Circle;
    button.shape->radius = kButtonSize / 2;
    // As built, just the first stage of each world is open. The number and the lock are opposites
    // on the same spot, so code that opens a stage has to change both as well as `interactable`.
    const bool open = k == 0;
    button.button->interactable = open;
    button.active = stage < kWorldStages;
    MakeText(scene, name + kLvlBtnFace, std::to_string(k + 1), {0, -1}, {kButtonSize, kButtonSize}, 30, style::kInk,
             kButtonZ + 1, &button)
        .active = open;
    MakeIcon(scene, name + kLvlBtnLock, "icon_lock.svg", {0, 0}, 38, kButtonZ + 1, &button).active = !open;
    // The bar is 58 by 12 and its fill 54 by 8, leaving a rim of 2 all round. The fill starts at
    // amount 0, and the whole bar is hidden until needed.
    SceneObject& bar = MakePanel(scene, name + kLvlBtnBar, {0, 40}, {58, 12}, style::kTimerBack, 6, kButtonZ + 1, &button);
    bar.active = false;
    SceneObject& fill = MakePanel(scene, name + kLvlBtnBarFill, {0, 0}, {54, 8}, style::kWhite, 4, kButtonZ + 2, &bar);
    fill.tint = stagemap::kBar;
    fill.fill = ImageFill{ImageFill::Horizontal, 0};
    // A badge over the button's upper right rim: its centre is about 35 from the button's, whose
    // radius is 32. Its layer is above the number, the lock and the bar.
    SceneObject& wins = Dot(scene, name + kLvlBtnWins, {25, -25}, 28, style::kWhite, kButtonZ + 3, button);
    wins.shape->outline = style::kInk;
    wins.shape->outlineWidth = 2;
    wins.text = Text{.text = "", .fontSize = 15, .color = style::kInk, .box = {28, 28}};
    wins.active = false;
}

void BuildHeader(Scene& scene, SceneObject& panel) {
    SceneObject& ribbon = MakePanel(scene, "MapTitleRibbon", {0, -348}, {290, 62}, style::kDigit, 31,
                                    kMapZ + 2, &panel);
    ribbon.shape->outline = style::kInk;
    ribbon.shape->outlineWidth = 3;
    ribbon.shape->shadow = true;
    // The title, the chosen tab colour and the active ground all start on world 0; change the
    // starting world in all of them together, along with the stage and difficulty buttons.
    MakeText(scene, kMapTitle, kWorldNames[0], {0, -2}, {280, 56}, 38, style::kInk, kMapZ + 3, &ribbon);
    SceneObject& close = MakeButton(scene, "MapCloseButton", {214, -348}, {54, 54}, style::kClear,
                                    "UIManager.ShowOrCloseCampain", "Escape", kMapZ + 2, &panel);
    close.shape->kind = Shape::Circle;
    MakeText(scene, "MapCloseButtonLabel", "×", {0, -3}, {54, 54}, 40, style::kInk, kMapZ + 3, &close);
    for (int w = 0; w < 2; ++w) {
        const std::string n = std::to_string(w);
        MakeCaptionButton(scene, MapWorldTabName(w), kWorldNames[w], {w == 0 ? -116.0f : 116.0f, -282}, {220, 50},
                          w == 0 ? stagemap::kTabChosen : stagemap::kTabOther, "UIManager.ShowMapWorld(" + n + ")",
                          "", panel, kMapZ + 2);
    }
}

// Beside the progress, small enough for its row.
void BuildCampainToggle(Scene& scene, SceneObject& panel, int z) {
    MakeText(scene, "campainToggleCaption", "Рост этапов", {98, 292}, {124, 24}, 17, style::kInk, z, &panel)
        .text->shrinkToFit = true;
    MakeSwitch(scene, kCampainToggle, {206, 292}, kCampainToggleAction, z, panel).transform.scale = {0.6f, 0.6f};
}

// The path's own buttons first: the rewards (or, while they are open, the
// way back to the path), the world's difficulty and the help; below them
// the FastRun with its difficulty, and the progress.
void BuildFooter(Scene& scene, SceneObject& panel) {
    constexpr int z = kMapZ + 2;
    constexpr float kRowY = 340;
    MakeCaptionButton(scene, kMapRewardsButton, "Награды", {-132, kRowY}, {216, 56}, style::kGold,
                      "CampainBlocks.CampainBlocksBundle", "", panel, z);
    // Takes the same place as the rewards button but two layers higher, and starts hidden because
    // the path is what shows first. Its key, Escape, is also the map's close key.
    MakeCaptionButton(scene, kMapPathButton, "К карте", {-132, kRowY}, {216, 56}, style::kCheck,
                      "CampainBlocks.HideAllBlocks", "Escape", panel, z + 2)
        .active = false;
    MakeCaptionButton(scene, DiffBtnName(0), "Легко", {70, kRowY}, {164, 56}, style::kSign,
                      "DifficultyBtns.SetDifficultyZelenera", "", panel, z);
    // Lies exactly over the first world's difficulty button, so no more than one of the two should
    // be active at a time.
    MakeCaptionButton(scene, DiffBtnName(1), "Легко", {70, kRowY}, {164, 56}, style::kSign,
                      "DifficultyBtns.SetDifficultyChernozem", "", panel, z)
        .active = false;
    SceneObject& about = MakeCaptionButton(scene, kMapAboutButton, "?", {198, kRowY}, {56, 56}, style::kDigit,
                                           "Btn.BtnAboutOpen(4)", "", panel, z);
    about.shape->kind = Shape::Circle;
    MakeCaptionButton(scene, kFastRunButton, "Быстрый забег", {-58, 398}, {276, 52}, style::kSign,
                      "LvlSelect.GoFastRun", "", panel, z);
    MakeCaptionButton(scene, kFastRunDiffBtn, "Легко", {164, 398}, {148, 52}, style::kDigit,
                      "DifficultyBtns.SetDifficultyFastRun", "", panel, z);
    MakeText(scene, kFastRunNote, "Откроется на 15 уровне", {-58, 432}, {276, 18}, 14, style::kClearDark, z,
             &panel)
        .text->bold = false;
    // On the row at y 292 this box ends at x 28 and the toggle's caption starts at 36; widening
    // either makes them meet.
    MakeText(scene, kCampainProgressText, "Общий прогресс 0%", {-104, 292}, {264, 24}, 20, style::kInk, z,
             &panel);
    BuildCampainToggle(scene, panel, z);
}

void BuildRewardsPanel(Scene& scene, SceneObject& panel) {
    // Layer kButtonZ + 6 clears the highest part of a stage button, the wins badge at + 3.
    SceneObject& rewards = MakePanel(scene, kCampainPanel, kCampainPanelCentre, kCampainPanelSize, style::kPaper, 26,
                                     kButtonZ + 6, &panel);
    rewards.shape->outline = style::kInk;
    rewards.shape->outlineWidth = 3;
    // Over the path: its stage buttons are not for the taps on the panel.
    rewards.blocksPointer = true;
    rewards.active = false;
    // Both builders hang their rows on this panel, so hiding or showing it takes them along.
    BuildBlocksPanel(scene, rewards);
    BuildTierRows(scene, rewards);
}

}  // namespace

void BuildStageMapWindow(Scene& scene) {
    SceneObject& window = MakeWindow(scene, kCampaignWindow, {516, 800 + 2 * kGrowth}, kMapZ);
    // The window is 48 higher and its centre 24 lower, so the top edge stays where an 800-high
    // window has it and all the growth goes down.
    window.transform.position.y += kGrowth;
    // A screen of its own, as the menu is: nothing of the battle shows
    // between the map and the bottom bar.
    scene.FindObject(kCampaignWindow)->shape->fill = style::kDesk;
    // Everything keeps its place from the window's top as it was built for
    // a window 800 high.
    SceneObject& panel = scene.CreateObject("MapContent", &window);
    panel.space = Space::Screen;
    // Cancels the window's own shift, so the header's -348 and the footer's 398 still count from
    // the centre of the 800-high layout. If kGrowth changes, this follows by itself.
    panel.transform.position = {0, -kGrowth};
    BuildHeader(scene, panel);
    for (int world = 0; world < 2; ++world) BuildScenery(scene, world, panel);
    // Covers both worlds, 36 buttons in all; those from 18 on are created inactive in the same 18
    // spots.
    for (int stage = 0; stage < 2 * kWorldStages; ++stage) BuildStageButton(scene, stage, panel);
    BuildFooter(scene, panel);
    BuildRewardsPanel(scene, panel);
}

}  // namespace krugl
