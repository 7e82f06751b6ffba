#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

namespace {

// One entry of the driver's `buttons` answer.
struct ShownButton {
    std::string name, action, text, window;
    double x = 0, y = 0, w = 0, h = 0;
    bool onPanel = false;
    double px = 0, py = 0, pw = 0, ph = 0;
};

std::string Text(const std::string& json, const std::string& key) {
    const std::string start = "\"" + key + "\":\"";
    const auto at = json.find(start);
    if (at == std::string::npos) return {};
    return json.substr(at + start.size(), json.find('"', at + start.size()) - at - start.size());
}

double Real(const std::string& json, const std::string& key) {
    const auto at = json.find("\"" + key + "\":");
    return at == std::string::npos ? 0 : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

// The x, y, w, h of the rectangle named `key`; false when there is none.
bool ReadRect(const std::string& json, const std::string& key, double* out) {
    const auto at = json.find("\"" + key + "\":{");
    if (at == std::string::npos) return false;
    const std::string rect = json.substr(at, json.find('}', at) - at);
    for (int i = 0; const char* field : {"x", "y", "w", "h"}) out[i++] = Real(rect, field);
    return true;
}

std::vector<ShownButton> ParseButtons(const std::string& line) {
    std::vector<ShownButton> buttons;
    const std::string start = "{\"name\":";
    for (auto at = line.find(start); at != std::string::npos;) {
        const auto next = line.find(start, at + 1);
        const std::string one = line.substr(at, next == std::string::npos ? std::string::npos : next - at);
        ShownButton b;
        b.name = Text(one, "name");
        b.action = Text(one, "action");
        b.text = Text(one, "text");
        b.window = Text(one, "window");
        double r[4];
        ReadRect(one, "rect", r);
        b.x = r[0], b.y = r[1], b.w = r[2], b.h = r[3];
        b.onPanel = ReadRect(one, "panel", r);
        b.px = r[0], b.py = r[1], b.pw = r[2], b.ph = r[3];
        buttons.push_back(b);
        at = next;
    }
    return buttons;
}

void SendLines(DriverSession& game, const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) game.Send(line);
}

constexpr int kStagesOfBothWorlds = 36;

// Every stage of both worlds won on easy with full marks, and every block
// of the first world's map open, so that the second world is too.
std::string EverythingWon() {
    std::string lines;
    for (int stage = 1; stage <= kStagesOfBothWorlds; ++stage) {
        char number[4];
        std::snprintf(number, sizeof number, "%03d", stage);
        lines += "setpref d_0_stage_" + std::string(number) + " int 100\n";
        lines += "setpref pass_d_0_stage_" + std::string(number) + " int 1\n";
    }
    for (int block = 0; block < 5; ++block) lines += "setpref world_0_diff_0_block_" + std::to_string(block) + " int 1\n";
    return lines;
}

// A player of many stages: levels bought, croogls and crystals to spare
// (through the options' test buttons), on the menu.
const std::string kSeasoned = kStorySeen + EverythingWon() +
                              "tap LevelButton\nframes 30\n"
                              "tap BottomBtn5\nframes 30\n" +
                              Repeat("tap TestCrooglsButton\nframes 1\n", 4) +
                              Repeat("tap TestCrystalsButton\nframes 1\n", 2) +
                              "tap BottomBtn1\nframes 30\n" +
                              Repeat("tap CharPlus0\nframes 1\ntap CharPlus1\nframes 1\ntap CharPlus2\nframes 1\n", 5) +
                              "tap BottomBtn0\nframes 30\n";

// The screens the walk starts from, each by the taps that lead to it from
// the seasoned player's menu; every window or panel a tap on them opens
// is walked too, found on the way.
struct Screen {
    std::string name;
    std::string route;
};

const std::vector<Screen> kScreens = {
    {"menu", ""},
    {"second world's map", "tap MenuPlayButton\nframes 60\ntap MapWorldTab1"},
};

// The windows and panels the walk must find on its way.
constexpr const char* kReached[] = {
    "MenuWindow",     "MenuCampPanel",  "MenuFastRunPanel", "MenuMygPanel",   "MenuUberPanel", "CharacterWindow",
    "InventoryWindow", "ShopWindow",    "BonusWindow",      "ScrollsWindow",  "OptionsWindow", "ResetConfirm",
    "ParentGate",     "ParentsScreen",  "CampaignWindow",   "WorldSelection", "NameAndSexWindow", "AboutPage1",
    "AboutPage2",     "AboutPage3",     "AboutPage4",       "AboutPage5",     "AboutPage6",    "AboutPage7",
};

// Buttons that can act only after another tap, with it.
const std::map<std::string, std::string> kAfter = {
    // the seasoned player has no bonus to take back until one is bought
    {"TestBonusesButton",
     "tap BottomBtn3\nframes 60\ntap ShopBonusesButton\nframes 60\ntap BonusBuy0\nframes 60\n"
     "tap BonusWindowClose\nframes 60\ntap BottomBtn5"},
};

// Buttons that may do nothing a player sees, by the screen's name, the
// window open there or the button's own, with the reason.
struct Quiet {
    const char* where;
    const char* button;
    const char* reason;
};
constexpr Quiet kQuiet[] = {
    {"MenuWindow", "BottomBtn0", "the menu's own tab leaves the menu as it is, and a help page open over it"},
    {"the screen MenuPlayButton opens", "MapWorldTab0", "the tab of the world the map shows"},
    {"second world's map", "MapWorldTab1", "the tab of the world the map shows"},
    {"OptionsWindow", "TestReviewButton", "a tester's shortcut that opens the store page, which has no address here"},
    {"NameAndSexWindow", "SexSheButton", "the choice the player has made"},
    {"ParentsScreen", "ParentsWeekTab", "the tab shown"},
    {"ParentsScreen", "ParentsChartsTab", "the tab shown"},
};

bool IsQuiet(const std::string& screen, const std::string& window, const ShownButton& button) {
    for (const Quiet& q : kQuiet)
        if ((screen == q.where || window == q.where || button.window == q.where) && button.name == q.button)
            return true;
    return false;
}

// Buttons drawn past their window's panel by design, with the reason.
const std::map<std::string, std::string> kPastThePanel = {
    {"MenuCampPanelButton", "the menu's tabs hang from the panel's lower edge"},
    {"MenuFastRunPanelButton", "the menu's tabs hang from the panel's lower edge"},
    {"MenuMygPanelButton", "the menu's tabs hang from the panel's lower edge"},
    {"MenuUberPanelButton", "the menu's tabs hang from the panel's lower edge"},
};

// The layout's rounding, and the rim of a window's round close button,
// which overhangs its panel's corner by a pixel.
constexpr double kEdge = 1.5;

// The JSON object after "key": in a line.
std::string Object(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":{");
    return at == std::string::npos ? std::string() : line.substr(at, line.find('}', at) - at);
}

