/*
 * Builds the speech panels of the story: the player's monologue panel, the gods' bubbles over the
 * battle log and their bubbles under the session end window. The monologue panel holds the words
 * of all groups stacked in one place, with their captions stacked on its single button, and all of
 * them start inactive. Showing a monologue thus means turning on the panel, one text and its
 * caption. The gods' bubbles are built with empty text that is filled in when they speak. Other
 * code reaches these objects only by name.
 */
#include "ui/story/StoryPanels.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BattleWindows.h"
#include "ui/story/StoryTexts.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the battle and the HUD, under every window.
constexpr int kMonologueZ = 30;
// Below kMonologueZ, so the monologue panel covers a god's bubble where they overlap.
constexpr int kGodsZ = 20;
constexpr int kCheerZ = kWindowZ + 6;

// The player's words keep clear of the portrait's ring on their left.
constexpr Vec2 kMonologueRingAt{-190, -46};
constexpr float kMonologueRingSize = 112;
// The box runs in x from 61 - 181 = -120 to 242, and the ring ends at -190 + 56 = -134, which
// leaves 14 between them.
constexpr Vec2 kMonologueTextAt{61, -36}, kMonologueTextBox{362, 180};

constexpr Color kCrooglGlow = Color::Rgb(255, 176, 40);
constexpr Color kCrooglBadge = Color::Rgb(255, 243, 200);
constexpr Color kLgoorkGlow = Color::Rgb(140, 80, 210);
constexpr Color kLgoorkBadge = Color::Rgb(226, 246, 214);

// These words begin the object names that GameEvents looks up too, so both sides must go through
// the name functions below.
const char* GroupName(MonologueGroup group) {
    switch (group) {
        case MonologueGroup::First: return "First";
        case MonologueGroup::Second: return "Second";
        case MonologueGroup::Late: return "Late";
        case MonologueGroup::Tutorial: return "Tutorial";
    }
    return "";
}

// Entry i of `texts` gets number i in its names. GameEvents looks up a fixed count per group, so
// the tables and its array lengths have to agree.
void BuildMonologueGroup(Scene& scene, MonologueGroup group, std::span<const MonologueText> texts,
                         SceneObject& panel, SceneObject& button) {
    for (int i = 0; i < int(texts.size()); ++i) {
        SceneObject& text = MakeText(scene, MonologueTextName(group, i), texts[i].text, kMonologueTextAt,
                                     kMonologueTextBox, 21, style::kInk, kMonologueZ + 1, &panel, Align::Left);
        text.active = false;
        // The caption is a child of the button and takes its size, one layer above it.
        SceneObject& caption = MakeText(scene, MonologueCaptionName(group, i), texts[i].caption, {0, -1},
                                        button.shape->size, 24, style::kInk, kMonologueZ + 3, &button);
        caption.active = false;
    }
}

// The player's words in a warm paper bubble, the portrait beside them and
// two little dots leading down to the player.
void BuildMonologue(Scene& scene) {
    SceneObject& panel = MakePanel(scene, kMonologuePanel, {270, 222}, {520, 264}, style::kPaper, 28, kMonologueZ);
    panel.shape->outline = style::kGold;
    panel.shape->outlineWidth = 5;
    panel.shape->shadow = true;
    panel.blocksPointer = true;
    panel.AddAnimator().SetController(PanelAnimations());
    SceneObject& ring = MakePanel(scene, "PlayerMonologueRing", kMonologueRingAt,
                                  {kMonologueRingSize, kMonologueRingSize}, style::kGold, kMonologueRingSize / 2,
                                  kMonologueZ + 1, &panel);
    ring.shape->kind = Shape::Circle;
    MakeIcon(scene, kMonologuePortrait, "portrait_she.svg", {0, 0}, 104, kMonologueZ + 2, &ring);
    // The panel's lower edge lies at 132. The first dot spans 139 to 165 and the second 172 to
    // 188, so gaps of 7 separate panel and dots.
    for (const auto& [at, size] : {std::pair{Vec2{-96, 152}, 26.0f}, std::pair{Vec2{-120, 180}, 16.0f}}) {
        SceneObject& dot = MakePanel(scene, "PlayerMonologueDot", at, {size, size}, style::kPaper, size / 2,
                                     kMonologueZ, &panel);
        dot.shape->kind = Shape::Circle;
        dot.shape->outline = style::kGold;
        dot.shape->outlineWidth = 4;
    }
    // Made before the groups, because their captions are attached to it.
    SceneObject& button = MakeButton(scene, "PlayerMonologueButton", {112, 94}, {244, 56}, style::kCheck,
                                     kMonologueAction, "Return", kMonologueZ + 2, &panel);
    BuildMonologueGroup(scene, MonologueGroup::First, kFirstMonologues, panel, button);
    BuildMonologueGroup(scene, MonologueGroup::Second, kSecondMonologues, panel, button);
    BuildMonologueGroup(scene, MonologueGroup::Late, kLateMonologues, panel, button);
    BuildMonologueGroup(scene, MonologueGroup::Tutorial, kTutorialMonologues, panel, button);
    panel.active = false;
}

