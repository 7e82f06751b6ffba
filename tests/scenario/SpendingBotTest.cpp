#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"
#include "support/TempDir.h"

namespace {

// The price of the next level at levels 1 to 15.
constexpr long kLevelPrices[] = {10, 13, 17, 22, 29, 34, 40, 48, 57, 68, 77, 88, 100, 114, 130};
constexpr int kFireSpellLevel = 10;
constexpr int kFastRunLevel = 15;
constexpr int kLastStagePlayed = 9;

std::string Field(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = json.find(key);
    if (at == std::string::npos) return {};
    return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

// A new player who plays every stage right, looks at the screen and taps
// what is shown. Once told about the character sheet it spends its
// croogls there after every stage, tapping the three "+" in turn.
class SpendingChild {
public:
    explicit SpendingChild(const std::string& root) : game_(root, {"--test-mode"}) {}

    std::string State() { return game_.Send("state"); }
    int Level() { return int(Number(State(), "playerLvl")); }
    bool Shown(const std::string& object) { return Shows(game_.Send("look " + object), "\"shown\":true"); }
    bool Pressable(const std::string& object) {
        return Shows(game_.Send("look " + object), "\"pressable\":true");
    }

    void Wait(double seconds) { game_.Send("wait " + std::to_string(seconds)); }

    // A tap on a button that has stood on the screen for a frame.
    void Tap(const std::string& object) {
        game_.Send("frames 1");
        const std::string answer = game_.Send("tap " + object);
        if (answer != "ok") ADD_FAILURE() << "tap " << object << ": " << answer << "\n" << State();
    }

    // Plays from the first launch until stage `stage` has started.
    bool PlayUntilStageStarts(int stage) {
        for (int move = 0; move < 2500; ++move) {
            const std::string state = State();
            if (state.empty()) return false;
            const bool inBattle = Shows(state, "\"gameSessionStarted\":true");
            const long stageNumber = Number(state, "stageNumber");
            if (inBattle && stageNumber != lastStageLooked_) LookAtTheSpells(state, stageNumber);
            if (inBattle && stageNumber == stage) return true;
            Move(state);
            Wait(0.5);
        }
        return false;
    }

    // Buys levels with test croogls until the level is `level`.
    void BuyUpTo(int level) {
        if (Number(State(), "croogls") < 1000) {
            Tap("BottomBtn5");
            Tap("TestCrooglsButton");
            Tap("BottomBtn1");
        }
        while (Level() < level && BuyOne()) {}
    }

    // From the character sheet through the menu to the stage map.
    void GoToTheMap() {
        Tap("BottomBtn0");
        Tap("MenuPlayButton");
        game_.Send("frames 1");
    }

    bool adviceShown = false;
    bool adviceFollowed = false;
    int levelsBought = 0;
    // Whether the fire spell's button was shown at each battle's start,
    // with the level then.
    std::vector<std::pair<int, bool>> fireSpellAt;

private:
    void Move(const std::string& state) {
        const std::string window = Field(state, "window");
        if (Pressable("PlayerMonologueButton")) {
            if (Shown("TutorialMonologueText1")) adviceShown = true;
            Tap("PlayerMonologueButton");
        } else if (window == "NameAndSexWindow") {
            Tap("SexHeButton");
            Tap("NameDoneButton");
        } else if (window == "EndWindow") {
            AfterTheStage(Number(state, "stageNumber"));
        } else if (adviceShown && !adviceFollowed && window.empty() && Pressable("LevelButton")) {
            Tap("LevelButton");
            const int before = levelsBought;
            Spend();
            adviceFollowed = levelsBought > before;
            Tap("CharacterWindowClose");
        } else if (Shows(state, "\"canHit\":true")) {
            game_.Send("answer right mouse");
        }
    }

    void AfterTheStage(long stage) {
        if (!adviceFollowed && Pressable("NextButton")) {
            Tap("NextButton");
            return;
        }
        Tap("MenuButton");
        Tap("BottomBtn1");
        Spend();
        if (stage == kLastStagePlayed && Level() < kFireSpellLevel) BuyUpTo(kFireSpellLevel);
        Tap("CharacterWindowClose");
        Tap("MenuPlayButton");
        const std::string next = "LvlBtn" + std::to_string(stage + 1);
        game_.Send("frames 1");
        if (!Pressable(next)) WatchForTheBlock();
        Tap(next);
    }

    // The next stage waits for a campaign block: the first one not yet
    // had, watched for with adverts, each after the adverts' pause.
    void WatchForTheBlock() {
        Tap("MapRewardsButton");
        for (int b = 0; b < 5; ++b) {
            const std::string block = "CampainBlock" + std::to_string(b);
            if (!Shown(block)) continue;
            for (int ads = 0; ads < 5 && Shown(block); ++ads) {
                game_.Send("clock +46");
                Tap(block + "_Ad");
                Wait(1);
            }
            break;
        }
        Tap("MapPathButton");
    }

    void Spend() {
        for (int taps = 0; taps < 20; ++taps) {
            const std::string state = State();
            if (Number(state, "croogls") < Number(state, "lvlPrice") || !BuyOne()) return;
        }
        ADD_FAILURE() << "the croogls never ran out: " << State();
    }

    // One tap on the next stat's "+", checked against the price table.
    bool BuyOne() {
        static const char* const kStats[] = {"vitality", "intelligence", "luck"};
        const std::string before = State();
        const long level = Number(before, "playerLvl");
        const int stat = levelsBought % 3;
        Tap("CharPlus" + std::to_string(stat));
        game_.Send("frames 1");
        const std::string after = State();
        ++levelsBought;
        bool right = level >= 1 && level < long(std::size(kLevelPrices)) && Number(after, "playerLvl") == level + 1;
        right = right && Number(before, "lvlPrice") == kLevelPrices[level - 1];
        right = right && Number(after, "lvlPrice") == kLevelPrices[level];
        right = right && Number(after, "croogls") == Number(before, "croogls") - kLevelPrices[level - 1];
        right = right && Number(after, kStats[stat]) == Number(before, kStats[stat]) + 1;
        EXPECT_TRUE(right) << "a level bought at level " << level << "\nbefore: " << before << "\nafter: " << after;
        return right;
    }

    void LookAtTheSpells(const std::string& state, long stage) {
        lastStageLooked_ = stage;
        fireSpellAt.emplace_back(int(Number(state, "playerLvl")), Shown("SpellButton2"));
    }

    DriverSession game_;
    long lastStageLooked_ = -1;
};

// Stages 0 to 9 from the first launch, with the whole story. The advice
// to look into the sheet comes with croogls to spend, and every level
// costs what the table says; the fire spell waits for level 10 and the
// FastRun for level 15.
TEST(SpendingBot, PlaysTenStagesAndSpendsItsCrooglsOnLevels) {
    TempDir dir;
    SpendingChild child(dir.Path());
    ASSERT_TRUE(child.PlayUntilStageStarts(kLastStagePlayed + 1)) << child.State();
    EXPECT_TRUE(child.adviceShown);
    EXPECT_TRUE(child.adviceFollowed) << "no level bought on the advice";
    EXPECT_GE(child.levelsBought, 6);

    bool lockedSeen = false, openSeen = false;
    for (const auto& [level, shown] : child.fireSpellAt) {
        EXPECT_EQ(shown, level >= kFireSpellLevel) << "the fire spell at level " << level;
        (level >= kFireSpellLevel ? openSeen : lockedSeen) = true;
    }
    EXPECT_TRUE(lockedSeen && openSeen) << child.State();

    child.Tap("LevelButton");
    child.BuyUpTo(kFastRunLevel - 1);
    child.GoToTheMap();
    EXPECT_FALSE(child.Pressable("FastRunButton")) << child.State();
    EXPECT_TRUE(child.Shown("FastRunNote"));
    child.Tap("BottomBtn1");
    child.BuyUpTo(kFastRunLevel);
    child.GoToTheMap();
    EXPECT_TRUE(child.Pressable("FastRunButton")) << child.State();
    EXPECT_FALSE(child.Shown("FastRunNote"));
    child.Tap("FastRunButton");
    child.Wait(1);
    const std::string fastRun = child.State();
    EXPECT_TRUE(Shows(fastRun, "\"gameType\":1") && Shows(fastRun, "\"gameSessionStarted\":true")) << fastRun;
}

}  // namespace