// What a player could notice of the game: the picture, the window open,
// the buttons there with their captions, the record and the store.
struct Seen {
    std::string picture, window, buttons, record, prefs;
    // The picture counts only on a screen that stands still.
    bool Same(const Seen& other, bool still) const {
        return (!still || picture == other.picture) && window == other.window && buttons == other.buttons &&
               record == other.record && prefs == other.prefs;
    }
};

class Walk {
public:
    Walk() {
        DriverSession game(seasoned_.Path(), {"--test-mode"});
        SendLines(game, kSeasoned);
        menu_ = game.Send("state");
    }
    const std::string& Menu() const { return menu_; }

    // A game on a copy of the seasoned player's folder, led along `route`
    // and left to settle.
    struct Game {
        TempDir dir;
        std::unique_ptr<DriverSession> session;
    };
    std::unique_ptr<Game> Open(const std::string& route) const {
        auto game = std::make_unique<Game>();
        std::filesystem::copy(seasoned_.File("data"), game->dir.File("data"),
                              std::filesystem::copy_options::recursive);
        game->session = std::make_unique<DriverSession>(game->dir.Path(), std::vector<std::string>{"--test-mode"});
        SendLines(*game->session, "frames 2\n" + route + "\nframes 60");
        return game;
    }

    static Seen Look(DriverSession& game) {
        const std::string state = game.Send("state");
        const std::string buttons = game.Send("buttons");
        return {Text(buttons, "picture"), Text(state, "window"), buttons.substr(buttons.find("\"buttons\":")),
                Object(state, "data"), game.Send("prefs")};
    }

