/*
 * Assembles the whole battle screen: it lays out the HUD, the log, the timer, the task, the answer
 * box and the pad itself, then calls the other builders for panels, windows and notices.
 * Everything is made once and afterwards reached by name, with optional pieces starting inactive.
 * Sizes are fixed screen units, and layers are offsets from one base. After building,
 * ShowTaskSteps rearranges the task panel whenever worked steps appear or go.
 */
#include "ui/screens/BattleScreen.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "ui/scenery/Animations.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/AboutPages.h"
#include "ui/screens/AdNotices.h"
#include "ui/screens/BattlePanels.h"
#include "ui/screens/BattleWindows.h"
#include "ui/screens/BossOffer.h"
#include "ui/screens/BuffOverview.h"
#include "ui/screens/MenuWindow.h"
#include "ui/screens/NameWindow.h"
#include "ui/screens/RewardNotice.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/screens/TableWindows.h"
#include "ui/story/StoryPanels.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

// The pad's desk lies one layer below this base, and the battle log, its lines and the stage
// banner rise above it in turn.
constexpr int kHudZ = 10;
// One line look per battle-log kind: the player's hit, the monster's hit,
// the resting kind, events, a slain monster.
constexpr Color kLogLineColours[] = {
    Color::Rgb(255, 236, 150), Color::Rgb(255, 170, 170), Color::Rgb(225, 225, 240),
    Color::Rgb(150, 220, 255), Color::Rgb(170, 240, 150),
};

// The task alone fills its panel; with the steps it takes the upper half.
constexpr Vec2 kTaskCentre{270, 600}, kTaskBox{496, 76};
// The panel spans 560 to 640. The task takes 561 to 599 and the steps 599 to 639, so the two boxes
// meet without overlapping; move or resize them together.
constexpr Vec2 kTaskOverStepsCentre{270, 580}, kTaskOverStepsBox{496, 38};
constexpr int kTaskOverStepsFont = 34;
constexpr Vec2 kStepsCentre{270, 619}, kStepsBox{500, 40};
// Two lines must fit the same height of 40 as one, hence the smaller font.
constexpr int kStepsOneLineFont = 22, kStepsTwoLinesFont = 17;

constexpr PadLayout kBattlePad{{12, 728}, 96, 68, 9, 8, 40, 46, kHudZ};

void BuildPad(Scene& scene) {
    // An empty parent for the keys, so that other code can reach all of them through one name.
    SceneObject& pad = scene.CreateObject(kPadName);
    pad.space = Space::Screen;
    BuildNumberPad(scene, pad, "Pad", "MathManager.", kBattlePad);
}

void BuildHud(Scene& scene) {
    SceneObject& bar = MakePanel(scene, "HudBar", {270, 44}, {524, 76}, style::kPanel, 26, kHudZ);
    bar.shape->shadow = true;
    // The level badge opens the character sheet, which pauses the battle.
    SceneObject& level = MakeButton(scene, "LevelButton", {40, 44}, {64, 64}, style::kPanel,
                                    "UIManager.ShowOrCloseCharacterWindow", "Escape", kHudZ + 1);
    // Half of the 64 side, which turns the square button into a circle behind the round badge.
    level.shape->radius = 32;
    level.shape->outlineWidth = 0;
    level.shape->shadow = false;
    MakeIcon(scene, "LevelIcon", "icon_level.svg", {0, 0}, 60, kHudZ + 2, &level);
    // Placed on the screen and not under the button, so it uses screen coordinates and needs a
    // layer above the badge's icon.
    MakeText(scene, kLevelText, "1", {40, 47}, {40, 30}, 22, style::kInk, kHudZ + 3);
    MakeIcon(scene, "HpIcon", "icon_hp.svg", {92, 44}, 34, kHudZ + 1);
    MakeText(scene, kHpText, "", {140, 36}, {104, 28}, 20, style::kWhite, kHudZ + 1, nullptr, Align::Center);
    // The hearts stand at 236, 270 and 304, and as the step equals their size they touch without
    // overlapping.
    for (int i = 0; i < 3; ++i)
        MakeIcon(scene, HeartName(i), "icon_heart.svg", {236.0f + 34 * i, 44}, 34, kHudZ + 1);
    MakeIcon(scene, "CrooglIcon", "icon_croogl.svg", {352, 44}, 36, kHudZ + 1);
    MakeText(scene, kCrooglText, "0", {402, 46}, {60, 34}, 24, style::kGold, kHudZ + 1, nullptr, Align::Left);
    MakeIcon(scene, "CrystalIcon", "icon_crystal.svg", {454, 44}, 34, kHudZ + 1);
    MakeText(scene, kCrystalText, "0", {500, 46}, {50, 34}, 24, style::kSign, kHudZ + 1, nullptr, Align::Left);
}

