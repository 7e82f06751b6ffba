/*
 * Taps the three difficulty buttons in a loaded game and compares four results: the stored choice,
 * the button's label, the session's difficulty and the sound. The choice moves in a circle up to
 * the unlocked maximum. A FastRun also depends on how far Chernozem is, so its label and session
 * may differ from its stored choice, and a tap on Chernozem's button can change the FastRun label.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleKit.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "tasks/DifficultyBtns.h"
#include "tasks/LvlSelect.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Must differ from the damaged values in the tables, such as -3, which really are written to the
// store.
constexpr int kNone = -100;  // nothing stored

// The game as a later launch finds it, with `stored` in the store.
struct DifficultyKit : BattleKit {
    // The values go in between the two loads: written earlier they would be cleared, and without
    // the second load the labels would not have been built from them.
    DifficultyKit(const std::vector<std::pair<IntKey, int>>& stored) {
        LoadGame();  // the first launch clears the store
        for (const auto& [key, value] : stored)
            if (value != kNone) Write(prefs, key, value);
        LoadGame();
    }
    std::string Label(const std::string& button) {
        return scenes->Current()->FindObject(CaptionName(button))->text->text;
    }
    bool Played(const std::string& sound) const {
        for (const AudioEvent& event : audio.Events())
            if (event.name == sound && event.op.starts_with("play")) return true;
        return false;
    }
};

struct Tap {
    int stored;
    const char* label;
};

// The start label and the first tap both work from the choice brought into range. A stored 2 with
// a maximum of 1 shows as 1, the last one unlocked, so the tap goes to 0; a stored -3 counts as 0,
// so the tap goes to 1.
struct CycleCase {
    const char* name;
    int max, stored;
    const char* startLabel;
    std::vector<Tap> taps;
};

// The same for the three buttons; FastRun is bounded by Zelenera's
// maximum (and plays its own choice here, Chernozem being as far on).
const CycleCase kCycles[] = {
    {"NothingUnlocked", 0, kNone, "Легко", {{0, "Легко"}, {0, "Легко"}}},
    {"HardUnlocked", 1, kNone, "Легко", {{1, "Сложно"}, {0, "Легко"}, {1, "Сложно"}}},
    {"AllUnlocked", 2, 0, "Легко", {{1, "Сложно"}, {2, "Невозможно"}, {0, "Легко"}, {1, "Сложно"}}},
    {"AChoiceAboveTheMaximumWrapsToEasy", 1, 2, "Сложно", {{0, "Легко"}, {1, "Сложно"}}},
    {"ADamagedChoiceWrapsToEasy", 2, 9, "Невозможно", {{0, "Легко"}}},
    {"ANegativeChoiceCountsAsEasy", 2, -3, "Легко", {{1, "Сложно"}}},
};

struct Button {
    const char* name;
    void (DifficultyBtns::*tap)();
    IntKey choice, max;
    std::string object;
};

TEST(DifficultyBtns, EachTapMovesToTheNextUnlockedDifficultyAndAfterTheLastToEasy) {
    const Button buttons[] = {
        {"Zelenera", &DifficultyBtns::SetDifficultyZelenera, keys::DifLvlZelenera, keys::MaxDiffLvlZelenera,
         DiffBtnName(0)},
        {"Chernozem", &DifficultyBtns::SetDifficultyChernozem, keys::DifLvlChernozem, keys::MaxDiffLvlChernozem,
         DiffBtnName(1)},
        {"FastRun", &DifficultyBtns::SetDifficultyFastRun, keys::DifLvlFastRun, keys::MaxDiffLvlZelenera,
         kFastRunDiffBtn},
    };
    for (const Button& button : buttons) {
        for (const CycleCase& c : kCycles) {
            SCOPED_TRACE(std::string(button.name) + " " + c.name);
            const bool fastRun = button.choice.name == keys::DifLvlFastRun.name;
            // For the other two buttons the last two entries are kNone and get skipped. That
            // matters for Chernozem, whose own keys they repeat: its maximum and choice from the
            // first two entries stay in place.
            DifficultyKit kit({{button.max, c.max},
                               {button.choice, c.stored},
                               {keys::MaxDiffLvlChernozem, fastRun ? c.max : kNone},
                               {keys::DifLvlChernozem, fastRun ? c.max : kNone}});
            // The session follows the choice of the current world, so Chernozem's button needs
            // world 1 for its tap to show in difLvl.
            Write(kit.prefs, keys::WorldNumber, button.choice.name == keys::DifLvlChernozem.name ? 1 : 0);
            EXPECT_EQ(kit.Label(button.object), c.startLabel);
            for (const Tap& tap : c.taps) {
                // Without this, the sound of an earlier tap would satisfy the Played check.
                kit.audio.ClearEvents();
                (kit.Get<DifficultyBtns>().*button.tap)();
                EXPECT_EQ(Read(kit.prefs, button.choice), tap.stored);
                EXPECT_EQ(kit.Label(button.object), tap.label);
                EXPECT_EQ(kit.Get<GameSettings>().difLvl, tap.stored);
                EXPECT_TRUE(kit.Played("Изменить сложность"));
            }
        }
    }
}

// The session rule of a FastRun may play another difficulty than the
// FastRun choice; the label and the session tell the one it plays.
TEST(DifficultyBtns, TheFastRunButtonTellsWhatAFastRunPlays) {
    // The fastRun value is the choice before the tap. In the second case the tap moves it from 1
    // to 2; Chernozem's choice of 0 is behind that, so the run plays Chernozem's maximum, 1. In
    // the last case it wraps from 2 to 0, and easy is played as it is.
    struct Case {
        const char* name;
        int fastRun, chernozem, maxZelenera, maxChernozem;
        const char* label;  // after a FastRun tap
        int played;
    } const cases[] = {
        {"ItsOwnChoice", 0, 2, 2, 2, "Сложно", 1},
        {"ChernozemBehindPlaysChernozemsMaximum", 1, 0, 2, 1, "Сложно", 1},
        {"ChernozemBehindAndHigherUnlocked", 0, 0, 1, 2, "Невозможно", 2},
        {"EasyIsAlwaysItsOwn", 2, 0, 2, 1, "Легко", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DifficultyKit kit({{keys::DifLvlFastRun, c.fastRun},
                           {keys::DifLvlChernozem, c.chernozem},
                           {keys::MaxDiffLvlZelenera, c.maxZelenera},
                           {keys::MaxDiffLvlChernozem, c.maxChernozem}});
        kit.Get<DifficultyBtns>().SetDifficultyFastRun();
        EXPECT_EQ(kit.Label(kFastRunDiffBtn), c.label);
        GameSettings& settings = kit.Get<GameSettings>();
        EXPECT_EQ(settings.difLvl, c.played);
        // Derives the difficulty a second time, by the session's own route, which must agree with
        // what the tap left.
        settings.gameType = 1;  // as the FastRun's own scene derives it
        settings.SetDiffType();
        EXPECT_EQ(settings.difLvl, c.played);
    }
}

TEST(DifficultyBtns, AChernozemTapRedrawsTheFastRunLabelAndKeepsTheCurrentWorldsDifficulty) {
    DifficultyKit kit({{keys::DifLvlZelenera, 1},
                       {keys::DifLvlFastRun, 1},
                       {keys::MaxDiffLvlZelenera, 1},
                       {keys::MaxDiffLvlChernozem, 2}});
    EXPECT_EQ(kit.Label(kFastRunDiffBtn), "Невозможно");  // the Chernozem choice lags behind
    kit.Get<DifficultyBtns>().SetDifficultyChernozem();
    EXPECT_EQ(kit.Label(DiffBtnName(1)), "Сложно");
    EXPECT_EQ(kit.Label(kFastRunDiffBtn), "Сложно");
    EXPECT_EQ(kit.Get<GameSettings>().difLvl, 1);  // Zelenera's choice: Zelenera is the current world
    // After the first tap both worlds stood at 1, so only this one, which takes Chernozem to 2,
    // can tell whose difficulty the session kept.
    kit.Get<DifficultyBtns>().SetDifficultyChernozem();
    EXPECT_EQ(kit.Label(DiffBtnName(1)), "Невозможно");
    EXPECT_EQ(kit.Get<GameSettings>().difLvl, 1);
}

// The map draws the difficulty that the stage it starts will play.
TEST(DifficultyBtns, TheMapReadsAChoiceWithinItsMaximum) {
    DifficultyKit kit({{keys::DifLvlZelenera, 2}, {keys::MaxDiffLvlZelenera, 1}});
    kit.Get<LvlSelect>().ReloadCurrenDifCampainLvlProgress();
    EXPECT_EQ(kit.Get<GameSettings>().difLvl, 1);
}

}  // namespace
}  // namespace krugl