// A speech bubble with the god's round portrait at its side (`portraitX`
// from the bubble's centre); hidden until he speaks.
struct SpeakerLook {
    SpeakerNames names;
    const char* portrait;
    Color glow, badge;
    Vec2 centre;
    Vec2 size;
    float portraitX;
    int fontSize;
};

// The sign of portraitX alone decides the side: a negative one puts the portrait on the left and
// the text to the right of it. The parts are children of the bubble, so showing or hiding it
// covers them all.
void BuildSpeaker(Scene& scene, const SpeakerLook& look, int z, SceneObject* parent) {
    SceneObject& bubble = MakePanel(scene, look.names.speaker, look.centre, look.size, style::kPaper, 26, z, parent);
    bubble.shape->outline = look.glow;
    bubble.shape->outlineWidth = 4;
    bubble.shape->shadow = true;
    bubble.AddAnimator().SetController(HintAnimations());
    const float side = look.portraitX > 0 ? 1.0f : -1.0f;
    // The portrait is 20 taller than the bubble and so stands out by 10 above and below.
    const float portraitSize = look.size.y + 20;
    SceneObject& badge = MakePanel(scene, std::string(look.names.speaker) + "Badge", {look.portraitX, 0},
                                   {portraitSize, portraitSize}, look.badge, portraitSize / 2, z + 1, &bubble);
    badge.shape->kind = Shape::Circle;
    badge.shape->outline = look.glow;
    badge.shape->outlineWidth = 5;
    badge.shape->shadow = true;
    MakeIcon(scene, std::string(look.names.speaker) + "Portrait", look.portrait, {0, 0}, portraitSize - 8, z + 2,
             &badge);
    // The text fills the bubble between the portrait and the far edge.
    const float inner = look.portraitX - side * (portraitSize / 2 + 10);
    // For Croogl in battle the portrait is 104 + 20 = 124 wide, so inner is -222 + 72 = -150 and
    // outer is 216 - 14 = 202. The text is then 352 wide and centred at 26; for Lgoork the centre
    // is -26.
    const float outer = -side * (look.size.x / 2 - 14);
    MakeText(scene, look.names.text, "", {(inner + outer) / 2, 0}, {std::fabs(outer - inner), look.size.y - 14},
             look.fontSize, style::kInk, z + 1, &bubble);
    bubble.active = false;
}

// Over the battle log: Croogl from the left, Lgoork from the right.
void BuildGodsInBattle(Scene& scene) {
    // The two bubbles mirror each other about x = 270: Croogl's portrait begins at 302 - 222 - 62
    // = 18 and Lgoork's ends at 238 + 222 + 62 = 522.
    BuildSpeaker(scene, {kCrooglInBattle, "god_croogl.svg", kCrooglGlow, kCrooglBadge, {302, kBattleLogY}, {432, 104}, -222, 24}, kGodsZ,
                 nullptr);
    BuildSpeaker(scene, {kLgoorkInBattle, "god_lgoork.svg", kLgoorkGlow, kLgoorkBadge, {238, kBattleLogY}, {432, 104}, 222, 24}, kGodsZ,
                 nullptr);
}

// Under the session end window, where no button of it lies; the window
// hides them with itself.
void BuildGodsCheering(Scene& scene) {
    SceneObject* window = scene.FindObject(WindowPanelName(kEndWindow));
    // Without the end window there is no parent for the bubbles, so no cheering gods are made.
    if (window == nullptr) return;
    BuildSpeaker(scene, {kCrooglCheering, "god_croogl.svg", kCrooglGlow, kCrooglBadge, {34, 356}, {400, 92}, -190, 22}, kCheerZ,
                 window);
    BuildSpeaker(scene, {kLgoorkCheering, "god_lgoork.svg", kLgoorkGlow, kLgoorkBadge, {-34, 356}, {400, 92}, 190, 22}, kCheerZ,
                 window);
}

}  // namespace

// Entry 3 of the Tutorial group, for example, is "TutorialMonologueText3", and its caption
// "TutorialMonologueBtnText3".
std::string MonologueTextName(MonologueGroup group, int entry) {
    return std::string(GroupName(group)) + "MonologueText" + std::to_string(entry);
}

std::string MonologueCaptionName(MonologueGroup group, int entry) {
    return std::string(GroupName(group)) + "MonologueBtnText" + std::to_string(entry);
}

void BuildStoryPanels(Scene& scene) {
    BuildMonologue(scene);
    BuildGodsInBattle(scene);
    BuildGodsCheering(scene);
}

}  // namespace krugl