// Makes the log's empty back and registers one line template for each message kind; the lines
// themselves are created later from "BattleLogLine0" to "BattleLogLine4".
void BuildBattleLog(Scene& scene) {
    MakePanel(scene, kBattleLog, {270, kBattleLogY}, {516, 132}, style::kPanelSoft, 18, kHudZ);
    // The bound must equal the length of kLogLineColours, as the kind is used as its index.
    for (int kind = 0; kind < 5; ++kind) {
        const Color colour = kLogLineColours[kind];
        // The colour is captured by value because the template is called long after this loop's
        // variable is gone.
        scene.AddTemplate("BattleLogLine" + std::to_string(kind), [colour](Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& line = MakeText(s, "LogLine", "", {0, 0}, {492, 24}, style::kTextSmall, colour, kHudZ + 1,
                                         parent, Align::Left);
            line.text->outline = true;
            return line;
        });
    }
}

// The world and the stage, shown as a battle begins over the still empty
// log.
void BuildStageBanner(Scene& scene) {
    // Centred on the log and one layer above its lines, so it covers them while it is shown.
    SceneObject& banner = MakePanel(scene, kStageBanner, {270, kBattleLogY}, {300, 96}, style::kPanel, 22, kHudZ + 2);
    banner.shape->outline = style::kGold;
    banner.shape->outlineWidth = 3;
    MakeText(scene, kStageBannerWorld, "", {0, -22}, {280, 28}, style::kTextSmall, style::kGold, kHudZ + 3, &banner);
    MakeText(scene, kStageBannerTitle, "", {0, 14}, {280, 46}, 38, style::kWhite, kHudZ + 3, &banner);
    banner.active = false;
}

void BuildTimerBar(Scene& scene) {
    MakePanel(scene, "TimerBack", {284, 540}, {440, 26}, style::kTimerBack, 13, kHudZ);
    // The fill has the size and centre of its back, so a full bar hides the back completely and a
    // shrinking one reveals it.
    SceneObject& fill = MakePanel(scene, kTimerFill, {284, 540}, {440, 26}, style::kTimerFill, 13, kHudZ + 1);
    fill.fill = ImageFill{ImageFill::Horizontal, 1};
    MakeIcon(scene, "TimerIcon", "icon_timer.svg", {36, 540}, 40, kHudZ + 2);
    MakeText(scene, "TimerText", "", {284, 541}, {440, 26}, 20, style::kInk, kHudZ + 2);
}

void BuildTaskAndAnswer(Scene& scene) {
    constexpr Vec2 kDeskCentre{270, 772}, kDeskSize{548, 440};
    constexpr float kDeskRadius = 30;
    // Drawn under the task panel, the answer box and the pad, which all rest on it.
    SceneObject& desk = MakePanel(scene, "PadDesk", kDeskCentre, kDeskSize, style::kDesk, kDeskRadius, kHudZ - 1);
    desk.shape->shadow = true;
    // Below its rounded top corners the desk hides the world.
    scene.camera().coveredBelow = kDeskCentre.y - kDeskSize.y / 2 + kDeskRadius;
    SceneObject& task = MakePanel(scene, "TaskPanel", {270, 600}, {516, 80}, style::kPaper, 24, kHudZ);
    task.shape->outline = style::kInk;
    task.shape->outlineWidth = 3;
    task.shape->shadow = true;
    // The task is not a child of its panel, which is why ShowTaskSteps can move it using screen
    // coordinates.
    MakeText(scene, kTaskText, "", kTaskCentre, kTaskBox, style::kTextLarge, style::kInk, kHudZ + 1)
        .text->shrinkToFit = true;
    SceneObject& steps = MakeText(scene, kTaskStepsText, "", kStepsCentre, kStepsBox, kStepsOneLineFont, style::kInk,
                                  kHudZ + 1);
    steps.text->bold = false;
    steps.active = false;
    SceneObject& answer = MakePanel(scene, "AnswerBox", {270, 682}, {300, 64}, style::kWhite, 20, kHudZ);
    answer.shape->outline = style::kInk;
    answer.shape->outlineWidth = 3;
    MakeText(scene, kAnswerText, "", {270, 682}, {290, 60}, 44, style::kInk, kHudZ + 1);
    // Shares the answer's place and layer, so it should be visible only while the answer is empty.
    SceneObject& rest = MakeText(scene, kPadRestHintName, "", {270, 682}, {276, 56}, style::kTextSmall,
                                 style::kRestHint, kHudZ + 1);
    rest.text->bold = false;
    rest.text->shrinkToFit = true;
    rest.active = false;
}

