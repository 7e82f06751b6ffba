/*
 * Pins down the order in which scenes and their components are created, started, updated, replaced
 * and destroyed. Components write each lifecycle call into a shared journal, and the tests compare
 * it whole, so a missing, extra or misplaced call fails. The manager tests register builders, load
 * scenes by name and step frames, covering loads that happen at once, at the end of a frame or one
 * frame later. The remaining tests drive a scene directly and check its objects: lookup by name,
 * destruction put off to the end of a frame, parent and child transforms, sibling order and
 * templates.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EngineKit.h"
#include "engine/SceneManager.h"
#include "support/LookupMisses.h"

using namespace krugl;

namespace {

using Journal = std::vector<std::string>;

// Appends its name and the call to the journal, so entries from several components form one
// ordered list. The destructor writes too, which is why the journal has to live longer than the
// component.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    ~Recorder() override { journal_.push_back(name_ + ".Destroyed"); }
    void Awake() override { journal_.push_back(name_ + ".Awake"); }
    void Start() override { journal_.push_back(name_ + ".Start"); }
    void Update(float) override { journal_.push_back(name_ + ".Update"); }
    double QuietFor() const override { return 0; }
    void OnSceneLoaded() override { journal_.push_back(name_ + ".OnSceneLoaded"); }
    const std::string& Name() const { return name_; }

protected:
    Journal& journal_;
    std::string name_;
};

// Carried over to the next scene when a load replaces the current one. It is a type of its own,
// apart from Sound, because lookups and the matching of a survivor with its duplicate go by type.
class Settings : public Recorder {
public:
    using Recorder::Recorder;
    bool SurvivesLoads() const override { return true; }
};

class Sound : public Recorder {
public:
    using Recorder::Recorder;
    bool SurvivesLoads() const override { return true; }
};

// Looks at the survivor from its own creation, as game components do.
class SettingsReader : public Component {
public:
    explicit SettingsReader(Journal& journal) : journal_(journal) {}
    // Uses the result of Find unchecked, so a builder that adds this component must add a Settings
    // as well. Comparing scene addresses shows whether a survivor already belongs to the new scene
    // by the time its components are created.
    void Awake() override {
        Settings* settings = scene().Find<Settings>();
        journal_.push_back("Reader sees " + settings->Name() +
                           (&settings->scene() == &scene() ? " in this scene" : " elsewhere"));
    }

private:
    Journal& journal_;
};

struct ManagerTest : ::testing::Test {
    Journal journal;  // outlives the manager, whose components write to it
    EngineKit kit;
    SceneManager manager{kit.services, kit.time};

    // Forgets the entries of the setup, so that the next comparison sees just the calls made after
    // it.
    void Drop() { journal.clear(); }
};

// Outside a frame Load does its work before returning, so the journal is complete on the next
// line. Creation running through A, B and C before the first Start lets a Start rely on its
// neighbours having been created.
TEST_F(ManagerTest, CreationOfAllComesBeforeStartOfAllInAddedOrder) {
    manager.Register("Game", [&](Scene& s) {
        s.Add<Recorder>(journal, "A");
        s.Add<Recorder>(journal, "B");
        s.Add<Recorder>(journal, "C");
    });
    EXPECT_TRUE(manager.Load("Game"));
    EXPECT_EQ(journal, (Journal{"A.Awake", "B.Awake", "C.Awake", "A.Start", "B.Start", "C.Start"}));
    EXPECT_TRUE(manager.Current()->Started());
    EXPECT_EQ(manager.LoadCount(), 1);
}

TEST_F(ManagerTest, FindGivesTheFirstInstanceOfAType) {
    manager.Register("Game", [&](Scene& s) {
        s.Add<Recorder>(journal, "Plain");
        s.Add<Settings>(journal, "Settings");
    });
    manager.Load("Game");
    Scene& scene = *manager.Current();
    EXPECT_EQ(scene.Find<Settings>()->Name(), "Settings");
    // Settings is a Recorder too, but "Plain" was added before it and is the one expected.
    EXPECT_EQ(scene.Find<Recorder>()->Name(), "Plain");
    // Sharing the base Recorder with the components present is not enough for a match.
    EXPECT_EQ(scene.Find<Sound>(), nullptr);
}

// The second build makes a Settings2, which is dropped before any Awake in favour of the one
// carried over. Settings1 gets OnSceneLoaded between the creations and the starts, and no second
// Awake or Start.
TEST_F(ManagerTest, SurvivorKeepsItsFirstInstanceAcrossReloads) {
    int load = 0;
    manager.Register("Game", [&](Scene& s) {
        ++load;
        std::string n = std::to_string(load);
        s.Add<Recorder>(journal, "Pre" + n);
        s.Add<Settings>(journal, "Settings" + n);
        s.Add<SettingsReader>(journal);
        s.Add<Recorder>(journal, "Post" + n);
    });
    manager.Load("Game");
    Settings* first = manager.Current()->Find<Settings>();
    Drop();

    manager.Load("Game");
    Scene& scene = *manager.Current();
    // The old scene's components go in reverse order of adding, without the survivor. The reader's
    // own destruction leaves no entry.
    EXPECT_EQ(journal, (Journal{"Post1.Destroyed", "Pre1.Destroyed", "Settings2.Destroyed", "Pre2.Awake",
                                "Reader sees Settings1 in this scene", "Post2.Awake", "Settings1.OnSceneLoaded",
                                "Pre2.Start", "Post2.Start"}));
    EXPECT_EQ(scene.Find<Settings>(), first);
    EXPECT_EQ(&first->scene(), &scene);
    ASSERT_EQ(scene.Components().size(), 4u);
    // The survivor takes the place its duplicate had in the builder's order, index 1, rather than
    // going to the front or the end. Update order depends on this.
    EXPECT_EQ(scene.Components()[1], first);
}

// Here no duplicate marks a place for the survivor, so it comes after the components of the new
// builder: Menu updates before Sound.
TEST_F(ManagerTest, SurvivorMissingFromTheNextBuilderStillRunsInIt) {
    manager.Register("Game", [&](Scene& s) { s.Add<Sound>(journal, "Sound"); });
    manager.Register("Menu", [&](Scene& s) { s.Add<Recorder>(journal, "Menu"); });
    manager.Load("Game");
    Drop();
    manager.Load("Menu");
    manager.Frame(1 / 60.0f);
    EXPECT_EQ(journal, (Journal{"Menu.Awake", "Sound.OnSceneLoaded", "Menu.Start", "Menu.Update", "Sound.Update"}));
    EXPECT_NE(manager.Current()->Find<Sound>(), nullptr);
}

// The first frame after the request only updates the old scene. The second replaces it before
// updating, so the new scene is created, started and updated within one frame.
TEST_F(ManagerTest, BackgroundLoadLetsTheOldSceneRunOneMoreFrame) {
    manager.Register("Old", [&](Scene& s) { s.Add<Recorder>(journal, "Old"); });
    manager.Register("New", [&](Scene& s) { s.Add<Recorder>(journal, "New"); });
    manager.Load("Old");
    Scene* old = manager.Current();
    Drop();

    EXPECT_TRUE(manager.LoadInBackground("New"));
    // One request at a time: while a load is pending, further ones of either kind are refused and
    // do not replace it.
    EXPECT_FALSE(manager.LoadInBackground("New"));
    EXPECT_FALSE(manager.Load("Old"));
    EXPECT_TRUE(manager.LoadPending());

    manager.Frame(1 / 60.0f);
    EXPECT_EQ(journal, (Journal{"Old.Update"}));
    EXPECT_EQ(manager.Current(), old);
    EXPECT_TRUE(manager.LoadPending());
    EXPECT_FALSE(manager.Load("Old"));
    Drop();

    // Created only once the old scene is gone: what it saved up to its last
    // moment (input between the frames included) is what the new one reads.
    manager.Frame(1 / 60.0f);
    EXPECT_EQ(journal, (Journal{"Old.Destroyed", "New.Awake", "New.Start", "New.Update"}));
    EXPECT_EQ(manager.Current()->Name(), "New");
    EXPECT_FALSE(manager.LoadPending());
    EXPECT_EQ(manager.LoadCount(), 2);
}

// The sequence has no wait and so runs inside the first frame. Load accepts the request but leaves
// the old scene current until the frame is over, since replacing it there would destroy the
// sequence that is still running. The new scene is started in that frame but gets its first update
// in the next.
TEST_F(ManagerTest, LoadAskedInsideAFrameHappensAtItsEnd) {
    manager.Register("Old", [&](Scene& s) {
        s.Add<Recorder>(journal, "Old");
        s.sequences().Start(nullptr).Then([&] {
            EXPECT_TRUE(manager.Load("New"));
            EXPECT_EQ(manager.Current()->Name(), "Old");
            EXPECT_FALSE(manager.LoadInBackground("New"));
        });
    });
    manager.Register("New", [&](Scene& s) { s.Add<Recorder>(journal, "New"); });
    manager.Load("Old");
    Drop();
    manager.Frame(1 / 60.0f);
    EXPECT_EQ(journal, (Journal{"Old.Update", "Old.Destroyed", "New.Awake", "New.Start"}));
    EXPECT_EQ(manager.Current()->Name(), "New");
}

// Opens the menu from a button and from a name field, as a title screen does.
class MenuOpener : public Recorder {
public:
    MenuOpener(Journal& journal, SceneManager& manager) : Recorder(journal, "Opener"), manager_(manager) {}
    // The button goes through the action registered by name, while the field calls Open straight
    // from its callback, so both ways from input to a load are covered.
    void Awake() override {
        scene().actions().Add("Menu.Open", [this] { Open(); });
        SceneObject& button = scene().CreateObject("open");
        button.space = Space::Screen;
        button.transform.position = {100, 100};
        button.shape = Shape{};
        button.button = Button{};
        button.button->action = "Menu.Open";
        SceneObject& field = scene().CreateObject("name");
        field.space = Space::Screen;
        field.transform.position = {300, 300};
        field.text = Text{};
        field.text->box = {200, 50};
        field.input = InputField{};
        field.input->onEndEdit = [this](const std::string&) { Open(); };
    }

private:
    // Touches its own members after Load returns, so it depends on the load being put off. Were
    // the scene replaced inside the call, this component would already be gone.
    void Open() {
        EXPECT_TRUE(manager_.Load("Menu"));
        journal_.push_back(name_ + " asked");
    }
    SceneManager& manager_;
};

// Input reaches the scene between frames; a load it asks for waits for the
// frame, so the press or the edit ends in the scene it began in.
TEST(ManagerInputTest, ALoadAskedByInputHappensAtTheEndOfTheNextFrame) {
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> inputs = {
        {"a button", [](Scene& s) { s.PointerDown({100, 100}); }},
        {"a field's end of edit", [](Scene& s) {
             // The first press lands on the field and begins the edit. The second lands well
             // outside its 200 by 50 box, which ends the edit and calls onEndEdit.
             s.PointerDown({300, 300});
             s.PointerDown({500, 900});
         }},
    };
    for (const auto& [what, input] : inputs) {
        SCOPED_TRACE(what);
        // Declared before the manager and so destroyed after it, because the components still
        // write to it as they go.
        Journal journal;
        EngineKit kit;
        SceneManager manager{kit.services, kit.time};
        manager.Register("Title", [&](Scene& s) { s.Add<MenuOpener>(journal, manager); });
        manager.Register("Menu", [&](Scene& s) { s.Add<Recorder>(journal, "Menu"); });
        manager.Load("Title");
        journal.clear();

        input(*manager.Current());
        EXPECT_EQ(manager.Current()->Name(), "Title");
        EXPECT_TRUE(manager.LoadPending());
        manager.Frame(1 / 60.0f);
        // Unlike a background load, this one takes a single frame: the title is updated once more
        // and replaced at the end of that frame, and the menu waits for the next frame for its
        // first update.
        EXPECT_EQ(journal, (Journal{"Opener asked", "Opener.Update", "Opener.Destroyed", "Menu.Awake", "Menu.Start"}));
        EXPECT_EQ(manager.Current()->Name(), "Menu");
    }
}

// A refused name must leave no trace: the current scene stays the same object and no load is left
// pending to surprise a later frame.
TEST_F(ManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
    manager.Register("Game", [&](Scene& s) { s.Add<Recorder>(journal, "Game"); });
    manager.Load("Game");
    Scene* game = manager.Current();
    EXPECT_FALSE(manager.Load("Nowhere"));
    EXPECT_FALSE(manager.LoadInBackground("Nowhere"));
    EXPECT_TRUE(kit.log.Contains("Nowhere"));
    EXPECT_EQ(manager.Current(), game);
    EXPECT_FALSE(manager.LoadPending());
}

TEST_F(ManagerTest, FrameAdvancesScaledAndRealTime) {
    manager.Register("Game", [](Scene&) {});
    manager.Load("Game");
    kit.time.timeScale = 0.5f;
    manager.Frame(0.1f);
    manager.Frame(0.1f);
    // The deltas describe the last frame alone, 0.1 * 0.5 = 0.05 scaled, while the totals cover
    // both frames: 0.1 of game time and 0.2 of real time.
    EXPECT_FLOAT_EQ(kit.time.deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(kit.time.unscaledDeltaTime, 0.1f);
    EXPECT_NEAR(kit.time.time, 0.1, 1e-6);
    EXPECT_NEAR(kit.time.realTime, 0.2, 1e-6);
    EXPECT_EQ(kit.time.frameCount, 2);
}

// Components go before objects: one that touches its object when it goes
// would otherwise touch freed memory (the sanitizer build sees it).
class Holder : public Component {
public:
    explicit Holder(SceneObject& held) : held_(held) {}
    // Writes to the object on purpose, so that a wrong order of destruction becomes an access to
    // freed memory.
    ~Holder() override { held_.active = false; }

private:
    SceneObject& held_;
};

TEST(SceneTest, ComponentsAreDestroyedBeforeObjects) {
    EngineKit kit;
    auto scene = std::make_unique<Scene>("Game", kit.services, kit.time);
    scene->Add<Holder>(scene->CreateObject("held"));
    scene->RunCreation();
    scene->RunStart();
    // No expectation follows: the write made by Holder's destructor during this reset is the
    // check.
    scene.reset();
}

// Works on a bare scene without a manager, so Frame has to set both deltas itself before stepping.
// They are equal here, as at a time scale of 1.
struct ObjectsTest : ::testing::Test {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};

    void Frame(float dt) {
        kit.time.deltaTime = kit.time.unscaledDeltaTime = dt;
        scene.Frame();
    }
};

// Objects made from one template share their names: a lookup finds the
// first made of those still there.
TEST_F(ObjectsTest, ANameSharedByObjectsFindsTheFirstMadeOfThoseLeft) {
    SceneObject& first = scene.CreateObject("spark");
    SceneObject& second = scene.CreateObject("spark");
    EXPECT_EQ(scene.FindOptional("spark"), &first);
    scene.Destroy(&first);
    // The name passes to the second object as soon as the first is marked destroyed, before the
    // frame that removes it, and that removal must not take the name away again.
    EXPECT_EQ(scene.FindOptional("spark"), &second);
    Frame(0.01f);
    EXPECT_EQ(scene.FindOptional("spark"), &second);
    scene.Destroy(&second);
    Frame(0.01f);
    EXPECT_EQ(scene.FindOptional("spark"), nullptr);
    SceneObject& again = scene.CreateObject("spark");
    EXPECT_EQ(scene.FindOptional("spark"), &again);
}

// The tree is root over branch and other, with leaf and moved under branch. Destroying the branch
// marks everything below it at once, but the five objects stay in the scene's list until the frame
// ends.
TEST_F(ObjectsTest, DestroyedTreeLeavesAtTheEndOfTheFrame) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& branch = scene.CreateObject("branch", &root);
    SceneObject& leaf = scene.CreateObject("leaf", &branch);
    SceneObject& other = scene.CreateObject("other", &root);
    SceneObject& moved = scene.CreateObject("moved", &branch);
    // Parts, so that the scene's lists of them must let go too.
    leaf.AddAnimator();
    leaf.AddBody();
    leaf.button = Button{};
    Frame(0.01f);

    scene.Destroy(&branch);
    // A second call on an object already marked must change nothing.
    scene.Destroy(&branch);
    EXPECT_TRUE(leaf.Destroyed());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_EQ(scene.Objects().size(), 5u);
    EXPECT_EQ(scene.FindOptional("leaf"), nullptr);
    // Put under the destroyed branch after, or taken out of it: both go.
    scene.CreateObject("late", &branch).AddAnimator();
    // Its new parent stays, but it was marked together with the branch, and moving it does not
    // undo that.
    moved.SetParent(&other);

    Frame(0.01f);
    EXPECT_EQ(scene.Objects(), (std::vector<SceneObject*>{&root, &other}));
    EXPECT_EQ(root.Children(), (std::vector<SceneObject*>{&other}));
    // One more frame walks the scene's lists again and would touch freed memory if one of them
    // still held a removed part.
    Frame(0.01f);
}

// A name the scene does not hold is told once in the log and kept; an
// optional lookup tells nothing.
TEST_F(ObjectsTest, ALookupMissIsLoggedOnceAndKept) {
    scene.CreateObject("root");
    EXPECT_EQ(scene.FindOptional("ghost"), nullptr);
    EXPECT_TRUE(scene.LookupMisses().empty());
    EXPECT_EQ(scene.FindObject("ghost"), nullptr);
    EXPECT_EQ(scene.FindObject("ghost"), nullptr);
    EXPECT_NE(scene.FindObject("root"), nullptr);
    EXPECT_EQ(scene.LookupMisses(), std::vector<std::string>{"ghost"});
    // Counts the error lines with exactly this text. Each match adds 1, so two lookups that both
    // logged would give 2.
    int lines = 0;
    for (const LogLine& line : kit.log.Lines())
        lines += line.level == LogLevel::Error && line.text == "Нет объекта сцены: ghost";
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(TakeLookupMisses(), std::vector<std::string>{"ghost"});
}

TEST_F(ObjectsTest, ObjectsMadeAndDestroyedDuringFramesAreSafe) {
    struct Spawner : Component {
        SceneObject* last = nullptr;
        void Update(float) override {
            // On the first update last is null, which Destroy has to accept. Later it points to
            // the spark of the frame before, still alive because nothing else destroys it.
            scene().Destroy(last);
            last = &scene().CreateObject("spark");
            scene().CreateObject("child", last);
        }
        double QuietFor() const override { return 0; }
    };
    scene.Add<Spawner>();
    scene.RunCreation();
    scene.RunStart();
    for (int i = 0; i < 5; ++i) Frame(0.02f);
    // Five frames make ten objects, and each frame after the first removes the pair made before
    // it, so one spark and its child are left.
    EXPECT_EQ(scene.Objects().size(), 2u);
}

TEST_F(ObjectsTest, WorldPositionAddsParentsScaledPositions) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.transform.position = {10, 0};
    parent.transform.scale = {2, 3};
    SceneObject& child = scene.CreateObject("child", &parent);
    child.transform.position = {1, 1};
    // Each axis is the parent's position plus its scale times the child's: 10 + 2 * 1 = 12 and 0 +
    // 3 * 1 = 3. Setting the world position inverts this: (14 - 10) / 2 = 2 and (6 - 0) / 3 = 2.
    EXPECT_EQ(child.WorldPosition(), (Vec2{12, 3}));
    child.SetWorldPosition({14, 6});
    EXPECT_EQ(child.transform.position, (Vec2{2, 2}));
    // This would make the parent a descendant of its own child. The call is refused, as a loop
    // would leave walks up the parents without an end.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(ObjectsTest, SiblingIndexMovesAChildWithinItsParent) {
    SceneObject& list = scene.CreateObject("list");
    SceneObject& a = scene.CreateObject("a", &list);
    SceneObject& b = scene.CreateObject("b", &list);
    SceneObject& c = scene.CreateObject("c", &list);
    c.SetSiblingIndex(0);
    EXPECT_EQ(list.Children(), (std::vector<SceneObject*>{&c, &a, &b}));
    // Indices out of range are clamped: 99 puts c last, and -3 below means the first place, which
    // a already has.
    c.SetSiblingIndex(99);
    EXPECT_EQ(list.Children(), (std::vector<SceneObject*>{&a, &b, &c}));
    a.SetSiblingIndex(-3);
    EXPECT_EQ(list.Children(), (std::vector<SceneObject*>{&a, &b, &c}));
    list.SetSiblingIndex(0);  // no parent: nothing to move in
    EXPECT_EQ(list.Parent(), nullptr);
}

TEST_F(ObjectsTest, TemplatesBuildUnderTheParentAtThePosition) {
    // The builder sets no position, so the one checked below comes from Instantiate. It returns
    // the topmost object it made, which stands for the whole instance.
    scene.AddTemplate("Coin", [](Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& coin = s.CreateObject("coin", parent);
        s.CreateObject("shine", &coin);
        return coin;
    });
    SceneObject& holder = scene.CreateObject("holder");
    SceneObject* coin = scene.Instantiate("Coin", {3, 4}, &holder);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Parent(), &holder);
    EXPECT_EQ(coin->transform.position, (Vec2{3, 4}));
    EXPECT_EQ(coin->Children().size(), 1u);

    // An unknown template gives null and a line in the log, so callers have to check the result.
    EXPECT_EQ(scene.Instantiate("Ghost", {0, 0}), nullptr);
    EXPECT_TRUE(kit.log.Contains("Ghost"));
}

}  // namespace
