/*
 * Shows one of the two worlds and stores which one is current. Start settles the number in the
 * preferences and passes it to ShowWorld, which switches backgrounds, platforms and night sky,
 * colours the monster's name and places the background at random. The name's colour depends on the
 * light phase in the settings, so the phase must have moved on before Start runs. GoWorld01,
 * GoWorld02 and RandomWorld only write the preference; the scene on show keeps its world until
 * ShowWorld is called again.
 */
#include "ui/scenery/Worlds.h"

#include <string>

#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/PrefKeys.h"
#include "tasks/LvlSelect.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/scenery/ScreenResolution.h"
#include "ui/screens/BattlePanels.h"
#include "ui/screens/TableWindows.h"

namespace krugl {
namespace {

constexpr Color kLightName{0.82f, 0.82f, 0.82f, 1};
constexpr Color kDarkName{0, 0, 0, 1};
constexpr int kFurthestShift = 10;  // the background's x, either way

struct Placement {
    float fromAspect;
    float y[2];  // by world
};
// Searched from the top for the first row that fits, so aspects must descend. The thresholds match
// those of the framing table in ScreenResolution.
constexpr Placement kPlacements[] = {
    {0.56f, {0.1f, -1.0f}}, {0.5f, {0.0f, -0.9f}}, {0.486f, {0.3f, -0.4f}},
    {0.473f, {0.1f, -0.3f}}, {0.46f, {0.0f, -0.2f}},
};

// In Zelenera's bright day and evening the name goes dark.
Color NameColour(int world, int dayNight) {
    return world == 0 && (dayNight == 1 || dayNight == 2) ? kDarkName : kLightName;
}

// A turn about the vertical axis: every picture of the tree mirrored.
void TurnAround(SceneObject& object) {
    // Toggles rather than sets, so a second call on the same tree restores it.
    object.transform.flipX = !object.transform.flipX;
    for (SceneObject* child : object.Children()) TurnAround(*child);
}

}  // namespace

// Aspect 0.5625 in world 1 gives -1.0. A world outside 0..1 or an aspect below 0.46 gives nothing.
std::optional<float> Worlds::BackgroundY(float aspect, int world) {
    if (world < 0 || world > 1) return std::nullopt;
    for (const Placement& row : kPlacements)
        if (aspect >= row.fromAspect) return row.y[world];
    return std::nullopt;
}

void Worlds::Awake() {
    settings = scene().Find<GameSettings>();
    for (int i = 0; i < 2; ++i) {
        // Objects not found stay null, which ShowWorld checks for one by one.
        worldBackground[i] = scene().FindObject(WorldBackgroundName(i));
        worldPlatform[i] = scene().FindObject(WorldPlatformName(i));
    }
    goNextWorldArrowBtn = scene().FindObject(kGoNextWorldArrowBtn);
    nightSky_ = scene().FindObject(kNightSky);
    mobName = scene().FindObject(kMobNameText);
    // The actions hold a bare `this`, so the component has to live as long as they can be called.
    scene().actions().Add("Worlds.GoWorld01", [this] { GoWorld01(); });
    scene().actions().Add("Worlds.GoWorld02", [this] { GoWorld02(); });
}

void Worlds::Start() {
    Prefs& prefs = *services().prefs;
    // Game type 0 derives the world from the stage: the first half of the stages is world 0, the
    // rest world 1. Other types keep the stored number. Weather reads the same key, so it needs
    // this write to come first.
    if (settings->gameType == 0)
        Write(prefs, keys::WorldNumber, settings->stageNumber >= LvlSelect::kStageCount / 2 ? 1 : 0);
    ShowWorld(Read(prefs, keys::WorldNumber));
}

void Worlds::ShowWorld(int world) {
    // An unknown number leaves the scene exactly as it was.
    if (world != 0 && world != 1) {
        services().log->Debug("Нет такого мира");
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (worldBackground[i]) worldBackground[i]->active = i == world;
        if (worldPlatform[i]) worldPlatform[i]->active = i == world;
    }
    // Chernozem's sky has its own moon and stars.
    if (nightSky_) nightSky_->active = world == 0;
    if (mobName && mobName->text) {
        // On the dark panel a dark name keeps a light edge to be read by.
        mobName->text->color = NameColour(world, settings->dayNight);
        mobName->text->outline = mobName->text->color == kDarkName;
    }
    ChangeBackgroundPositionAndRotation(world);
}

void Worlds::GoWorld01() {
    Write(*services().prefs, keys::WorldNumber, 0);
    ShowArrowToNextWorld();
}

void Worlds::GoWorld02() { Write(*services().prefs, keys::WorldNumber, 1); }

void Worlds::RandomWorld() { Write(*services().prefs, keys::WorldNumber, services().random->Range(0, 2)); }

void Worlds::ShowArrowToNextWorld() {
    // Only ever turns the arrow on; nothing here hides it again.
    if (goNextWorldArrowBtn && NextWorldOpen()) goNextWorldArrowBtn->active = true;
}

bool Worlds::NextWorldOpen() const { return Read(*services().prefs, keys::Block(0, 0, 4)) == 1; }

// Where the background shows is only a look: the visual stream draws it.
void Worlds::ChangeBackgroundPositionAndRotation(int i) {
    if (i < 0 || i > 1 || worldBackground[i] == nullptr) return;
    SceneObject& background = *worldBackground[i];
    Random& random = *services().visualRandom;
    // The upper bound is excluded, hence the + 1: x is a whole number from -10 to 10. Both draws
    // are made before the table is consulted, so the stream advances equally whether or not a row
    // fits.
    const int x = random.Range(-kFurthestShift, kFurthestShift + 1);
    const bool turned = random.Range(0, 2) == 0;
    // With no fitting row the background keeps its place but may still be mirrored.
    if (const std::optional<float> y = BackgroundY(ScreenResolution::ScreenAspect(), i))
        background.transform.position = {float(x), *y};
    if (turned) TurnAround(background);
}

}  // namespace krugl
