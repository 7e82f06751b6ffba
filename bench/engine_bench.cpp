// One frame of a battle-sized scene: 200 objects, 40 of them animated by
// looping tweens, 20 moving bodies that meet and part, and a few
// components with per-frame work. Goal: at most 20 microseconds a frame.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/SceneManager.h"
#include "platform/Log.h"
#include "platform/Random.h"

using namespace krugl;

namespace {

std::shared_ptr<AnimatorController> BobbingController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "idle";
    AnimState idle{"idle", 1.2f, true, {}, ""};
    Tween bob;
    bob.kind = Tween::Move;
    bob.duration = 0.6f;
    bob.to = {0, 0.2f};
    Tween back = bob;
    // Back starts when bob ends and from bob's end point, so the two join without a jump and the
    // object is at its starting height when idle loops.
    back.start = 0.6f;
    back.from = bob.to;
    back.to = {0, 0};
    Tween breathe;
    breathe.kind = Tween::Scale;
    breathe.duration = 1.2f;
    breathe.ease = Ease::InOutQuad;
    breathe.from = {1, 1};
    breathe.to = {1.05f, 0.95f};
    Tween glow;
    glow.kind = Tween::Flash;
    glow.duration = 1.2f;
    glow.fromValue = 0;
    glow.toValue = 0.3f;
    idle.tweens = {bob, back, breathe, glow};
    AnimState hit{"hit", 0.3f, false, {bob}, "idle"};
    controller->states = {idle, hit};
    // Pulse drives this transition by setting and clearing the bool "hurt" on one monster.
    controller->transitions = {{"*", "hit", "hurt", 1}};
    return controller;
}

// Walks its bodies back and forth across the band, as projectiles and
// croogl balls do.
class Patrol : public Component {
public:
    void Awake() override {
        // The bodies are gathered once, so a body created after this is never turned round, and
        // the gathered objects must outlive the component.
        for (SceneObject* o : scene().Objects())
            if (o->body) bodies_.push_back(o);
    }
    void FixedUpdate(float) override {
        for (SceneObject* o : bodies_) {
            float x = o->transform.position.x;
            // Turns a body only while it is heading outwards. A ball at 4.05 moving at 3 gets -3;
            // if the next step still finds it past 4, its negative speed leaves it alone, where a
            // test of position alone would flip it back and trap it at the edge.
            if ((x > 4 && o->body->velocity.x > 0) || (x < -4 && o->body->velocity.x < 0))
                o->body->velocity.x = -o->body->velocity.x;
        }
    }
    double QuietFor() const override { return 0; }

private:
    std::vector<SceneObject*> bodies_;
};

// Counts a number towards its goal every frame, as the HUD counters do.
class Counter : public Component {
public:
    explicit Counter(int index) : index_(index) {}
    void Awake() override { label_ = scene().FindObject("label" + std::to_string(index_)); }
    void Update(float dt) override {
        // Closes a share of the gap each frame, about 0.083 at 60 frames a second. The cap of 1
        // makes a frame of 0.2 seconds or longer land on the goal instead of passing it.
        shown_ += (goal_ - shown_) * std::min(1.0f, dt * 5);
        // Moves the goal on just before the count settles, so the label's fill keeps changing for
        // the whole run.
        if (goal_ - shown_ < 1) goal_ += 1000;
        label_->fill->amount = shown_ / goal_;
    }
    double QuietFor() const override { return 0; }

private:
    int index_;
    SceneObject* label_ = nullptr;
    float shown_ = 0, goal_ = 1000;
};

// Restarts a short timed sequence now and then, as a battle's hit does.
class Pulse : public Component {
public:
    void Start() override { Again(); }

private:
    // Queues one cycle of a second: hurt goes on at 0.4, off at 0.5, and at 1.0 the last step
    // calls this again. The steps keep a raw pointer to the monster, which must stay alive.
    void Again() {
        SceneObject* monster = scene().FindObject("animated0");
        scene().sequences().Start(this).Wait(0.4f).Then([monster] { monster->animator->SetBool("hurt", true); })
            .Wait(0.1f).Then([monster] { monster->animator->SetBool("hurt", false); })
            .Wait(0.5f).Then([this] { Again(); });
    }
};

// Makes 40 animated objects, 20 balls, 10 panels and 130 labels, 200 in all. The components come
// last because they look up these objects.
void BuildBattle(Scene& scene) {
    auto controller = BobbingController();
    for (int i = 0; i < 40; ++i) {
        SceneObject& o = scene.CreateObject("animated" + std::to_string(i));
        o.transform.position = {i * 0.2f - 4, 1};
        o.sprite = Sprite{"monster.svg", {1, 1}};
        o.AddAnimator().SetController(controller);
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = scene.CreateObject("ball" + std::to_string(i));
        o.transform.position = {i * 0.4f - 4, (i % 4) * 0.3f};
        Body& body = o.AddBody();
        body.kind = i % 3 == 0 ? Body::Box : Body::Circle;
        body.radius = 0.25f;
        body.size = {0.5f, 0.5f};
        // Odd balls go right and even ones left, at speeds from 2 to 6, so that their paths cross.
        // Ball 7 gets +4, ball 8 gets -5.
        body.velocity = {(i % 2 ? 1.0f : -1.0f) * (2 + i % 5), 0};
        body.onTriggerEnter = [](SceneObject& other) { other.tint.a = 0.99f; };
    }
    for (int panel = 0; panel < 10; ++panel) {
        SceneObject& p = scene.CreateObject("panel" + std::to_string(panel));
        p.space = Space::Screen;
        p.transform.position = {270, 96.0f * panel};
        p.shape = Shape{};
        for (int i = 0; i < 13; ++i) {
            // Numbers run on across the panels, from label0 to label129 (9 * 13 + 12), so that
            // Counter can find a label by a single index.
            SceneObject& o = scene.CreateObject("label" + std::to_string(panel * 13 + i), &p);
            o.space = Space::Screen;
            o.transform.position = {i * 30.0f - 180, 0};
            o.text = Text{"12345", 24};
            o.fill = ImageFill{};
        }
    }
    scene.Add<Patrol>();
    // Takes labels 0, 7, 14 and 21; Counter writes to their fill, which the loop above must have
    // set.
    for (int i = 0; i < 4; ++i) scene.Add<Counter>(i * 7);
    scene.Add<Pulse>();
}

void BM_BattleFrame(benchmark::State& state) {
    Log log;
    Random random(1), visual(2);
    Services services;
    services.log = &log;
    services.random = &random;
    services.visualRandom = &visual;
    Time time;
    SceneManager manager(services, time);
    manager.Register("Game", BuildBattle);
    manager.Load("Game");
    // Guards the size the goal is stated for: a change to BuildBattle that alters the count is
    // reported as an error.
    if (manager.Current()->Objects().size() != 200) state.SkipWithError("the scene is not 200 objects");
    // Ten seconds of game time go by untimed, so the animations, the hit cycle and the moving
    // balls are well under way before the measurement.
    for (int i = 0; i < 600; ++i) manager.Frame(1 / 60.0f);
    for (auto _ : state) {
        manager.Frame(1 / 60.0f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BattleFrame);

}  // namespace

BENCHMARK_MAIN();
