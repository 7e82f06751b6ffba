/*
 * Fills the campaign's rewards panel with five block rows, the covers that lie over them, a title
 * and a hint. Everything hangs from the panel passed in, directly or through a row, so positions
 * are offsets from the parent's centre and depths count up from the panel's z. Descriptions,
 * prices and advert counts are made empty under names built from the block's number, and the
 * buttons carry that number in their action strings.
 */
#include "ui/screens/BlocksPanel.h"

#include "engine/Scene.h"
#include "ui/screens/CampainPanel.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

constexpr int kBlocks = 5;
constexpr Color kBlockFace = Color::Rgb(255, 240, 204);
constexpr Color kPlugFace = Color::Rgb(150, 138, 186);
constexpr Color kWordColour = Color::Rgb(45, 36, 71, 0.75f);
// Across a block: its number, what it gives, the two buttons.
constexpr float kNumberX = -202, kDescriptionX = -84, kBuyX = 70, kAdX = 176;
constexpr Vec2 kButtonSize{98, 62};

// A button with a small word over its value.
void WordButton(Scene& scene, const std::string& name, const std::string& valueName, const char* word, float x,
                Color face, const std::string& action, SceneObject& block) {
    // For a panel at z 10 the block is at 11, this button at 12 and its texts at 13. BuildPlug
    // counts on all of them staying below panel.z + 5.
    const int z = block.z + 1;
    SceneObject& button = MakeButton(scene, name, {x, 0}, kButtonSize, face, action, "", z, &block);
    MakeText(scene, valueName, "", {0, 9}, {kButtonSize.x - 8, 30}, 22, style::kInk, z + 1, &button).text->shrinkToFit =
        true;
    MakeText(scene, name + "Word", word, {0, -16}, {kButtonSize.x, 20}, 14, kWordColour, z + 1, &button).text->bold =
        false;
}

void BuildBlock(Scene& scene, int b, SceneObject& panel) {
    const std::string name = BlockName(b);
    // The number is zero-based: block 2 calls CampainBlocks.BuyBlock(2), while its badge shows 3.
    const std::string arg = "(" + std::to_string(b) + ")";
    const int z = panel.z + 1;
    // Slots are 78 apart and 72 high, which leaves 6 between rows; block 0 stands at -176 and
    // block 4 at 136.
    SceneObject& block = MakePanel(scene, name, {0, CampainSlotY(b)}, kCampainSlotSize, kBlockFace, 18, z, &panel);
    block.shape->outline = style::kInk;
    block.shape->outlineWidth = 2;
    SceneObject& number = MakePanel(scene, name + "Number", {kNumberX, 0}, {40, 40}, style::kGold, 20, z + 1, &block);
    number.shape->kind = Shape::Circle;
    number.shape->outline = style::kInk;
    number.shape->outlineWidth = 2;
    MakeText(scene, name + "NumberText", std::to_string(b + 1), {0, -1}, {40, 40}, 22, style::kInk, z + 2, &number);
    MakeText(scene, name + kBlockDescriptionText, "", {kDescriptionX, 0}, {180, 66}, 17, style::kInk, z + 1, &block,
             Align::Left);
    WordButton(scene, name + kBlockBuy, name + kBlockBuyPrice, "купить", kBuyX, style::kCheck,
               "CampainBlocks.BuyBlock" + arg, block);
    WordButton(scene, name + kBlockWatchAd, name + kBlockAdCount, "реклама", kAdX, style::kSign,
               "CampainBlocks.WatchAdBlock" + arg, block);
}

// Over a block until the one before it is active; taps stop at it.
void BuildPlug(Scene& scene, int b, SceneObject& panel) {
    const std::string name = BlockPlugName(b);
    // A block's own parts reach panel.z + 3, so this depth keeps the cover above its buttons and
    // texts.
    const int z = panel.z + 5;
    SceneObject& plug = MakePanel(scene, name, {0, CampainSlotY(b)}, kCampainSlotSize, kPlugFace, 18, z, &panel);
    plug.blocksPointer = true;
    MakeIcon(scene, name + "Lock", "icon_lock.svg", {-190, 0}, 40, z + 1, &plug);
    MakeText(scene, name + "Text", "Откроется, когда получишь\nнаграду выше", {24, 0}, {360, 60}, 18, style::kWhite,
             z + 1, &plug);
}

// What the panel is about, in the places the tier rows take later.
void BuildWords(Scene& scene, SceneObject& panel) {
    MakeText(scene, kCampainPanelTitle, "Награды открываются по очереди", {0, kCampainHeaderY}, {440, 36},
             style::kTextSmall, style::kInk, panel.z + 1, &panel);
    // The blocks use slots 0 to 4, so the hint takes slot 5, centred at 214.
    MakeText(scene, kCampainPanelHint, "Плати круглами или смотри рекламу.\nНекоторые уровни ждут награду!",
             {0, CampainSlotY(kCampainSlots - 1)}, {440, 60}, 17, kWordColour, panel.z + 1, &panel)
        .text->bold = false;
}

}  // namespace

void BuildBlocksPanel(Scene& scene, SceneObject& campainPanel) {
    BuildWords(scene, campainPanel);
    for (int b = 0; b < kBlocks; ++b) BuildBlock(scene, b, campainPanel);
    // Starts at 1 because block 0 has no block before it to wait for, so no object named
    // BlockPlugName(0) is made here.
    for (int b = 1; b < kBlocks; ++b) BuildPlug(scene, b, campainPanel);
}

}  // namespace krugl
