#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineKit.h"

using namespace krugl;

namespace {

// Shows the window in the frame it is asked to, as a timer of the game
// would.
class WindowTimer final : public Component {
public:
    explicit WindowTimer(SceneObject& window) : window_(window) {}
    void Update(float) override {
        if (openNow) window_.active = true;
        openNow = false;
    }
    double QuietFor() const override { return openNow ? 0 : kQuietForever; }
    bool openNow = false;

private:
    SceneObject& window_;
};

// A pad's check under a window that blocks the pointer and holds its own
// Return button, which an opener button or a timer shows.
struct Sight : ::testing::Test {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    std::vector<std::string> pressed;
    SceneObject* window = nullptr;
    WindowTimer* timer = nullptr;

    SceneObject& AddButton(const std::string& name, Vec2 centre, int z, const std::string& key, SceneObject* parent) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.space = Space::Screen;
        o.transform.position = centre;
        o.z = z;
        o.shape = Shape{};
        o.shape->size = {100, 80};
        o.button = Button{};
        o.button->action = "Press." + name;
        o.button->key = key;
        scene.actions().Add(o.button->action, [this, name] { pressed.push_back(name); });
        return o;
    }

    Sight() {
        AddButton("check", {270, 800}, 0, "Return", nullptr);
        SceneObject& opener = AddButton("opener", {100, 100}, 0, "", nullptr);
        scene.actions().Add(opener.button->action, [this] { window->active = true; });
        window = &scene.CreateObject("window");
        window->space = Space::Screen;
        window->transform.position = {270, 480};
        window->shape = Shape{};
        window->shape->size = {540, 960};
        window->z = 40;
        window->blocksPointer = true;
        window->active = false;
        AddButton("next", {0, 0}, 41, "Return", window);
        timer = &scene.Add<WindowTimer>(*window);
        scene.RunCreation();
        scene.RunStart();
        scene.Frame();
    }
};

struct SightCase {
    const char* opener;
    const char* input;
    bool actsAtOnce;
};

// The Enter or the tap meant for the task, as the window opened in a
// frame, presses nothing; once a frame has shown the window they press
// it. A window the player opened himself takes the next input at once.
TEST_F(Sight, AKeyOrTapActsOnAButtonFromTheFrameAfterItCameIntoSight) {
    const SightCase cases[] = {
        {"timer", "key", false}, {"timer", "tap", false}, {"press", "key", true}, {"press", "tap", true}};
    const std::function<void()> inputs[] = {[this] { scene.KeyDown("Return"); },
                                            [this] { scene.PointerDown({270, 480}); }};
    for (const SightCase& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " " + c.input);
        window->active = false;
        scene.Frame();
        if (std::string(c.opener) == "timer") {
            timer->openNow = true;
            scene.Frame();
        } else {
            ASSERT_TRUE(scene.PointerDown({100, 100}));
        }
        ASSERT_TRUE(window->active);
        const auto& input = inputs[std::string(c.input) == "tap"];
        pressed.clear();
        input();
        EXPECT_EQ(pressed, c.actsAtOnce ? std::vector<std::string>{"next"} : std::vector<std::string>{})
            << "nothing beneath the window either";
        scene.Frame();
        pressed.clear();
        input();
        EXPECT_EQ(pressed, std::vector<std::string>{"next"});
    }
}

// Scripts press what a player could reach, without the player's timing.
TEST_F(Sight, APressByActionIsNotHeldBack) {
    timer->openNow = true;
    scene.Frame();
    EXPECT_TRUE(scene.PressAction("Press.next"));
    EXPECT_TRUE(scene.PressKey("Return"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"next", "next"}));
}

TEST(ButtonKeys, AButtonAnswersEachOfItsKeys) {
    const struct {
        const char* keys;
        const char* pressed;
        bool answers;
    } cases[] = {
        {"Return Escape", "Return", true}, {"Return Escape", "Escape", true}, {"Return Escape", "Ret", false},
        {"Return Escape", "Return Escape", false}, {"7", "7", true}, {"", "", false}, {"7", "", false},
    };
    for (const auto& c : cases) {
        Button button;
        button.key = c.keys;
        EXPECT_EQ(button.HasKey(c.pressed), c.answers) << c.keys << " / " << c.pressed;
    }
}

}  // namespace
