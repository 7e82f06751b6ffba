/*
 * Checks what moves over time: bodies and their contacts, animator states and tweens, easing, the
 * camera, and weather particles. Most tests drive one part directly in small fixed steps and
 * compare it with values worked out by hand. The MovingPartsTest cases go through Scene::Frame
 * instead, since they are about which parts a scene updates at all. Several rules recur: leftover
 * time is carried on, finished motion is held, and NaN or endless input must have no lasting
 * effect.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineKit.h"

using namespace krugl;

namespace {

// Records each contact as "self>other" in the order the handlers are called, so tests can check
// both sides of a pair.
struct ContactsTest : ::testing::Test {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    std::vector<std::string> contacts;

    // With a radius of 0.5 each, two balls overlap when their centres are less than 1 apart. A
    // test may replace the handler set here.
    SceneObject& Ball(const std::string& name, Vec2 at, Vec2 velocity = {0, 0}) {
        SceneObject& o = scene.CreateObject(name);
        o.transform.position = at;
        Body& body = o.AddBody();
        body.radius = 0.5f;
        body.velocity = velocity;
        body.onTriggerEnter = [this, &o](SceneObject& other) { contacts.push_back(o.name + ">" + other.name); };
        return o;
    }
    // Steps physics alone, without a frame, so one call is exactly one fixed step of 0.02 s.
    void Step() { scene.physics().Step(scene.Objects(), Time::kFixedDelta); }
};

TEST_F(ContactsTest, APairIsReportedOnceUntilItSeparates) {
    SceneObject& mover = Ball("mover", {-1.5f, 0}, {25, 0});  // half a unit a step
    Ball("wall", {0, 0});
    Step();  // at -1: touching at the edge is not an overlap
    EXPECT_TRUE(contacts.empty());
    Step();  // -0.5
    Step();  // 0
    Step();  // 0.5
    // The pair overlapped for three steps but was reported once, to both sides, the earlier
    // created first.
    EXPECT_EQ(contacts, (std::vector<std::string>{"mover>wall", "wall>mover"}));
    Step();  // 1: apart
    // The separation at 1 ended the contact, so coming back counts as a new one and adds two more
    // reports.
    mover.body->velocity = {-25, 0};
    Step();  // 0.5 again
    EXPECT_EQ(contacts.size(), 4u);
    EXPECT_FLOAT_EQ(mover.transform.position.x, 0.5f);
}

TEST_F(ContactsTest, ReportsSkipObjectsEndedByAnEarlierReport) {
    SceneObject& hunter = Ball("hunter", {0, 0});
    Ball("prey", {0.5f, 0});
    SceneObject& bystander = Ball("bystander", {-0.5f, 0});
    SceneObject& shield = Ball("shield", {0, 0.5f});
    // All three others lie 0.5 from the hunter, so each would touch it. The first report takes out
    // two of them in different ways: one object is destroyed, the other only has its body
    // disabled. The shield also overlaps the prey, about 0.71 apart, and that pair must stay
    // silent too.
    hunter.body->onTriggerEnter = [&](SceneObject& other) {
        contacts.push_back("hunter>" + other.name);
        scene.Destroy(&bystander);
        shield.body->enabled = false;
    };
    Step();
    // hunter meets prey first; the bystander and the shield are out
    // before their turn, so they hear nothing and are not heard of.
    EXPECT_EQ(contacts, (std::vector<std::string>{"hunter>prey", "prey>hunter"}));
}

TEST_F(ContactsTest, AHandlerMayRemoveItsOwnBody) {
    SceneObject& coin = Ball("coin", {0, 0});
    Ball("hero", {0.5f, 0});
    coin.body->onTriggerEnter = [this, &coin](SceneObject& other) {
        // This destroys the body that holds the running handler, yet the next line still uses the
        // captures. Whoever calls the handler must therefore keep the callable alive until it
        // returns. The hero hears nothing, as the coin has no body left to touch.
        coin.body.reset();  // collected: nothing touches it again
        contacts.push_back("coin>" + other.name);
    };
    Step();
    EXPECT_EQ(contacts, (std::vector<std::string>{"coin>hero"}));
}

TEST_F(ContactsTest, InactiveObjectsNeitherMoveNorTouch) {
    SceneObject& sleeper = Ball("sleeper", {0, 0}, {10, 0});
    Ball("other", {0, 0});
    // The two balls share one spot and would touch at once. Being inactive stops the sleeper's
    // movement as well as its contacts.
    sleeper.active = false;
    Step();
    EXPECT_TRUE(contacts.empty());
    EXPECT_EQ(sleeper.transform.position, (Vec2{0, 0}));
    // Once active it moves 0.2 in the step, still well within reach, and both sides report.
    sleeper.active = true;
    Step();
    EXPECT_EQ(contacts.size(), 2u);
}

TEST(PhysicsTest, OverlapCoversCirclesAndBoxes) {
    struct Case {
        Body::Kind a, b;
        Vec2 at;
        bool overlap;
    };
    // `a` at the origin (radius 0.5 or a 1x1 box), `b` at `at`.
    const std::vector<Case> cases = {
        {Body::Circle, Body::Circle, {0.9f, 0}, true},  {Body::Circle, Body::Circle, {0.8f, 0.8f}, false},
        {Body::Box, Body::Box, {0.9f, 0.9f}, true},     {Body::Box, Body::Box, {1.1f, 0}, false},
        {Body::Circle, Body::Box, {0.9f, 0.9f}, false}, {Body::Circle, Body::Box, {0.9f, 0.2f}, true},
        {Body::Box, Body::Circle, {0.9f, 0.2f}, true},
    };
    // Circles at {0.8, 0.8} are 1.13 apart, more than the two radii. For a circle against a box at
    // {0.9, 0.9} the nearest point is the corner {0.4, 0.4}, 0.57 away and so outside the radius,
    // although their bounding squares overlap. At {0.9, 0.2} the nearest point is 0.45 away and
    // counts. The last case swaps the kinds to show that either order works.
    for (const Case& c : cases) {
        SceneObject a("a"), b("b");
        a.AddBody().kind = c.a;
        b.AddBody().kind = c.b;
        b.transform.position = c.at;
        EXPECT_EQ(Physics::Overlap(a, b), c.overlap) << c.a << " " << c.b << " at " << c.at.x << "," << c.at.y;
    }
}

// Gives the animator tests three kinds of state: idle loops, hit ends and goes on to idle, dead
// ends and goes nowhere. Every tween is linear, so expected values can be worked out in the head.
std::shared_ptr<AnimatorController> MonsterController() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "idle";
    AnimState idle{"idle", 1.0f, true, {}, ""};
    // Rises from 0 to 1 in one second, so the offset equals the time within the loop.
    Tween bob;
    bob.kind = Tween::Move;
    bob.duration = 1;
    bob.ease = Ease::Linear;
    bob.to = {0, 1};
    idle.tweens.push_back(bob);

    AnimState hit{"hit", 0.5f, false, {}, "idle"};
    Tween fade;
    fade.kind = Tween::Fade;
    fade.start = 0.1f;
    fade.duration = 0.2f;
    fade.ease = Ease::Linear;
    fade.fromValue = 1;
    fade.toValue = 0;
    // Copies the fade for its linear ease; kind, times and vector ends are replaced, and the
    // copied alpha values play no part in scaling.
    Tween grow = fade;
    grow.kind = Tween::Scale;
    grow.start = 0;
    grow.duration = 0.1f;
    grow.from = {1, 1};
    grow.to = {2, 2};
    Tween shrink = grow;
    shrink.start = 0.2f;
    shrink.from = {2, 2};
    shrink.to = {1, 1};
    // shrink is listed before grow although it starts later, so the tween that governs has to be
    // found by its start time and not by its place in the list.
    hit.tweens = {fade, shrink, grow};

    AnimState dead{"dead", 0.3f, false, {}, ""};
    Tween frames;
    frames.kind = Tween::Frames;
    frames.duration = 0.3f;
    frames.ease = Ease::Linear;
    // Three frames over 0.3 s show for 0.1 s each.
    frames.frames = {"a", "b", "c"};
    dead.tweens.push_back(frames);

    c->states = {idle, hit, dead};
    // Each row reads from, to, parameter, value. "*" leaves from any state, and a bool that is set
    // matches 1.
    c->transitions = {{"*", "hit", "hurt", 1}, {"hit", "dead", "hp", 0}};
    return c;
}

struct AnimatorTest : ::testing::Test {
    SceneObject monster{"monster"};
    Animator& animator = monster.AddAnimator();

    AnimatorTest() {
        animator.SetController(MonsterController());
        // Above 0, so that a hit does not lead straight on to dead.
        animator.SetInt("hp", 3);
    }
    // Updates in steps of 0.01 s. Adding 0.5 rounds the count, as a float product just under a
    // whole number would otherwise lose a step.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) animator.Update(0.01f, monster);
    }
};

TEST_F(AnimatorTest, LoopingStateWrapsItsTweens) {
    EXPECT_EQ(animator.CurrentState(), "idle");
    // 1.25 s in a loop of 1 s leaves 0.25, which is also the height of the bob. What no tween
    // touches stays at its neutral value.
    Run(1.25f);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_NEAR(monster.look.offset.y, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(monster.look.alpha, 1);
    EXPECT_EQ(monster.look.scale, (Vec2{1, 1}));
}

TEST_F(AnimatorTest, TweensHoldTheirEndsAndTheLatestStartedOneGoverns) {
    animator.Play("hit");
    // At 0.05 the fade has not begun and holds its start of 1, while grow is halfway at 1.5. At
    // 0.15 the fade is a quarter through, and grow is over but holds 2 until shrink starts. At
    // 0.25 shrink is halfway back. At 0.45 all have ended and hold 0 and 1.
    const std::vector<std::pair<float, std::pair<float, float>>> expected = {
        // state time -> (alpha, scale)
        {0.05f, {1.0f, 1.5f}}, {0.15f, {0.75f, 2.0f}}, {0.25f, {0.25f, 1.5f}}, {0.45f, {0.0f, 1.0f}}};
    float at = 0;
    for (const auto& [time, look] : expected) {
        // The table gives times since the state began, while Run takes the time to add.
        Run(time - at);
        at = time;
        SCOPED_TRACE(time);
        EXPECT_NEAR(monster.look.alpha, look.first, 1e-3f);
        EXPECT_NEAR(monster.look.scale.x, look.second, 1e-3f);
    }
    EXPECT_EQ(monster.look.offset, (Vec2{0, 0}));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndEndedStatesGoToNext) {
    animator.SetBool("hurt", true);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(), "hit");
    EXPECT_NEAR(animator.StateTime(), 0.1f, 1e-4f);  // not re-entered while hurt stays set
    // Must be cleared before hit ends, or the "*" transition would lead from idle straight back
    // into hit.
    animator.SetBool("hurt", false);
    // The total of 0.55 s passes the 0.5 s of hit, so its next state takes over.
    Run(0.45f);
    EXPECT_EQ(animator.CurrentState(), "idle");

    animator.Play("hit");
    // The hit row tests hp only when an update runs, so one short step is needed to reach dead.
    animator.SetInt("hp", 0);
    Run(0.01f);
    EXPECT_EQ(animator.CurrentState(), "dead");
    Run(0.05f);
    EXPECT_EQ(monster.look.frame, "a");
    Run(0.1f);
    EXPECT_EQ(monster.look.frame, "b");
    // Far past its 0.3 s, dead has no next state: it stays and holds the last frame.
    Run(1);
    EXPECT_EQ(animator.CurrentState(), "dead");
    EXPECT_EQ(monster.look.frame, "c");

    // An unknown name is ignored and the current state goes on.
    animator.Play("nothing");
    EXPECT_EQ(animator.CurrentState(), "dead");
}

// Resting is a promise that Update changes nothing: kept at the held end of
// a state that goes on to none, broken by whatever could change it.
TEST_F(AnimatorTest, RestsAtAHeldEndUntilSomethingCouldChangeIt) {
    EXPECT_FALSE(animator.Resting());
    Run(3);
    EXPECT_FALSE(animator.Resting()) << "a looping state";
    animator.Play("hit");
    // The tweens of hit are over by 0.3 s, yet it may not rest, since idle is still to follow.
    Run(0.49f);
    EXPECT_FALSE(animator.Resting()) << "a state that goes on to another";
    const struct {
        const char* what;
        std::function<void()> poke;
        bool wakes;
    } pokes[] = {
        {"the same value", [this] { animator.SetInt("hp", 0); }, false},
        {"an unknown state", [this] { animator.Play("nothing"); }, false},
        {"a parameter", [this] { animator.SetBool("hurt", true); }, true},
        {"a state", [this] { animator.Play("dead"); }, true},
        {"a controller", [this] { animator.SetController(MonsterController()); }, true},
    };
    for (const auto& poke : pokes) {
        SCOPED_TRACE(poke.what);
        animator.SetController(MonsterController());
        // Set before every poke, so that setting hp to 0 again is truly no change and a hurt left
        // by an earlier poke does not pull the animator out of dead.
        animator.SetInt("hp", 0);
        animator.SetBool("hurt", false);
        animator.Play("dead");
        // Just past the 0.3 s of dead, where its last frame is held.
        Run(0.35f);
        ASSERT_TRUE(animator.Resting());
        // The count is shared by all animators and the setup above may raise it, so it is read
        // right before the poke.
        const std::uint64_t wakes = Animator::Wakes();
        poke.poke();
        EXPECT_EQ(!animator.Resting(), poke.wakes);
        EXPECT_EQ(Animator::Wakes() != wakes, poke.wakes);
    }
}

// The scene leaves a resting animator alone, and takes it up again once
// something wakes it between frames.
TEST(MovingPartsTest, AWokenAnimatorMovesAgain) {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    AnimState rest{"rest", 0.1f, false, {}, ""};
    AnimState pop{"pop", 0.2f, false, {}, "rest"};
    Tween grow;
    grow.kind = Tween::Scale;
    grow.duration = 0.2f;
    grow.from = {1, 1};
    grow.to = {2, 2};
    pop.tweens = {grow};
    SceneObject& button = scene.CreateObject("button");
    button.AddAnimator().SetController(
        std::make_shared<const AnimatorController>(AnimatorController{"rest", {rest, pop}, {{"*", "pop", "go", 1}}}));
    kit.time.deltaTime = 0.05f;
    // 0.15 s in all, enough to finish the 0.1 s of rest and let the animator settle.
    for (int i = 0; i < 3; ++i) scene.Frame();
    ASSERT_TRUE(button.animator->Resting());
    for (const char* how : {"played", "by a parameter"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "played") {
            button.animator->Play("pop");
        } else {
            // The parameter is up for one frame only. Left set, it would start pop again each time
            // the animator came back to rest.
            button.animator->SetBool("go", true);
            scene.Frame();
            button.animator->SetBool("go", false);
        }
        scene.Frame();
        EXPECT_GT(button.look.scale.x, 1);
        // Another 0.4 s covers the 0.2 s of pop and the 0.1 s of rest, so the second way of waking
        // also starts from a resting animator.
        for (int i = 0; i < 8; ++i) scene.Frame();
        EXPECT_EQ(button.animator->CurrentState(), "rest");
        EXPECT_EQ(button.look.scale, (Vec2{1, 1}));
        EXPECT_TRUE(button.animator->Resting());
    }
}

TEST(AnimatorChainTest, OneLongUpdateGoesThroughEveryStateThatEndsInIt) {
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        "a", {{"a", 0.1f, false, {}, "b"}, {"b", 0.1f, false, {}, "loop"}, {"loop", 1.0f, true, {}, ""}}, {}});
    struct Case {
        std::string from;
        float dt;
        std::string state;
        float time;
    };
    // Time left over when a state ends counts for the next: 0.25 s from a uses up a and b and
    // leaves 0.05 in loop. From b, 1.35 s leaves 1.25 for loop, which wraps to 0.25.
    const std::vector<Case> cases = {
        {"a", 0.15f, "b", 0.05f},
        {"a", 0.25f, "loop", 0.05f},
        {"b", 1.35f, "loop", 0.25f},
        {"loop", 2.5f, "loop", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " for " + std::to_string(c.dt));
        SceneObject object("object");
        Animator& animator = object.AddAnimator();
        animator.SetController(controller);
        animator.Play(c.from);
        animator.Update(c.dt, object);
        EXPECT_EQ(animator.CurrentState(), c.state);
        EXPECT_NEAR(animator.StateTime(), c.time, 1e-4f);
    }
}

TEST(EaseTest, CurvesRunFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::OutBack}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6f);
    }
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuad, 0.5f), 0.25f);
    // The first half follows 2t², giving 0.125 at a quarter; the second half mirrors it, giving 1
    // - 0.125 at three quarters.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.75f), 0.875f);
    // OutBack passes its target before settling, so callers must not take an eased value to stay
    // within 0 and 1.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.0f);
}

TEST(CameraTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    // SmoothDamp updates the velocity it is given and needs it again in the next call, so each
    // axis keeps its own.
    float x = 0, y = 0, vx = 0, vy = 0, lastX = 0;
    for (int step = 1; step <= 150; ++step) {
        x = Camera::SmoothDamp(x, 10, vx, 0.3f, 0.02f);
        y = Camera::SmoothDamp(y, -3, vy, 0.3f, 0.02f);
        // x may neither turn back nor pass its target; y comes from above and may not fall below
        // -3.
        ASSERT_GE(x, lastX);
        ASSERT_LE(x, 10.0f);
        ASSERT_GE(y, -3.0f);
        lastX = x;
        // A critically damped spring covers 1 - 3/e^2 of the way in smoothTime.
        if (step == 15) {
            // Step 15 is 0.3 s, exactly smoothTime: the formula gives about 5.94 out of 10.
            EXPECT_NEAR(x, 10 * (1 - 3 * std::exp(-2.0f)), 0.3f);
        }
    }
    EXPECT_NEAR(x, 10, 0.01f);
    EXPECT_NEAR(y, -3, 0.01f);
}

TEST(CameraTest, ShakeFadesToRest) {
    Random random(3);
    Camera camera;
    camera.Shake(1, 0.5f);
    float largest = 0;
    for (int step = 1; step <= 30; ++step) {
        camera.Step(0.02f, random);
        // The strength falls in a straight line to 0 over 0.5 s: 0.8 is allowed after step 5 and
        // nothing from step 25 on. The small extra covers rounding.
        float bound = std::max(0.0f, 1 - step * 0.02f / 0.5f) + 1e-5f;
        ASSERT_LE(std::fabs(camera.ShakeOffset().x), bound);
        ASSERT_LE(std::fabs(camera.ShakeOffset().y), bound);
        largest = std::max(largest, std::fabs(camera.ShakeOffset().x));
    }
    // Shows that the camera did shake; an offset that stayed at 0 would pass the bounds above.
    EXPECT_GT(largest, 0.2f);
    EXPECT_EQ(camera.ShakeOffset(), (Vec2{0, 0}));
    EXPECT_EQ(camera.ViewCentre(), camera.position);

    camera.Shake(1, INFINITY);
    camera.Shake(NAN, 1);
    camera.Step(0.02f, random);
    EXPECT_EQ(camera.ShakeOffset(), (Vec2{0, 0})) << "no endless or unmeasurable shake";
}

TEST(WeatherEffectTest, AnUnreadableIntensityIsNoWeatherAndLeavesNothingBehind) {
    Random random(5);
    WeatherEffect weather;
    weather.areaSize = {12, 100};
    weather.rainIntensity = NAN;
    // A NaN added to a running total would stay there for good, so the rain that follows proves
    // that none was kept.
    for (int i = 0; i < 25; ++i) weather.Step(0.02f, random);
    EXPECT_TRUE(weather.Particles().empty());
    weather.rainIntensity = 1;
    for (int i = 0; i < 25; ++i) weather.Step(0.02f, random);
    EXPECT_FALSE(weather.Particles().empty());
}

TEST(WeatherEffectTest, EmissionFollowsIntensityAndIsCapped) {
    Random random(5);
    WeatherEffect weather;
    weather.areaSize = {12, 100};
    weather.rainIntensity = 0.5f;
    for (int i = 0; i < 25; ++i) weather.Step(0.02f, random);  // 0.5 s of half rain
    // Half intensity for half a second gives a quarter of the rate per second, with one particle
    // allowed for rounding.
    EXPECT_NEAR(static_cast<float>(weather.Particles().size()), WeatherEffect::kRainPerSecond * 0.5f * 0.5f, 1);
    for (const WeatherEffect::Particle& p : weather.Particles()) {
        EXPECT_LT(p.velocity.y, -10);
        // Half the area's width is 6; the extra 1 allows for drift or a start just beyond the
        // edge.
        EXPECT_LE(std::fabs(p.position.x), 6 + 1);
    }

    weather.rainIntensity = 0;
    weather.snowIntensity = 1;
    // In 30 s the rain already in the air has gone, so what remains is all snow, held at the cap.
    // Nothing lies below -50, the bottom of an area 100 high.
    for (int i = 0; i < 1500; ++i) weather.Step(0.02f, random);  // rain lands, snow piles up in the air
    EXPECT_EQ(weather.Particles().size(), WeatherEffect::kMaxParticles);
    for (const WeatherEffect::Particle& p : weather.Particles()) {
        EXPECT_TRUE(p.snow);
        EXPECT_GE(p.position.y, -50);
    }
}

}  // namespace

// The scene keeps lists of what moves; parts given to objects that already
// took part in a frame, and objects that came and went, must still count.
TEST(MovingPartsTest, PartsAddedAfterTheFirstFrameMoveAndDestroyedObjectsLeaveTheLists) {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    SceneObject& late = scene.CreateObject("late");
    // One frame then holds one fixed step, so a velocity of 50 moves a body by 1.
    kit.time.deltaTime = Time::kFixedDelta;
    scene.Frame();
    // The object has already been through a frame without these parts, so the scene has to notice
    // them afterwards.
    late.AddBody().velocity = {50, 0};
    AnimState spin{"Spin", 1, true, {}, ""};
    late.AddAnimator().SetController(std::make_shared<const AnimatorController>(AnimatorController{"Spin", {spin}, {}}));
    scene.Frame();
    EXPECT_FLOAT_EQ(late.transform.position.x, 1);
    EXPECT_FLOAT_EQ(late.animator->StateTime(), Time::kFixedDelta);

    SceneObject& gone = scene.CreateObject("gone");
    gone.AddBody();
    // Destroyed before any frame has run with its body; the next frame must cope with its absence.
    scene.Destroy(&gone);
    scene.Frame();
    SceneObject& next = scene.CreateObject("next");  // may reuse the freed memory
    next.AddBody().velocity = {50, 0};
    scene.Frame();
    // Exactly 1 means the new body moved once: not left out, and not moved twice through a
    // leftover entry.
    EXPECT_FLOAT_EQ(next.transform.position.x, 1);
}

// What a frame moves follows the switches of the objects and their parents,
// and moves to another parent, in the frame they happen.
TEST(MovingPartsTest, SwitchesAndNewParentsDecideWhatMoves) {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    SceneObject& shelf = scene.CreateObject("shelf");
    SceneObject& box = scene.CreateObject("box");
    SceneObject& toy = scene.CreateObject("toy", &shelf);
    toy.AddBody().velocity = {60, 0};
    // With 10 s to a loop, the few frames here never wrap StateTime, so any update shows as a
    // changed time.
    AnimState spin{"Spin", 10, true, {}, ""};
    toy.AddAnimator().SetController(std::make_shared<const AnimatorController>(AnimatorController{"Spin", {spin}, {}}));
    kit.time.deltaTime = Time::kFixedDelta;
    // Each step starts from the switches and the parent the one before it left, so their order
    // matters.
    const struct {
        const char* what;
        std::function<void()> change;
        bool moves;
    } steps[] = {
        {"all on", [] {}, true},
        {"its parent off", [&] { shelf.active = false; }, false},
        {"its parent on", [&] { shelf.active = true; }, true},
        {"under a parent that is off", [&] { box.active = false; toy.SetParent(&box); }, false},
        {"that parent on", [&] { box.active = true; }, true},
        {"under a new parent that is off",
         [&] {
             // Made inside the step, so no frame has seen this parent yet. The next step reaches
             // it through toy.Parent(), as the reference ends here.
             SceneObject& crate = scene.CreateObject("crate");
             crate.active = false;
             toy.SetParent(&crate);
         },
         false},
        {"that new parent on", [&] { toy.Parent()->active = true; }, true},
        {"itself off", [&] { toy.active = false; }, false},
        {"on and off again in one frame", [&] { toy.active = true; toy.active = false; }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Read after the change, so a position altered by the new parent is not mistaken for
        // movement in the frame.
        const float x = toy.transform.position.x, t = toy.animator->StateTime();
        scene.Frame();
        EXPECT_EQ(toy.transform.position.x != x, step.moves);
        EXPECT_EQ(toy.animator->StateTime() != t, step.moves);
    }
}
