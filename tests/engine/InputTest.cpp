/*
 * Follows input from its text form to its effect: an action string is parsed into a name and an
 * optional int, a button carries such a string, and pressing the button through the pointer, a key
 * or the action itself invokes it. The field tests check what typing and erasing leave in a text.
 * The press tests build a Scene whose buttons write to one shared list, so a press that had to be
 * refused shows as a missing entry. Most cases run no frame, since presses are answered from the
 * current state of the objects.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineKit.h"

using namespace krugl;

namespace {

// For a text that must be refused, name and argument are fillers and are not compared.
struct ParseCase {
    std::string text;
    bool valid;
    std::string name;
    std::optional<int> argument;
};

TEST(ActionsTest, ParseAcceptsNamesWithAnOptionalIntArgument) {
    // Parentheses must hold a whole int and end the text: "Name()" and "Name(3)x" fail. A minus
    // sign is accepted but a plus is not, and 99999999999 is refused rather than cut down, as it
    // does not fit an int. "Name" without parentheses is valid and leaves the argument empty,
    // which differs from an argument of 0.
    const std::vector<ParseCase> cases = {
        {"UIManager.ShowOrCloseShop", true, "UIManager.ShowOrCloseShop", std::nullopt},
        {"MathManager.EnterNumber(7)", true, "MathManager.EnterNumber", 7},
        {"Spell.Cast(-3)", true, "Spell.Cast", -3},
        {"Spell.Cast(0)", true, "Spell.Cast", 0},
        {"Name(", false, "", std::nullopt},
        {"Name()", false, "", std::nullopt},
        {"Name(x)", false, "", std::nullopt},
        {"Name(3", false, "", std::nullopt},
        {"Name(3)x", false, "", std::nullopt},
        {"Name(+3)", false, "", std::nullopt},
        {"Name(-)", false, "", std::nullopt},
        {"Name(99999999999)", false, "", std::nullopt},
        {"(3)", false, "", std::nullopt},
        {"", false, "", std::nullopt},
        {"Two words", false, "", std::nullopt},
        {"Name)", false, "", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Actions::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        // A refused text yields an empty optional, which must not be dereferenced below.
        if (!parsed) continue;
        EXPECT_EQ(parsed->name, c.name);
        EXPECT_EQ(parsed->argument, c.argument);
    }
}

TEST(ActionsTest, InvokeNeedsTheArgumentToFitTheAction) {
    Actions actions;
    std::vector<int> calls;
    actions.Add("Shop.Open", [&] { calls.push_back(100); });
    actions.AddWithInt("Pad.Enter", [&](int n) { calls.push_back(n); });
    actions.Add("Other.Thing", [] {});

    // Invoke succeeds only if the name is known and the argument matches the way the action was
    // added: Add takes none, AddWithInt needs one. The three refusals must also run nothing, so
    // calls ends as 100, 7, -3.
    EXPECT_TRUE(actions.Invoke("Shop.Open"));
    EXPECT_TRUE(actions.Invoke("Pad.Enter(7)"));
    EXPECT_TRUE(actions.Invoke("Pad.Enter(-3)"));
    EXPECT_FALSE(actions.Invoke("Pad.Enter"));
    EXPECT_FALSE(actions.Invoke("Shop.Open(1)"));
    EXPECT_FALSE(actions.Invoke("Shop.Close"));
    EXPECT_EQ(calls, (std::vector<int>{100, 7, -3}));

    // Remove works on the start of a name: "Shop." takes out Shop.Open and "Pad." takes out
    // Pad.Enter, while Other.Thing stays.
    actions.Remove("Shop.");
    actions.Remove("Pad.");
    EXPECT_EQ(actions.Names(), (std::vector<std::string>{"Other.Thing"}));
}

// A limit of 0 means no limit. The limit counts characters, not bytes, and includes those already
// in the field.
struct FieldCase {
    int limit;
    std::string before, typed, after;
};

TEST(InputFieldTest, InsertCountsCharactersAndDropsControls) {
    // With limit 4, "Ёж" leaves room for two, so of "ик!" only "ик" goes in; an emoji of four
    // bytes counts as one. Controls, line separators and broken bytes vanish while their
    // neighbours stay. Literals are split, as in "\x7F" "d", because a hex escape would otherwise
    // swallow a following letter from a to f. The last case keeps U+D7FF, U+E000 and U+10FFFF, the
    // valid code points right at the edges of the forbidden ranges.
    const std::vector<FieldCase> cases = {
        {0, "", "Вася", "Вася"},
        {3, "", "Вася", "Вас"},
        {4, "Ёж", "ик!", "Ёжик"},
        {0, "", "a\nb\r\tc\x7F" "d", "abcd"},
        {0, "", "a\u2028b\u2029c\u0085", "abc"},
        {3, "", "😀x😀y", "😀x😀"},
        {0, "", "a\x80" "b\xD0", "ab"},
        {2, "ab", "c", "ab"},
        // Well-formed only: no surrogates, overlong forms or code points past U+10FFFF.
        {0, "", "a\xED\xA0\x80" "b", "ab"},
        {0, "", "\xE0\x81\x81" "c\xF0\x80\x81\x81" "d", "cd"},
        {0, "", "\xF4\x90\x80\x80" "e", "e"},
        {0, "", "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.typed);
        InputField field;
        field.characterLimit = c.limit;
        field.text = c.before;
        field.Insert(c.typed);
        EXPECT_EQ(field.text, c.after);
    }
    // Four Cyrillic letters, one emoji and one mark make 6 characters, though they take 8 + 4 + 1
    // = 13 bytes.
    EXPECT_EQ(InputField::CharacterCount("Вася😀!"), 6);
}

TEST(InputFieldTest, BackspaceRemovesAWholeCharacter) {
    // One call takes off two bytes for "я", four for the emoji and one for "b"; on an empty text
    // it does nothing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Вася", "Вас"}, {"a😀", "a"}, {"ab", "a"}, {"", ""}};
    for (const auto& [before, after] : cases) {
        InputField field;
        field.text = before;
        field.Backspace();
        EXPECT_EQ(field.text, after);
    }
}

// Holds a scene with two working actions. Each handler appends to pressed, so tests can compare
// which actions ran, how often and in what order.
struct PressTest : ::testing::Test {
    EngineKit kit;
    Scene scene{"Game", kit.services, kit.time};
    std::vector<std::string> pressed;

    PressTest() {
        scene.actions().AddWithInt("Pad.Enter", [this](int n) { pressed.push_back("Enter" + std::to_string(n)); });
        scene.actions().Add("Pad.Check", [this] { pressed.push_back("Check"); });
    }

    // The position is the centre, so a button at {100, 100} covers 50 to 150 on both axes. The
    // object has no parent and no key; tests add those where they need them.
    SceneObject& ScreenButton(const std::string& name, Vec2 centre, int z, const std::string& action) {
        SceneObject& o = scene.CreateObject(name);
        o.space = Space::Screen;
        o.transform.position = centre;
        o.z = z;
        o.shape = Shape{};
        o.shape->size = {100, 100};
        o.button = Button{};
        o.button->action = action;
        return o;
    }
};

TEST_F(PressTest, ButtonAtPicksTheTopMostPressableButton) {
    SceneObject& low = ScreenButton("low", {100, 100}, 0, "Pad.Enter(1)");
    SceneObject& high = ScreenButton("high", {120, 120}, 5, "Pad.Enter(2)");
    SceneObject& tie = ScreenButton("tie", {130, 130}, 5, "Pad.Enter(3)");
    // This point lies inside all three squares, which start at 50, 70 and 80. Of the two with z 5
    // the one created later wins. Each button then made unpressable, by interactable, look alpha
    // or tint alpha, lets the point through to the next one below instead of blocking it.
    Vec2 shared{110, 110};
    EXPECT_EQ(scene.ButtonAt(shared), &tie);
    tie.button->interactable = false;
    EXPECT_EQ(scene.ButtonAt(shared), &high);
    high.look.alpha = 0;
    EXPECT_EQ(scene.ButtonAt(shared), &low);
    low.tint.a = 0;
    EXPECT_EQ(scene.ButtonAt(shared), nullptr);
    EXPECT_EQ(scene.ButtonAt({400, 400}), nullptr);
}

TEST_F(PressTest, APointerBlockerHidesTheButtonsBeneathIt) {
    SceneObject& pad = ScreenButton("pad", {100, 100}, 0, "Pad.Check");
    SceneObject& backdrop = scene.CreateObject("backdrop");
    backdrop.space = Space::Screen;
    // Centred with the size of the whole 540 by 960 screen, the backdrop covers every button below
    // z 10. It has no button itself, so the answer beneath it is none.
    backdrop.transform.position = {270, 480};
    backdrop.shape = Shape{};
    backdrop.shape->size = {540, 960};
    backdrop.z = 10;
    backdrop.blocksPointer = true;
    EXPECT_EQ(scene.ButtonAt({100, 100}), nullptr);
    backdrop.active = false;
    EXPECT_EQ(scene.ButtonAt({100, 100}), &pad);
    // A frame lists what is shown; each answer is the same before the next
    // frame as after it, also for a button made since.
    SceneObject& panel = scene.CreateObject("panel");
    // From here pad depends on the panel too, so switching the panel off must hide it although pad
    // itself stays active.
    pad.SetParent(&panel);
    // The table stores addresses of these pointers, not their values, because over is still null
    // when the table is built and is set only by the last step.
    SceneObject *under = &pad, *none = nullptr, *over = nullptr;
    const std::vector<std::pair<std::function<void()>, SceneObject**>> steps = {
        {[] {}, &under},
        {[&] { backdrop.active = true; }, &none},
        {[&] { backdrop.active = false; }, &under},
        {[&] { panel.active = false; }, &none},
        {[&] { panel.active = true; }, &under},
        {[&] { over = &ScreenButton("over", {100, 100}, 1, "Pad.Check"); }, &over},
    };
    // Steps build on one another and must run in this order. Asking on both sides of Frame shows
    // that a list kept from the last frame never gives an outdated answer.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].first();
        EXPECT_EQ(scene.ButtonAt({100, 100}), *steps[i].second);
        scene.Frame();
        EXPECT_EQ(scene.ButtonAt({100, 100}), *steps[i].second);
    }
}

TEST_F(PressTest, PressActionAndPressKeyRefuseWhatAPlayerCannotPress) {
    SceneObject& panel = scene.CreateObject("panel");
    SceneObject& seven = ScreenButton("seven", {100, 100}, 0, "Pad.Enter(7)");
    seven.SetParent(&panel);
    seven.button->key = "7";
    SceneObject& check = ScreenButton("check", {300, 100}, 0, "Pad.Check");

    // The button itself is active here; its parent being off is enough to refuse both ways of
    // pressing it.
    panel.active = false;
    EXPECT_FALSE(scene.PressAction("Pad.Enter(7)"));
    EXPECT_FALSE(scene.PressKey("7"));
    panel.active = true;
    check.button->interactable = false;
    EXPECT_FALSE(scene.PressAction("Pad.Check"));
    EXPECT_TRUE(scene.PressAction("Pad.Enter(7)"));
    EXPECT_TRUE(scene.PressKey("7"));
    // An empty key matches no button, so it cannot press one that has no key.
    EXPECT_FALSE(scene.PressKey(""));
    // Two entries, one by action and one by key: the refused presses before them ran nothing.
    EXPECT_EQ(pressed, (std::vector<std::string>{"Enter7", "Enter7"}));
}

// What the pointer cannot reach, neither can an action or a key: a button
// under a window's backdrop, faded out, shrunk to nothing or off the screen.
TEST_F(PressTest, PressActionAndPressKeyReachOnlyWhatThePointerCould) {
    SceneObject& seven = ScreenButton("seven", {100, 100}, 0, "Pad.Enter(7)");
    seven.button->key = "7";
    SceneObject& backdrop = scene.CreateObject("backdrop");
    backdrop.space = Space::Screen;
    backdrop.transform.position = {270, 480};
    backdrop.shape = Shape{};
    backdrop.shape->size = {540, 960};
    backdrop.z = 50;
    backdrop.blocksPointer = true;
    EXPECT_FALSE(scene.PressAction("Pad.Enter(7)"));
    EXPECT_FALSE(scene.PressKey("7"));
    // With the backdrop gone, each case below hides the button by one cause alone.
    backdrop.active = false;

    // Each entry can both hide and restore, so that the causes do not add up. At x -300 the button
    // spans -350 to -250, wholly left of the screen.
    const std::function<void(SceneObject&, bool)> hides[] = {
        [](SceneObject& o, bool on) { o.material["_Fade"] = on ? 0.0f : 1.0f; },
        [](SceneObject& o, bool on) { o.transform.scale = on ? Vec2{0, 0} : Vec2{1, 1}; },
        [](SceneObject& o, bool on) { o.transform.position = on ? Vec2{-300, 100} : Vec2{100, 100}; },
    };
    for (const auto& hide : hides) {
        hide(seven, true);
        EXPECT_FALSE(scene.PressAction("Pad.Enter(7)"));
        EXPECT_FALSE(scene.PressKey("7"));
        hide(seven, false);
    }
    seven.transform.position = {10, 100};  // half off the screen: its visible half counts
    EXPECT_TRUE(scene.PressAction("Pad.Enter(7)"));
    EXPECT_TRUE(scene.PressKey("7"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Enter7", "Enter7"}));
}

TEST_F(PressTest, PressingAnUnknownActionFailsWithALogLine) {
    SceneObject& broken = ScreenButton("broken", {100, 100}, 0, "Pad.Missing");
    // The button can be reached, but no such action was added: Press reports failure and the log
    // names the action.
    EXPECT_FALSE(scene.Press(broken));
    EXPECT_TRUE(kit.log.Contains("Pad.Missing"));
}

TEST_F(PressTest, PointerDownFocusesFieldsAndPressesButtons) {
    ScreenButton("check", {100, 100}, 0, "Pad.Check");
    // A field has no shape here; its text box of 200 by 50 is the area to hit. The two fields, 100
    // apart in height, do not overlap.
    auto field = [&](const std::string& name, Vec2 centre) -> SceneObject& {
        SceneObject& o = scene.CreateObject(name);
        o.space = Space::Screen;
        o.transform.position = centre;
        o.text = Text{};
        o.text->box = {200, 50};
        o.input = InputField{};
        return o;
    };
    SceneObject& name = field("name", {270, 300});
    SceneObject& town = field("town", {270, 400});
    std::vector<std::string> ended, submitted;
    name.input->onEndEdit = [&](const std::string& text) { ended.push_back(text); };
    name.input->onSubmit = [&](const std::string& text) { submitted.push_back(text); };
    name.input->text = "Вася";

    EXPECT_TRUE(scene.PointerDown({270, 300}));
    EXPECT_EQ(scene.FocusedInput(), &name);
    // Focus moves straight from one field to the other, and the one losing it gets onEndEdit with
    // its text at that moment.
    EXPECT_TRUE(scene.PointerDown({270, 400}));
    EXPECT_EQ(scene.FocusedInput(), &town);
    EXPECT_FALSE(name.input->focused);
    EXPECT_EQ(ended, (std::vector<std::string>{"Вася"}));

    // Pressing a button also takes the focus away. A pointer on empty ground, as below, reports
    // that it hit nothing.
    EXPECT_TRUE(scene.PointerDown({100, 100}));
    EXPECT_EQ(scene.FocusedInput(), nullptr);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Check"}));
    EXPECT_FALSE(scene.PointerDown({500, 900}));

    EXPECT_TRUE(scene.PointerDown({270, 300}));
    name.input->text = "Петя";
    // EndEdit calls both onEndEdit and onSubmit, while losing focus to another field called only
    // the first. So ended holds two texts and submitted just one.
    scene.EndEdit();  // Enter
    EXPECT_EQ(scene.FocusedInput(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"Вася", "Петя"}));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Петя"})) << "only Enter submits";
}

TEST_F(PressTest, WorldObjectsAreHitThroughTheCamera) {
    // The size is half the visible height: 960 pixels over 10 units gives 96.
    scene.camera().orthographicSize = 5;  // 96 pixels a unit
    scene.camera().position = {1, 0};
    SceneObject& parent = scene.CreateObject("parent");
    parent.transform.position = {2, 2};
    parent.transform.scale = {2, 2};
    SceneObject& coin = scene.CreateObject("coin", &parent);
    coin.sprite = Sprite{"coin.svg", {0.5f, 0.25f}};
    EXPECT_FLOAT_EQ(scene.PixelsPerUnit(), 96);
    // The point is one unit right of the camera and two above it. Screen y grows downwards, so up
    // means 480 - 192.
    Vec2 centre = scene.WorldToScreen({2, 2});
    EXPECT_FLOAT_EQ(centre.x, 270 + 96);
    EXPECT_FLOAT_EQ(centre.y, 480 - 192);
    // The parent's scale doubles the sprite to 1 by 0.5 units, or 96 by 48 pixels. The coin sits
    // at its parent's position, so min is the centre {366, 288} less half that size.
    Scene::Rect rect = scene.ScreenRect(coin);
    EXPECT_FLOAT_EQ(rect.size.x, 96);
    EXPECT_FLOAT_EQ(rect.size.y, 48);
    EXPECT_FLOAT_EQ(rect.min.x, 366 - 48);
    EXPECT_FLOAT_EQ(rect.min.y, 288 - 24);
}

}  // namespace

TEST_F(PressTest, APressPlaysTheButtonsPressedStateOnlyWhenItWentThrough) {
    // Pressed would return to Idle after 0.2 s, but no frame runs here, so the state read below is
    // the one Press itself left. The broken button's action is unknown, and its animator must stay
    // in Idle.
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        "Idle", {{"Idle", 0.1f, true, {}, ""}, {"Pressed", 0.2f, false, {}, "Idle"}}, {}});
    SceneObject& seven = ScreenButton("seven", {100, 100}, 0, "Pad.Enter(7)");
    seven.AddAnimator().SetController(controller);
    SceneObject& broken = ScreenButton("broken", {300, 100}, 0, "Pad.Nothing");
    broken.AddAnimator().SetController(controller);

    EXPECT_TRUE(scene.Press(seven));
    EXPECT_FALSE(scene.Press(broken));
    EXPECT_EQ(seven.animator->CurrentState(), "Pressed");
    EXPECT_EQ(broken.animator->CurrentState(), "Idle");
}
