/*
 * Asks engine parts how long they will stay quiet, meaning that nothing about them changes, and
 * checks the answers against what stepping them then does. An answer of 0 means a change may come
 * at once, and kQuietForever means none is due. Animators and sequences are advanced to just short
 * of the finite times they gave, where nothing may have changed, and then just past them, where
 * something must have. The scene test combines such answers and checks which part is named as the
 * holder. The weather test compares one long step with the sixty short ones it replaces.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineKit.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Sequences.h"
#include "engine/WeatherEffect.h"

using namespace krugl;

namespace {

Tween Move(float start, float duration, Vec2 to) {
    Tween t;
    t.kind = Tween::Move;
    t.start = start;
    t.duration = duration;
    t.ease = Ease::Linear;
    t.to = to;
    return t;
}

// Gives the animator and scene tests one controller whose states differ in when they change. The
// "*" transition leads to "late" from whichever state is current once "go" is set.
std::shared_ptr<const AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "bob";
    // "bob" loops a one-second move, so its look keeps changing. "rest" has a move of zero length
    // and just holds its offset. "late" stands still until 0.4, moves until 0.6 and then holds.
    // "brief" moves nothing but passes to "rest" after 0.5, which is a change of state and not of
    // look.
    c->states = {
        {"bob", 1, true, {Move(0, 1, {0, 1})}, ""},
        {"rest", 0.1f, true, {Move(0, 0, {0, 2})}, ""},
        {"late", 1, false, {Move(0.4f, 0.2f, {1, 0})}, ""},
        {"brief", 0.5f, false, {}, "rest"},
    };
    c->transitions = {{"*", "late", "go", 1}};
    return c;
}

// Forever is a marker and has to match exactly, while finite times come out of float sums and get
// a small tolerance.
void ExpectQuiet(double quiet, double expected) {
    if (expected == kQuietForever) {
        EXPECT_EQ(quiet, kQuietForever);
    } else {
        EXPECT_NEAR(quiet, expected, 1e-4);
    }
}

struct Look {
    std::string state;
    Vec2 offset;
    bool operator==(const Look&) const = default;
};

// Quiet, an animator keeps its state and look however the time is cut, and
// changes right after.
TEST(AnimatorQuietTest, TheStateAndLookHoldThroughTheQuietTimeAndNoLonger) {
    // Unseen, only a change of state counts: "late" at 0.1 is quiet forever although its move
    // begins at 0.4, while "brief" at 0.1 answers 0.4 seen or not, because its state ends at 0.5.
    // A pending "go" gives 0 even unseen.
    const struct {
        std::string state;
        float at;
        bool seen;
        bool go;
        double quiet;
    } cases[] = {
        {"bob", 0.3f, true, false, 0},
        {"bob", 0.3f, false, false, kQuietForever},
        {"rest", 0.05f, true, false, kQuietForever},
        {"late", 0, true, false, 0.4},
        {"late", 0.1f, false, false, kQuietForever},
        {"late", 0.5f, true, false, 0},
        {"late", 0.7f, true, false, kQuietForever},
        {"brief", 0.1f, true, false, 0.4},
        {"brief", 0.1f, false, false, 0.4},
        {"bob", 0.3f, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state + " at " + std::to_string(c.at) + (c.seen ? " seen" : " unseen"));
        SceneObject object("o");
        Animator& animator = object.AddAnimator();
        animator.SetController(Controller());
        animator.Play(c.state);
        animator.Update(c.at, object);
        // Set after the update, so that the transition is still waiting to be taken when the quiet
        // time is asked.
        animator.SetBool("go", c.go);
        const double quiet = animator.QuietFor(c.seen);
        ExpectQuiet(quiet, c.quiet);
        // Zero leaves no stretch to hold through and forever has no end to step past, so only
        // finite answers go on.
        if (quiet == 0 || quiet == kQuietForever) continue;
        const Look before{animator.CurrentState(), object.look.offset};
        // For "late" from 0, four steps of 0.0975 reach 0.39 and change nothing. The 0.03 that
        // follows reaches 0.42, past the start of the move at 0.4.
        for (int i = 0; i < 4; ++i) animator.Update(float(quiet - 0.01) / 4, object);
        EXPECT_EQ((Look{animator.CurrentState(), object.look.offset}), before);
        animator.Update(0.03f, object);
        EXPECT_NE((Look{animator.CurrentState(), object.look.offset}), before);
    }
}

TEST(SequencesQuietTest, AWaitIsQuietUntilItIsDueOnItsOwnClock) {
    // The answer is in real seconds: a scaled wait of 0.5 at scale 0.5 takes 1.0, and at scale 0
    // it never ends. A realtime wait ignores the scale.
    const struct {
        bool realtime;
        float scale;
        double quiet;
    } cases[] = {{false, 1, 0.5}, {false, 0.5f, 1.0}, {false, 0, kQuietForever}, {true, 0, 0.5}};
    Component owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.realtime ? "real" : "scaled") + " at " + std::to_string(c.scale));
        Sequences sequences;
        EXPECT_EQ(sequences.QuietFor(c.scale), kQuietForever);
        bool fired = false;
        auto builder = sequences.Start(&owner);
        (c.realtime ? builder.WaitRealtime(0.5f) : builder.Wait(0.5f)).Then([&] { fired = true; });
        const double quiet = sequences.QuietFor(c.scale);
        ExpectQuiet(quiet, c.quiet);
        if (quiet == kQuietForever) continue;
        const float early = float(quiet) - 0.01f;
        sequences.Advance(early * c.scale, early);
        EXPECT_FALSE(fired);
        // About 0.01 real seconds are left after the early step. The extra 1e-6 covers float
        // rounding, which could otherwise leave the wait a hair short of its end.
        const float rest = float(sequences.QuietFor(c.scale)) + 1e-6f;
        EXPECT_NEAR(rest, 0.01, 1e-4);
        sequences.Advance(rest * c.scale, rest);
        EXPECT_TRUE(fired);
    }
    Sequences sequences;
    // The callback stands before the wait, so the answer must be 0 and not the wait's 1.
    sequences.Start(&owner).Then([] {}).Wait(1);
    EXPECT_EQ(sequences.QuietFor(1), 0) << "a step waits to run";
}

// Gives the scene a fixed finite answer: longer than the 0 of anything moving, shorter than
// forever, so a result of 2 shows that nothing else holds the scene.
class Waits final : public Component {
public:
    void Update(float) override {}
    double QuietFor() const override { return 2; }
};

// The scene's quiet time is its shortest part's; a screen cover hides the
// world's looks, weather and shake, not the states of its animators.
TEST(SceneQuietTest, TheShortestPartHoldsItAndACoverHidesWhatOnlyLooksChange) {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    scene.Add<Waits>();
    SceneObject& bob = scene.CreateObject("bob");
    bob.AddAnimator().SetController(Controller());
    scene.RunCreation();
    scene.RunStart();
    kit.time.deltaTime = kit.time.unscaledDeltaTime = 1 / 60.0f;
    scene.Frame();
    std::string holder;
    EXPECT_EQ(scene.QuietFor(&holder), 0);
    EXPECT_EQ(holder, "animator of bob in bob");

    SceneObject& cover = scene.CreateObject("cover");
    cover.space = Space::Screen;
    cover.transform.position = {kScreenWidth / 2.0f, kScreenHeight / 2.0f};
    // Centred and 40 larger than the screen, the cover reaches 20 past each edge, more than its
    // rounding of 16, so the corners leave no gap.
    cover.shape = Shape{Shape::RoundedRect, {kScreenWidth + 40.0f, kScreenHeight + 40.0f}, 16};
    scene.Frame();
    EXPECT_EQ(scene.QuietFor(&holder), 2);
    EXPECT_EQ(holder, "(anonymous namespace)::Waits");
    scene.weather().rainIntensity = 1;
    scene.camera().Shake(0.2f, 1);
    EXPECT_EQ(scene.QuietFor(), 2);
    // A pending transition changes the animator's state, which the cover does not hide, so bob
    // holds the scene again.
    bob.animator->SetBool("go", true);
    EXPECT_EQ(scene.QuietFor(&holder), 0);
    EXPECT_EQ(holder, "animator of bob in bob");

    // Cleared before the next frame, or that frame would take the transition and move bob to
    // "late".
    bob.animator->SetBool("go", false);
    cover.active = false;
    scene.Frame();
    EXPECT_EQ(scene.QuietFor(&holder), 0);
    // "rest" holds its pose, which takes bob out of the answer and leaves the weather as the
    // holder.
    bob.animator->Play("rest");
    scene.Frame();
    EXPECT_EQ(scene.QuietFor(&holder), 0);
    EXPECT_EQ(holder, "weather");
    kit.time.timeScale = 0;
    EXPECT_EQ(scene.QuietFor(), 2) << "what moves with game time stands still";
}

// A window that slept under a cover steps its weather in one long frame:
// the particles are born and move as over frames.
TEST(WeatherQuietTest, OneLongStepIsTheFramesItStandsFor) {
    // Equal seeds let both effects draw the same numbers, so particles can be compared index by
    // index. This also requires the long step to draw them in the same order as the short ones.
    Random longRandom(5), framesRandom(5);
    WeatherEffect inOne, inFrames;
    for (WeatherEffect* w : {&inOne, &inFrames}) {
        w->areaSize = {12, 100};
        w->rainIntensity = 0.7f;
        w->snowIntensity = 0.3f;
    }
    inOne.Step(1, longRandom);
    for (int i = 0; i < 60; ++i) inFrames.Step(1 / 60.0f, framesRandom);
    ASSERT_EQ(inOne.Particles().size(), inFrames.Particles().size());
    // With no particles the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(inOne.Particles().empty());
    for (std::size_t i = 0; i < inOne.Particles().size(); ++i) {
        EXPECT_NEAR(inOne.Particles()[i].position.x, inFrames.Particles()[i].position.x, 1e-4f);
        EXPECT_NEAR(inOne.Particles()[i].position.y, inFrames.Particles()[i].position.y, 1e-4f);
    }
}

}  // namespace
