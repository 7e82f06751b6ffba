/*
 * Fills the campaign panel with a header for each world and a row for each of its tiers. The two
 * worlds use the same slots, since a row's height in the panel depends on the tier alone, so all
 * of it is built hidden and one world's set is to be shown at a time. The stage ranges are worked
 * out here from TaskTier; the numbers and the header's operators are left empty for other code to
 * fill by name.
 */
#include "ui/screens/TierRows.h"

#include <string>

#include "engine/Scene.h"
#include "tasks/TaskTiers.h"
#include "ui/screens/CampainPanel.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr int kWorlds = 2;
// Stages are numbered through both worlds, so stage k of world 1 is 18 + k for TaskTier, while the
// label counts from 1 within the world.
constexpr int kWorldStages = 18;
constexpr Color kRowFace[kWorlds] = {Color::Rgb(222, 242, 206), Color::Rgb(232, 222, 244)};
constexpr Color kChip = Color::Rgb(255, 236, 180);
constexpr Color kCaption = Color::Rgb(45, 36, 71, 0.7f);
// Across a row: the stages, the numbers and the pay, the two buttons.
constexpr float kStagesX = -164, kNumbersX = 10, kDownX = 142, kUpX = 200;
constexpr Vec2 kButtonSize{50, 50};

// "Уровни 1–3": the map's numbers of the world's stages whose tasks take
// the tier.
std::string StagesOfTier(int world, int tier) {
    // Zero means "none found yet", which works because the labels start at 1. Walking down, the
    // first match fixes the last stage and each further one lowers the first: matches at k = 2, 1,
    // 0 give last 3 and first 3, 2, 1, so "1–3". Only the ends are kept, so a tier's stages have
    // to be adjacent for the label to be true.
    int first = 0, last = 0;
    for (int k = kWorldStages; k-- > 0;) {
        if (TaskTier(world, world * kWorldStages + k) != tier) continue;
        if (last == 0) last = k + 1;
        first = k + 1;
    }
    return "Уровни " + std::to_string(first) + "–" + std::to_string(last);
}

void BuildRow(Scene& scene, int world, int tier, SceneObject& panel) {
    const std::string name = TierRowName(world, tier);
    // Depths follow the panel's own, so the rows stay in front of it wherever it is placed.
    const int z = panel.z + 1;
    SceneObject& row = MakePanel(scene, name, {0, CampainSlotY(tier)}, kCampainSlotSize, kRowFace[world], 18, z, &panel);
    row.shape->outline = style::kInk;
    row.shape->outlineWidth = 2;
    row.active = false;
    MakeText(scene, name + kTierRowStages, StagesOfTier(world, tier), {kStagesX, 0}, {124, 60}, style::kTextSmall,
             style::kInk, z + 1, &row)
        .text->shrinkToFit = true;
    MakeText(scene, name + kTierRowText, "", {kNumbersX, 0}, {200, 60}, 26, style::kInk, z + 1, &row);
    // The action carries the tier but no world: the rows of tier 1 in both worlds call the same
    // "(1)", and the handler has to know the world by itself.
    const std::string t = "(" + std::to_string(tier) + ")";
    MakeCaptionButton(scene, name + kTierRowDown, "−", {kDownX, 0}, kButtonSize, style::kSign,
                      "CampainNumbers.BtnTierStageMathNmbDown" + t, "", row, z + 1);
    MakeCaptionButton(scene, name + kTierRowUp, "+", {kUpX, 0}, kButtonSize, style::kCheck,
                      "CampainNumbers.BtnTierStageMathNmbUp" + t, "", row, z + 1);
}

// Returns the text, which has the plain name; the coloured plate behind it takes "Chip" at the
// end. Code looking up a column by name therefore gets the object to write the operator into.
SceneObject& Chip(Scene& scene, const std::string& name, float x, SceneObject& header) {
    SceneObject& chip = MakePanel(scene, name + "Chip", {x, 0}, {58, 30}, kChip, 10, header.z + 1, &header);
    chip.shape->outline = style::kInk;
    chip.shape->outlineWidth = 1.5f;
    return MakeText(scene, name, "", {0, -1}, {58, 30}, style::kTextSmall, style::kInk, header.z + 2, &chip);
}

// The operators of the tier's first two stages, then what the parts of a
// row mean.
void BuildHeader(Scene& scene, int world, SceneObject& panel) {
    const std::string name = TierHeaderName(world);
    // Fully transparent: it serves only as the common parent, so that one flag shows or hides all
    // the column heads.
    SceneObject& header = MakePanel(scene, name, {0, kCampainHeaderY}, {kCampainSlotSize.x, 40}, {0, 0, 0, 0}, 0,
                                    panel.z + 1, &panel);
    header.active = false;
    MakeText(scene, name + "_Signs", "Знаки", {-200, 0}, {64, 30}, 16, kCaption, header.z + 1, &header);
    Chip(scene, name + kTierColumnOne, -138, header);
    Chip(scene, name + kTierColumnTwo, -74, header);
    MakeText(scene, name + "_Numbers", "числа · круглы", {kNumbersX + 12, 0}, {150, 30}, 16, kCaption,
             header.z + 1, &header);
    // Centred between the two buttons: (142 + 200) / 2 = 171.
    MakeText(scene, name + "_Harder", "проще · труднее", {(kDownX + kUpX) / 2, 0}, {130, 30}, 14, kCaption,
             header.z + 1, &header);
}

}  // namespace

void BuildTierRows(Scene& scene, SceneObject& campainPanel) {
    for (int world = 0; world < kWorlds; ++world) {
        BuildHeader(scene, world, campainPanel);
        for (int tier = 0; tier < kTiers; ++tier) BuildRow(scene, world, tier, campainPanel);
    }
}

}  // namespace krugl