// The developer's test panel, shown in test mode only: the right answer
// and a button that answers at once.
void BuildTestPanel(Scene& scene) {
    SceneObject& panel = MakePanel(scene, kTestPanel, {110, 258}, {200, 48}, style::kPaper, 16, kHudZ);
    panel.shape->outline = style::kInk;
    panel.shape->outlineWidth = 2;
    panel.active = false;
    MakeText(scene, "TestAnswerLabel", "Ответ:", {-10, 1}, {84, 40}, style::kTextSmall, style::kInk, kHudZ + 1,
             &panel, Align::Left);
    MakeText(scene, kTestAnswerText, "", {65, 1}, {62, 40}, style::kTextSmall, style::kInk, kHudZ + 1, &panel,
             Align::Left);
    SceneObject& button = MakeButton(scene, "TestAnswerButton", {-78, 0}, {36, 36}, style::kCheck,
                                     "MathManager.InstantTestAnswer", "", kHudZ + 1, &panel);
    MakeIcon(scene, "TestAnswerIcon", "icon_check.svg", {0, 0}, 26, kHudZ + 2, &button);
}

}  // namespace

void ShowTaskSteps(Scene& scene, const std::string& steps) {
    SceneObject* task = scene.FindObject(kTaskText);
    SceneObject* help = scene.FindObject(kTaskStepsText);
    // Without both texts nothing is changed, so a call made before the screen is built has no
    // effect.
    if (!task || !task->text || !help || !help->text) return;
    const bool shown = !steps.empty();
    help->text->text = steps;
    // Any line break selects the small font. The box has room for two lines, so callers should not
    // pass more.
    help->text->fontSize = steps.find('\n') == std::string::npos ? kStepsOneLineFont : kStepsTwoLinesFont;
    help->active = shown;
    // All three properties switch together: with steps the task goes to height 580, a box of 38
    // and font 34; without them it returns to 600, 76 and the large font. Changing one alone would
    // let the task run into the steps.
    task->transform.position = shown ? kTaskOverStepsCentre : kTaskCentre;
    task->text->box = shown ? kTaskOverStepsBox : kTaskBox;
    task->text->fontSize = shown ? kTaskOverStepsFont : style::kTextLarge;
}

// Call once for a scene, as a second call would make every named object again. The order of the
// calls is part of the layout, since some builders look up objects made by earlier ones.
void BuildBattleScreen(Scene& scene) {
    BuildBattleWorld(scene);
    BuildHud(scene);
    BuildBattleLog(scene);
    BuildStageBanner(scene);
    BuildTimerBar(scene);
    BuildTaskAndAnswer(scene);
    BuildPad(scene);
    BuildTestPanel(scene);
    BuildBattlePanels(scene);
    BuildBossOffer(scene);
    BuildBattleWindows(scene);
    BuildStageMapWindow(scene);
    BuildStoryPanels(scene);
    BuildMenuWindow(scene);
    BuildTableWindows(scene);
    BuildNameWindow(scene);
    BuildBottomBar(scene);
    BuildMenuBackground(scene);
    BuildAdNotices(scene);
    BuildBuffOverview(scene);
    // Has to follow the map and the other windows, because it attaches markers and help buttons to
    // what they have made.
    BuildAboutPages(scene);
    BuildRewardNotice(scene);
}

}  // namespace krugl
