/*
 * Checks the battle's pictures and the animations that move them, without opening a window. The
 * picture tests read each SVG as text and also draw it into a small Raster, whose alpha values
 * tell whether it is transparent at the corner, large enough and standing on the ground. The
 * animation tests put an Animator on a bare SceneObject, choose a state with Play or through
 * parameters, advance time with Update, and judge the look left in the object. Tables of cases
 * hold the expected looks and end states, and the last tests cover how the player's parameters and
 * reactions interact.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "ui/scenery/Animations.h"
#include "ui/scenery/BattleArt.h"

using namespace krugl;

namespace {

// The battle's pictures besides the monsters.
const std::vector<std::string> kOtherPictures = {
    "portal.svg",       "proj_water_0.svg", "proj_water_1.svg", "proj_fire_0.svg",      "proj_fire_1.svg",
    "proj_air_0.svg",   "proj_air_1.svg",   "mob_proj_0.svg",   "mob_proj_1.svg",       "shield.svg",
    "croogl_ball.svg",  "fx_hit_water.svg", "fx_hit_fire.svg",  "fx_hit_ice.svg",       "fx_hit_air.svg",
    "fx_hit_mob.svg",   "fx_spawn.svg",     "fx_death.svg",     "fx_shield_break.svg", "fx_hp_up.svg",
    "fx_combo_glow.svg",
};

std::vector<std::string> Monsters() {
    std::vector<std::string> all;
    for (const auto* list : {&w_01_mob(), &w_01_boss(), &w_02_mob(), &w_02_boss()})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

std::string ArtPath(const std::string& picture) { return std::string(KRUGL_ASSET_DIR) + "/art/" + picture; }

// A file that cannot be opened gives empty text, which then fails the check for the opening tag.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture as the game's image loader draws it, 64 px square, as RGBA.
struct Raster {
    // If the file cannot be opened, drawn or converted, surface stays null. The other methods read
    // through it unchecked, so a test must assert that it is set before calling them.
    explicit Raster(const std::string& path) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            if (SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, kSize, kSize)) {
                // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine,
                // which is what lets Alpha pick the fourth byte.
                surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(drawn);
            }
            // The sized SVG loader leaves the stream open, so it is closed here whether or not the
            // drawing worked.
            SDL_RWclose(rw);
        }
    }
    ~Raster() { SDL_FreeSurface(surface); }
    Uint8 Alpha(int x, int y) const {
        // Rows are pitch bytes apart, which may be more than the width times four. With a pitch of
        // 256, pixel (2, 1) has its alpha at 256 + 8 + 3 = 267.
        return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    }
    int Coverage() const {
        int seen = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) seen += Alpha(x, y) > 0;
        return seen;
    }
    // Scans upwards from the bottom and counts only pixels more than half opaque, so a faint
    // shadow or a soft edge does not pass for the ground line. A picture without such a pixel
    // gives -1, which fails any check for a low row.
    int LowestRow() const {
        for (int y = surface->h - 1; y >= 0; --y)
            for (int x = 0; x < surface->w; ++x)
                if (Alpha(x, y) > 128) return y;
        return -1;
    }
    static constexpr int kSize = 64;
    SDL_Surface* surface = nullptr;
};

TEST(BattleArtTest, EachWorldHasTwelveMonstersAndFourBossesAllDistinct) {
    EXPECT_EQ(w_01_mob().size(), 12u);
    EXPECT_EQ(w_01_boss().size(), 4u);
    EXPECT_EQ(w_02_mob().size(), 12u);
    EXPECT_EQ(w_02_boss().size(), 4u);
    const std::vector<std::string> all = Monsters();
    // A set drops repeats, so a name used twice among the 32 would make it smaller than the list.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

// Only what the loader draws: shapes, gradients and opacity, on a
// square canvas with a transparent background.
TEST(BattleArtTest, EveryPictureIsAPlainSquareSvgThatDraws) {
    std::vector<std::string> pictures = Monsters();
    pictures.insert(pictures.end(), kOtherPictures.begin(), kOtherPictures.end());
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        const std::string text = ReadText(ArtPath(picture));
        // Searching backwards from position 0 can match only at the very start, so nothing may
        // come before the tag, not even an XML declaration.
        ASSERT_EQ(text.rfind("<svg ", 0), 0u);
        EXPECT_NE(text.find("</svg>"), std::string::npos);
        const std::size_t box = text.find("viewBox=\"0 0 ");
        ASSERT_NE(box, std::string::npos);
        // 13 is the length of the text searched for, so reading starts at the width: "64 64" gives
        // 64 and 64. Where no number follows, width ends up as 0 and the next check fails.
        std::istringstream numbers(text.substr(box + 13));
        int width = 0, height = 0;
        numbers >> width >> height;
        EXPECT_GT(width, 0);
        EXPECT_EQ(width, height);
        // The tags are left unclosed so that they match whatever attributes follow.
        for (const char* unsupported : {"<text", "<filter", "<mask", "<clipPath", "<style", "<image", "<use"})
            EXPECT_EQ(text.find(unsupported), std::string::npos) << unsupported;

        const Raster raster(ArtPath(picture));
        ASSERT_NE(raster.surface, nullptr) << IMG_GetError();
        EXPECT_EQ(raster.Alpha(0, 0), 0);
        // A tenth of 64 x 64 is 409 in whole numbers, so at least 410 pixels must show something.
        EXPECT_GT(raster.Coverage(), Raster::kSize * Raster::kSize / 10);
    }
}

TEST(BattleArtTest, MonstersAndThePortalStandOnTheBottomEdge) {
    std::vector<std::string> figures = Monsters();
    figures.push_back("portal.svg");
    for (const std::string& picture : figures) {
        const Raster raster(ArtPath(picture));
        ASSERT_NE(raster.surface, nullptr) << picture;
        // 64 * 15 / 16 is 60, so the figure must reach one of the rows 60 to 63: at most three
        // empty rows may lie under its feet.
        EXPECT_GE(raster.LowestRow(), Raster::kSize * 15 / 16) << picture;
    }
}

// An animator on its own object, moved on in frames of 1/60 s.
struct Animated {
    explicit Animated(std::shared_ptr<const AnimatorController> controller) : animator(std::move(controller)) {}
    void For(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product a hair below a whole number does
        // not lose one. 0.05 s makes 3 frames and 1.5 s makes 90.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) animator.Update(1.0f / 60, object);
    }
    SceneObject object{"figure"};
    Animator animator;
};

using Controller = std::shared_ptr<const AnimatorController> (*)();
using LookCheck = std::function<bool(const AnimatedLook&)>;

struct StateCase {
    Controller controller;
    const char* state;
    float at;  // state time at which the look is checked
    const char* what;
    LookCheck looks;
    // Some states hold only while a parameter has the right value: with "Speed" at 0 the player
    // would go from "Walk" back to "Idle". An empty name means that nothing needs setting.
    const char* parameter = "";
    int value = 0;
};

bool Squashed(const AnimatedLook& l) { return l.scale.x > 1.02f && l.scale.y < 0.98f; }
bool Forward(const AnimatedLook& l) { return l.offset.x > 0.2f; }
bool Backward(const AnimatedLook& l) { return l.offset.x < -0.2f; }
// Red must lead green by more than half, so a white flash, with both at 1, does not count. The
// negative offset is the knock to the left.
bool HurtRed(const AnimatedLook& l) { return l.flash.a > 0.1f && l.flash.r > l.flash.g + 0.5f && l.offset.x < -0.1f; }
bool Slumped(const AnimatedLook& l) { return l.alpha < 0.8f && l.scale.y < 0.95f; }
bool Breathing(const AnimatedLook& l) { return l.scale.y > 1.03f; }

// The limits lie on the far side of the resting look, which has scale 1, no offset, full alpha and
// no flash, so a state that does nothing fails its row. "Walk" is checked at two moments of its
// step, once in the air and once on landing.
const StateCase kStates[] = {
    {PlayerAnimations, "Idle", 1.2f, "breathes in", Breathing},
    {PlayerAnimations, "Player_idle_he", 1.2f, "breathes in", Breathing},
    {PlayerAnimations, "Player_idle_she", 1.2f, "breathes in", Breathing},
    {PlayerAnimations, "Walk", 0.125f, "bobs up", [](const AnimatedLook& l) { return l.offset.y > 0.1f; }, "Speed", 1},
    {PlayerAnimations, "Walk", 0.25f, "lands squashed", Squashed, "Speed", 1},
    {PlayerAnimations, "Run", 0.08f, "bobs higher", [](const AnimatedLook& l) { return l.offset.y > 0.18f; }, "Speed", 2},
    {PlayerAnimations, "Player_hits_he", 0.15f, "lunges right", Forward},
    {PlayerAnimations, "Player_hits_she", 0.15f, "lunges right", Forward},
    {PlayerAnimations, "Player_takes_damage_he", 0.175f, "flashes red, knocked back", HurtRed},
    {PlayerAnimations, "Player_takes_damage_she", 0.175f, "flashes red, knocked back", HurtRed},
    {PlayerAnimations, "Player_slayed_he", 0.35f, "sinks and fades", Slumped, "Slayed", 1},
    {PlayerAnimations, "Player_slayed_she", 0.35f, "sinks and fades", Slumped, "Slayed", 1},
    {MobAnimations, "Idle", 0.4f, "wobbles", Squashed},
    {MobAnimations, "Mob_hits", 0.1f, "lunges left", Backward},
    {MobAnimations, "Mob_takes_damage", 0.1f, "flashes white and shakes",
     [](const AnimatedLook& l) {
         return l.flash.a > 0.3f && l.flash.r == 1 && l.flash.g == 1 && l.flash.b == 1 && l.offset.x < -0.1f;
     }},
    {ProjectileAnimations, "Fly", 0.18f, "stretches", [](const AnimatedLook& l) { return l.scale.x > 1.1f; }},
    {EffectAnimations, "Burst", 0.25f, "grows and fades",
     [](const AnimatedLook& l) { return l.scale.x > 1.05f && l.alpha < 0.7f; }},
    {CrooglBallAnimations, "Twinkle", 0.3f, "twinkles",
     [](const AnimatedLook& l) { return l.flash.a > 0.4f && l.scale.x > 1.02f; }},
    {PortalAnimations, "Pulse", 1.2f, "swells and glows",
     [](const AnimatedLook& l) { return l.scale.x > 1.04f && l.flash.a > 0.2f; }},
    {PanelAnimations, "Show", 0.05f, "pops in", [](const AnimatedLook& l) { return l.scale.x < 0.99f && l.alpha < 0.6f; }},
    {PanelAnimations, "lor_exit", 0.15f, "shrinks and fades",
     [](const AnimatedLook& l) { return l.scale.x < 0.95f && l.alpha < 0.5f; }},
    {ButtonAnimations, "Pressed", 0.05f, "squashes", [](const AnimatedLook& l) { return l.scale.x < 0.95f; }},
};

TEST(AnimationsTest, EveryStateChangesTheLookAsItShould) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(std::string(c.state) + " " + c.what);
        Animated a(c.controller());
        // The controller's default state is current from the start, before any Update.
        ASSERT_NE(a.animator.CurrentState(), "");
        // The first character of an empty name is the terminating zero, so such rows skip this.
        // The value is set before Play so that it is already in force at the first Update.
        if (*c.parameter) a.animator.SetInt(c.parameter, c.value);
        a.animator.Play(c.state);
        ASSERT_EQ(a.animator.CurrentState(), c.state);
        // The whole time passes in a single step, so the look is the one at exactly that moment of
        // the state. The check after it makes sure that the state has not been left by then.
        a.animator.Update(c.at, a.object);
        EXPECT_EQ(a.animator.CurrentState(), c.state);
        EXPECT_TRUE(c.looks(a.object.look));
    }
}

TEST(AnimationsTest, EveryControllerNamesOnlyItsOwnStates) {
    for (Controller controller : {ButtonAnimations, PlayerAnimations, MobAnimations, ProjectileAnimations,
                                  EffectAnimations, CrooglBallAnimations, PortalAnimations, PanelAnimations}) {
        const AnimatorController& c = *controller();
        EXPECT_NE(c.FindState(c.defaultState), nullptr) << c.defaultState;
        // An empty next names no state to go on to, and "*" as a transition's source is not a
        // state's name, so both are let through. A misspelt name in any other place is reported
        // here.
        for (const AnimState& s : c.states)
            EXPECT_TRUE(s.next.empty() || c.FindState(s.next)) << s.name << " -> " << s.next;
        for (const AnimTransition& t : c.transitions) {
            EXPECT_TRUE(t.from == "*" || c.FindState(t.from)) << t.from;
            EXPECT_NE(c.FindState(t.to), nullptr) << t.to;
        }
    }
}

struct EndCase {
    Controller controller;
    const char* state;
    const char* settles;  // state after a second and a half
    float alpha;
};

TEST(AnimationsTest, OneShotStatesEndWhereTheyShould) {
    // States that lead on must be back in "Idle", fully visible. "Burst" and "lor_exit" have
    // nowhere to go and must stay as they ended, at alpha 0, or the picture would show up again.
    const EndCase cases[] = {
        {PlayerAnimations, "Player_hits_he", "Idle", 1},
        {PlayerAnimations, "Player_takes_damage_she", "Idle", 1},
        {MobAnimations, "Mob_hits", "Idle", 1},
        {MobAnimations, "Mob_takes_damage", "Idle", 1},
        {EffectAnimations, "Burst", "Burst", 0},
        {PanelAnimations, "Show", "Idle", 1},
        {PanelAnimations, "lor_exit", "lor_exit", 0},
        {ButtonAnimations, "Pressed", "Idle", 1},
    };
    for (const EndCase& c : cases) {
        Animated a(c.controller());
        a.animator.Play(c.state);
        a.For(1.5f);
        EXPECT_EQ(a.animator.CurrentState(), c.settles) << c.state;
        EXPECT_FLOAT_EQ(a.object.look.alpha, c.alpha) << c.state;
        // A leftover flash would keep tinting the figure after its reaction is over.
        EXPECT_EQ(a.object.look.flash.a, 0) << c.state;
    }
}

TEST(PlayerAnimationsTest, SpeedSwitchesStandingWalkingAndRunning) {
    Animated a(PlayerAnimations());
    // Each step starts from the state the one before it left, so the order matters. The last one
    // sets a speed that belongs to no gait, and the player goes on standing.
    const std::pair<int, const char*> steps[] = {{1, "Walk"}, {2, "Run"}, {1, "Walk"}, {0, "Idle"},
                                                 {2, "Run"},  {0, "Idle"}, {3, "Idle"}};
    for (auto [speed, state] : steps) {
        a.animator.SetInt("Speed", speed);
        a.For(0.1f);
        EXPECT_EQ(a.animator.CurrentState(), state) << "Speed " << speed;
    }
    // The special standing pose must give way to walking just as "Idle" does.
    a.animator.Play("Player_idle_she");
    a.animator.SetInt("Speed", 1);
    a.For(0.1f);
    EXPECT_EQ(a.animator.CurrentState(), "Walk");
}

// A reaction is not cut short by "Speed", and afterwards "Speed" decides.
TEST(PlayerAnimationsTest, ReactionsPlayOutThenFollowSpeed) {
    const std::pair<int, const char*> speeds[] = {{0, "Idle"}, {1, "Walk"}, {2, "Run"}};
    for (const char* reaction :
         {"Player_hits_he", "Player_hits_she", "Player_takes_damage_he", "Player_takes_damage_she"}) {
        for (auto [speed, after] : speeds) {
            SCOPED_TRACE(std::string(reaction) + " at Speed " + std::to_string(speed));
            Animated a(PlayerAnimations());
            a.animator.SetInt("Speed", speed);
            a.For(0.1f);
            a.animator.Play(reaction);
            // 0.2 s in, the reaction must still be playing; at 0.6 s in all it must be over and
            // the gait for the current speed back. A reaction's length has to stay between those
            // two for this test to hold.
            a.For(0.2f);
            EXPECT_EQ(a.animator.CurrentState(), reaction);
            a.For(0.4f);
            EXPECT_EQ(a.animator.CurrentState(), after);
        }
    }
}

TEST(PlayerAnimationsTest, SlayedHoldsTheFallenPoseUntilCleared) {
    const std::pair<int, const char*> figures[] = {{0, "Player_slayed_she"}, {1, "Player_slayed_he"}};
    for (auto [who, slayed] : figures) {
        SCOPED_TRACE(slayed);
        Animated a(PlayerAnimations());
        a.animator.SetInt("Who", who);
        // The player is already walking when slain, so the fall has to interrupt a gait and not
        // only "Idle".
        a.animator.SetInt("Speed", 1);
        a.For(0.2f);
        a.animator.SetBool("Slayed", true);
        a.For(0.05f);
        EXPECT_EQ(a.animator.CurrentState(), slayed);
        // Neither a new speed nor a reaction played outright may raise the fallen player: two
        // seconds later the same fallen state must be current.
        a.animator.SetInt("Speed", 2);
        a.animator.Play("Player_takes_damage_he");
        a.For(2);
        EXPECT_EQ(a.animator.CurrentState(), slayed);
        // Shrinking about the centre lifts the feet by half the lost height, and the offset must
        // take that back. For a figure 2 units high at scale 0.6, it would have to be 2 * (0.6 -
        // 1) / 2 = -0.4.
        const AnimatedLook& look = a.object.look;
        EXPECT_NEAR(look.alpha, 0.35f, 0.01f);
        EXPECT_LT(look.scale.y, 0.7f);
        // Flattened onto the ground, not floating above nor sunk below it.
        EXPECT_NEAR(look.offset.y - kPlayerFigureHeight * (look.scale.y - 1) / 2, 0, 1e-4f);

        // Three frames are enough to stand up again, and no trace of the faded alpha may remain.
        a.animator.SetBool("Slayed", false);
        a.animator.SetInt("Speed", 0);
        a.For(0.05f);
        EXPECT_EQ(a.animator.CurrentState(), "Idle");
        EXPECT_FLOAT_EQ(a.object.look.alpha, 1);
    }
}

}  // namespace