    // The taps that lead to a press of `button` after `route`.
    static std::string RouteTo(const std::string& route, const std::string& button) {
        const auto first = kAfter.find(button);
        return first == kAfter.end() ? route : route + "\nframes 60\n" + first->second;
    }

    // Whether a tap on `button` after `route` changes what a player sees,
    // and the buttons there after it.
    struct Tapped {
        bool did = false;
        std::string buttons;
    };
    Tapped Tap(const std::string& route, const std::string& button, bool still) const {
        auto game = Open(RouteTo(route, button));
        const Seen before = Look(*game->session);
        if (game->session->Send("tap " + button) != "ok") return {};
        game->session->Send("frames 60");
        const Seen after = Look(*game->session);
        return {!after.Same(before, still), after.buttons};
    }

private:
    TempDir seasoned_;
    std::string menu_;
};

// Every button on every screen the walk reaches lies on the screen and on
// its window's panel, and a tap on it changes what the player sees.
TEST(ButtonWalk, EveryButtonOfEveryScreenIsWhollyShownAndDoesSomething) {
    const Walk walk;
    ASSERT_TRUE(Shows(walk.Menu(), "\"window\":\"MenuWindow\"")) << walk.Menu();
    ASSERT_GE(Number(walk.Menu(), "playerLvl"), 10) << walk.Menu();

    // A folder to keep a picture of each screen in, for a person to look at.
    const char* shots = std::getenv("KRUGL_WALK_SCREENSHOTS");
    std::vector<Screen> screens = kScreens;
    std::set<std::string> windows;  // those of the screens walked or to walk
    struct Pending {
        Screen screen;
        std::string button;
        std::future<Walk::Tapped> tapped;
    };
    std::vector<Pending> taps;
    for (std::size_t s = 0; s < screens.size(); ++s) {
        const Screen screen = screens[s];
        SCOPED_TRACE(screen.name);
        auto game = walk.Open(screen.route);
        const Seen seen = Walk::Look(*game->session);
        game->session->Send("frames 60");
        const Seen later = Walk::Look(*game->session);
        ASSERT_TRUE(later.Same(seen, false)) << "the screen changes by itself";
        const bool still = later.picture == seen.picture;
        if (shots) game->session->Send("screenshot " + std::string(shots) + "/walk-" + std::to_string(s) + ".png");
        const std::vector<ShownButton> buttons = ParseButtons(seen.buttons);
        EXPECT_FALSE(buttons.empty());
        for (const ShownButton& b : buttons) windows.insert(b.window);
        for (const ShownButton& b : buttons) {
            SCOPED_TRACE(b.name);
            EXPECT_TRUE(b.x >= -kEdge && b.y >= -kEdge && b.x + b.w <= 540 + kEdge && b.y + b.h <= 960 + kEdge)
                << "cut off by the screen's edge";
            if (b.onPanel && !kPastThePanel.contains(b.name)) {
                EXPECT_TRUE(b.x >= b.px - kEdge && b.y >= b.py - kEdge && b.x + b.w <= b.px + b.pw + kEdge &&
                            b.y + b.h <= b.py + b.ph + kEdge)
                    << "past the edge of " << b.window << "'s panel";
            }
            if (IsQuiet(screen.name, seen.window, b)) continue;
            taps.push_back({screen, b.name,
                            std::async(std::launch::async, [&walk, route = screen.route, name = b.name, still] {
                                return walk.Tap(route, name, still);
                            })});
        }
        if (taps.size() < 8 && s + 1 < screens.size()) continue;
        for (Pending& tap : taps) {
            const Walk::Tapped tapped = tap.tapped.get();
            EXPECT_TRUE(tapped.did) << tap.button << " on " << tap.screen.name << " does nothing";
            bool opens = false;
            for (const ShownButton& b : ParseButtons(tapped.buttons))
                if (!b.window.empty() && windows.insert(b.window).second) opens = true;
            if (opens)
                screens.push_back({"the screen " + tap.button + " opens",
                                   Walk::RouteTo(tap.screen.route, tap.button) + "\nframes 60\ntap " + tap.button});
        }
        taps.clear();
    }
    for (const char* window : kReached) EXPECT_TRUE(windows.contains(window)) << window << " was not reached";
}

}  // namespace
