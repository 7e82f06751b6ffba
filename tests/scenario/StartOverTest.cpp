/*
 * Drives the real game through text scripts and checks what starting over erases, what it spares,
 * and what the testers' shortcuts change. Each script is joined from shared string pieces and
 * handed to RunDriver with a temporary data folder; the printed lines are then sorted by kind into
 * states, looks and preference lines. Checks pick these answers by position, so adding or moving a
 * `state`, `prefs` or `look` in a script shifts the indices used below it. The folder carries the
 * saved progress, so a second RunDriver on the same folder acts as a later launch of the same
 * game.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "platform/SqliteAnswerHistory.h"
#include "support/TempDir.h"

// Starting over from the options, and the testers' shortcuts beside it.
namespace {

// In a battle, the options opened through the character sheet's bar;
// first over the first battle, then back from the bonuses.
const std::string kToTheOptions = "key Escape\npress UIManager.ShowOrCloseOptions\nframes 1\n";
// Must stay below kToTheOptions: strings at namespace scope in one file are built in order of
// definition, and this one copies the other's text.
const std::string kOptions = "wait 3\n" + kToTheOptions;
// Expands to Escape, one frame, Escape again and then the options press. The frame between lets
// the game act on the first Escape before the second arrives.
const std::string kBackToTheOptions = "key Escape\nframes 1\n" + kToTheOptions;

// The player record of a `state` answer.
std::string Record(const std::string& state) {
    // Cuts from the key up to the first closing brace, which is left out: {"data":{"a":1},"b":2}
    // gives "data":{"a":1. This relies on the record being flat, as a nested object would end the
    // cut early.
    const std::size_t from = state.find("\"data\":{");
    if (from == std::string::npos) return "";
    return state.substr(from, state.find('}', from) - from);
}

// Picks the answer to the `prefs` command number `index`, counting from 0 in the order printed; an
// answer is known by its FirstGameStart key. With too few answers the result is an empty string
// and not a failure, so a caller that only checks for missing keys also needs one check that a key
// is present.
std::string PrefsLine(const DriverRun& run, std::size_t index) {
    std::vector<std::string> found;
    for (const std::string& line : run.lines)
        if (Shows(line, "\"FirstGameStart\"")) found.push_back(line);
    return index < found.size() ? found[index] : "";
}

// Asked and then kept, by the button or by Escape: the record and the
// store are as they were, and the options are still open.
TEST(StartOver, KeepingEverythingChangesNothing) {
    // Both ways of declining go through the same script, each in a fresh folder so that the second
    // starts from the same state as the first.
    for (const char* keep : {"tap ResetConfirmKeep", "key Escape"}) {
        SCOPED_TRACE(keep);
        TempDir dir;
        // A name is stored first so that the preferences hold something a reset would remove. The
        // `state`, `prefs` pair is taken before the question opens and again after it closes,
        // giving index 0 and index 1 of each.
        const DriverRun run = RunDriver(dir.Path(), kStorySeen + "setpref PlayerName string Вася\n" + kOptions +
                                                        "state\nprefs\n"
                                                        "tap OptionsResetButton\nframes 1\nlook ResetConfirm\n" +
                                                        keep + "\nframes 1\nlook ResetConfirm\nstate\nprefs\n");
        ASSERT_EQ(run.exitCode, 0) << run.lines.back();
        const std::vector<std::string> states = States(run);
        ASSERT_EQ(states.size(), 2u);
        // Without this, two answers lacking a record would both give an empty string and pass the
        // comparison below.
        EXPECT_FALSE(Record(states[0]).empty());
        EXPECT_EQ(Record(states[1]), Record(states[0]));
        EXPECT_TRUE(Shows(states[1], "\"window\":\"OptionsWindow\"")) << states[1];
        EXPECT_TRUE(Shows(PrefsLine(run, 0), "\"PlayerName\":\"Вася\"")) << PrefsLine(run, 0);
        EXPECT_EQ(PrefsLine(run, 1), PrefsLine(run, 0));
        const std::vector<std::string> looks = Looks(run, "ResetConfirm");
        ASSERT_EQ(looks.size(), 2u);
        EXPECT_TRUE(Shows(looks[0], "\"shown\":true")) << looks[0];
        EXPECT_TRUE(Shows(looks[1], "\"shown\":false")) << looks[1];
    }
}

// A player with a name, a level, croogls, crystals, an owned bonus, the
// sounds off and the first stages behind: confirmed with a double tap,
// the game starts again at once with a new player in the first battle's
// story, the bonus kept; the next launch finds the same new player.
TEST(StartOver, ConfirmedGivesANewPlayerInTheFirstBattle) {
    TempDir dir;
    // The order matters: the sound switch is tapped while the options are still open, the croogls
    // and crystals are added before the level and the bonus are bought, and the last piece leads
    // back to the options, where the reset button is.
    const std::string seasoned = kStorySeen +
                                 "setpref PlayerName string Вася\n"
                                 "setpref firstTwoLvlsWasPased int 1\n"
                                 "setpref ReviewPassed int 1\n" +
                                 kOptions +
                                 "press ResetStats.AddCroogls\n"
                                 "press ResetStats.AddCrystals\n"
                                 "tap OptionSwitch1\n"
                                 "press UIManager.ShowOrCloseCharacterWindow\n"
                                 "frames 1\n"
                                 "press PlayerLevels.IntPlus\n"
                                 "press UIManager.ShowOrCloseShop\n"
                                 "frames 1\n"
                                 "tap ShopBonusesButton\n"
                                 "frames 1\n"
                                 "tap BonusBuy0\n"
                                 "frames 1\n" +
                                 kBackToTheOptions;
    // The two Confirm presses have no frame between them, which is what makes them a double tap.
    // Three states come out: the seasoned player, the new one after the reset, and the one after
    // the restart. The only `prefs` comes after the reset, so it is index 0.
    const DriverRun run = RunDriver(dir.Path(), seasoned +
                                                    "state\n"
                                                    "tap OptionsResetButton\n"
                                                    "frames 1\n"
                                                    "press ResetConfirm.Confirm\n"
                                                    "press ResetConfirm.Confirm\n"
                                                    "frames 3\n"
                                                    "state\nprefs\n"
                                                    "wait 2\n"
                                                    "look PlayerMonologueButton\n"
                                                    "restart\n"
                                                    "frames 2\n"
                                                    "state\n",
                                    "--test-mode");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> states = States(run);
    ASSERT_EQ(states.size(), 3u);
    // Proves the seasoning took effect. If the level had stayed 1 or the sounds on, the checks
    // after the reset would pass even with nothing reset.
    const std::string& before = states[0];
    EXPECT_EQ(Number(before, "playerLvl"), 2) << before;
    EXPECT_GT(Number(before, "croogls"), 0) << before;
    EXPECT_EQ(Number(before, "bonus_hp"), 1) << before;
    EXPECT_TRUE(Shows(before, "\"audioPaused\":true")) << before;

    // The running game and the relaunched one must meet the same numbers, which shows that the new
    // record was saved and not just held in memory. The bonus is the one figure here that stays as
    // it was before.
    for (const std::string& after : {states[1], states[2]}) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Number(after, "playerLvl"), 1);
        EXPECT_EQ(Number(after, "lvlPrice"), 10);
        EXPECT_EQ(Number(after, "hearts"), 3);
        EXPECT_EQ(Number(after, "croogls"), 0);
        EXPECT_EQ(Number(after, "mana"), 0);
        EXPECT_EQ(Number(after, "intelligence"), 1);
        EXPECT_EQ(Number(after, "allSounds"), 1);
        EXPECT_EQ(Number(after, "startReset"), 1);
        EXPECT_EQ(Number(after, "bonus_hp"), 1);
        EXPECT_TRUE(Shows(after, "\"audioPaused\":false"));
    }
    // From here the two states differ: right after the reset a battle is running with no window
    // over it, while the restart ends on the menu.
    const std::string& fresh = states[1];
    EXPECT_TRUE(Shows(fresh, "\"gameSessionStarted\":true")) << fresh;
    EXPECT_EQ(Number(fresh, "stageNumber"), 0) << fresh;
    EXPECT_TRUE(Shows(fresh, "\"window\":\"\"")) << fresh;
    EXPECT_TRUE(Shows(Looks(run, "PlayerMonologueButton").at(0), "\"shown\":true"));
    EXPECT_TRUE(Shows(states[2], "\"window\":\"MenuWindow\"")) << states[2];

    const std::string prefs = PrefsLine(run, 0);
    // The closing quote makes each name match as a whole key, so PlayerMonologue_2 would not be
    // found inside a longer name such as PlayerMonologue_20.
    for (const char* gone : {"PlayerName", "firstTwoLvlsWasPased", "AllMonologuesDone", "PlayerMonologue_2"})
        EXPECT_FALSE(Shows(prefs, std::string("\"") + gone + "\"")) << gone << ": " << prefs;
    for (const char* kept : {"\"FirstGameStart\":1", "\"ReviewPassed\":1"}) EXPECT_TRUE(Shows(prefs, kept)) << prefs;
}

// The answers kept for the parents are the child's progress too.
TEST(StartOver, ConfirmedClearsTheAnswersKeptForTheParents) {
    TempDir dir;
    // Reads the file anew at each call, so it sees what the last driver run left on disk. A failed
    // read counts as 0 but also fails the test, so it cannot pass for a cleared history.
    const auto answers = [&] {
        std::string error;
        const auto rows = krugl::ReadAnswerFile(dir.Path() + "/data/answers.sqlite", &error);
        EXPECT_TRUE(rows.has_value()) << error;
        return rows ? rows->size() : 0;
    };
    const DriverRun played = RunDriver(dir.Path(), kStorySeen + "wait 5\nanswer right\nwait 1.5\nanswer wrong\nframes 2\n");
    ASSERT_EQ(played.exitCode, 0) << played.lines.back();
    // The zero expected at the end means something only if there were answers to clear.
    ASSERT_GE(answers(), 1u);
    // Same folder, so this launch finds the answers of the first. One Confirm is enough here; the
    // double tap above is a case of its own.
    const DriverRun reset = RunDriver(dir.Path(), kOptions +
                                                      "tap OptionsResetButton\n"
                                                      "frames 1\n"
                                                      "press ResetConfirm.Confirm\n"
                                                      "frames 3\n");
    ASSERT_EQ(reset.exitCode, 0) << reset.lines.back();
    EXPECT_EQ(answers(), 0u);
}

// The testers' shortcuts: hidden in a player's game; in test mode each
// one gives what it says.
TEST(StartOver, TheTestButtonsShowInTestModeOnly) {
    {
        TempDir dir;
        // Run without the test-mode switch. The reset button is looked at first, and its being
        // pressable shows that the options are really open, so the five shortcuts are hidden by
        // the mode and not by a closed window.
        const DriverRun run = RunDriver(dir.Path(), kStorySeen + kOptions + "look OptionsResetButton\n" +
                                                        "look TestCrooglsButton\nlook TestCrystalsButton\n"
                                                        "look TestBonusesButton\nlook TestStagesButton\n"
                                                        "look TestReviewButton\n");
        ASSERT_EQ(run.exitCode, 0) << run.lines.back();
        const std::vector<std::string> looks = Looks(run);
        ASSERT_EQ(looks.size(), 6u);
        EXPECT_TRUE(Shows(looks[0], "\"pressable\":true")) << looks[0];
        for (std::size_t i = 1; i < looks.size(); ++i) EXPECT_TRUE(Shows(looks[i], "\"shown\":false")) << looks[i];
    }
    // Gives the bonus shortcut something to take away: a bonus is bought, then the script returns
    // to the options for the tap.
    const std::string kBonusBought =
        "press ResetStats.AddCrystals\npress UIManager.ShowOrCloseShop\nframes 1\ntap ShopBonusesButton\nframes 1\n"
        "tap BonusBuy0\nframes 1\n" +
        kBackToTheOptions;
    // For the stage case `was` is -1, the number expected while neither answer holds the key yet.
    const struct {
        const char* button;
        std::string before;  // script that makes the change visible
        const char* field;   // of the record, or the store's key of the first stage
        long was;
        long is;
    } cases[] = {
        {"TestCrooglsButton", "", "croogls", 0, 5000},
        {"TestCrystalsButton", "", "mana", 0, 500},
        {"TestBonusesButton", kBonusBought, "bonus_hp", 1, 0},
        {"TestStagesButton", "", "d_0_stage_001", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TempDir dir;
        // Index 0 of the states and preferences is from before the tap, index 1 from after it.
        const DriverRun run = RunDriver(dir.Path(),
                                        kStorySeen + kOptions + c.before + "state\nprefs\ntap " + c.button +
                                            "\nframes 1\nstate\nprefs\n",
                                        "--test-mode");
        ASSERT_EQ(run.exitCode, 0) << run.lines.back();
        const std::vector<std::string> states = States(run);
        ASSERT_EQ(states.size(), 2u);
        // A field lives either in the record or in the store, and the larger number is that of the
        // answer which has it. For croogls after the tap the record's 5000 wins over the store's
        // -1.
        const long was = std::max(Number(states[0], c.field), Number(PrefsLine(run, 0), c.field));
        const long is = std::max(Number(states[1], c.field), Number(PrefsLine(run, 1), c.field));
        EXPECT_EQ(was, c.was) << states[0];
        EXPECT_EQ(is, c.is) << states[1];
    }
}

}  // namespace
