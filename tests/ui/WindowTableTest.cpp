/*
 * Works through the windows of the UI as a player would: opening and closing them over a battle
 * and from the menu, and using the shop, name and continue windows. The central rule is that
 * opening a window in a battle pauses it, and closing the window lifts that pause alone, leaving
 * one set by a monologue or a death. UIManager keeps an active flag for each window, and the tests
 * read those flags along with what is visible in the scene. Progress such as markers, name and sex
 * goes through the prefs, so some tests begin the battle again to see it read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/FightKit.h"
#include "platform/headless/HeadlessAudio.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"

using namespace krugl;

namespace {

struct WindowTable : ::testing::Test {
    FightKit kit;
    // The story has been told: no monologue pauses these fights.
    void SetUp() override {
        // Written before Begin, so the fight already starts with these events behind it.
        for (const IntKey& seen : {keys::AllMonologuesDone, keys::PlayerLateMonologue(0), keys::PlayerLateMonologue(1),
                                   keys::PlayerMonologue(2), keys::CrooglsAndLgoorkSpeach})
            Write(kit.prefs, seen, 1);
        kit.Begin();
    }
    UIManager& ui() { return kit.Get<UIManager>(); }
    GameSettings& settings() { return kit.Get<GameSettings>(); }
    // True only if the object and its parents are all active, so a panel that is on inside a
    // closed window counts as hidden.
    bool Shown(const std::string& name) { return kit.scene->FindObject(name)->ActiveInHierarchy(); }
    std::string LastAudioCall(const std::string& sound) {
        // Overwritten by each later event of the same sound, so the last one remains. It stays
        // empty if the sound had no event.
        std::string op;
        for (const AudioEvent& e : kit.audio.Events())
            if (e.name == sound) op = e.op;
        return op;
    }
    int OpenCount() {
        int open = 0;
        for (bool active : ui().windowActive) open += active;
        return open;
    }
};

// The shop opened in a fight stops the hit timer, the monster and the
// footsteps; closing it goes back to the fight, not to the menu.
TEST_F(WindowTable, AWindowOpenedInABattlePausesItAndClosingItResumes) {
    GameManager& game = kit.Get<GameManager>();
    Player& player = kit.Get<Player>();
    // Set by hand, so that there are footsteps for the window to stop and for closing it to start
    // again.
    player.footStepsPlaying = true;
    const float timeLeft = game.timeLeft;
    const float monsterHp = kit.Get<Monster>().mobCurrentHP;
    const float playerHp = player.playerCurrentHP;
    ui().ShowOrCloseShop();
    EXPECT_TRUE(ui().windowActive[UIManager::kShop]);
    EXPECT_TRUE(settings().gameSessionPaused);
    EXPECT_FALSE(Shown("MenuBackground")) << "the paused battle stays in sight";
    EXPECT_EQ(LastAudioCall("Шаги трава"), "stop");
    // Five seconds would take several ticks off the hit timer if it were running.
    kit.Run(5);
    EXPECT_EQ(game.timeLeft, timeLeft);
    EXPECT_EQ(kit.Get<Monster>().mobCurrentHP, monsterHp);
    EXPECT_EQ(player.playerCurrentHP, playerHp);
    ASSERT_TRUE(kit.scene->PressKey("Escape"));  // the shop's close button
    EXPECT_FALSE(settings().gameSessionPaused);
    EXPECT_EQ(OpenCount(), 0) << "the battle comes back, not the menu";
    EXPECT_EQ(LastAudioCall("Шаги трава"), "play");
    kit.Run(1.05f);
    // Just over one second after closing, the timer is down by exactly 1, so the five paused
    // seconds are not made up for.
    EXPECT_EQ(game.timeLeft, timeLeft - 1);
}

TEST_F(WindowTable, OneWindowAtATimeEachWithItsBottomBarHighlight) {
    // World selection and the campaign window both light button 0, the other windows one button
    // each.
    const struct {
        const char* opener;
        int window, bottomBtn;
    } table[] = {
        {"UIManager.ShowOrCloseCharacterWindow", UIManager::kCharacter, 1},
        {"UIManager.ShowOrCloseInventory", UIManager::kInventory, 2},
        {"UIManager.ShowOrCloseShop", UIManager::kShop, 3},
        {"UIManager.ShowOrCloseScrollWindow", UIManager::kScrolls, 4},
        {"UIManager.ShowOrCloseOptions", UIManager::kOptions, 5},
        {"UIManager.ShowOrCloseWorldSelection", UIManager::kWorldSelection, 0},
        {"UIManager.ShowOrCloseCampain", UIManager::kCampainZelenera, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.opener);
        // Each row starts from the menu, which also closes the window left open by the row before.
        ui().ShowOrCloseMenuWindow();
        ASSERT_TRUE(kit.scene->PressAction(row.opener));
        EXPECT_TRUE(ui().windowActive[row.window]);
        // Opening a window has to close the menu too, or two flags would be set.
        EXPECT_EQ(OpenCount(), 1);
        EXPECT_TRUE(ui().Windows[row.window]->active);
        EXPECT_FALSE(ui().Windows[UIManager::kMenu]->active);
        // A lit button is told by its green value, which is 1 on the buttons that are not
        // highlighted.
        for (int b = 0; b < UIManager::kBottomBtns; ++b)
            EXPECT_EQ(ui().bottomBtns[b]->button->color.g == 1, b != row.bottomBtn) << "button " << b;
    }
}

// With no battle running, closing a window shows the menu again.
TEST_F(WindowTable, TheMenuEndsTheSessionAndComesBackWhenAWindowCloses) {
    ui().ShowOrCloseMenuWindow();
    EXPECT_FALSE(settings().gameSessionStarted);
    EXPECT_FALSE(settings().gameSessionPaused);
    ui().ShowOrCloseMenuWindow();  // already open: nothing changes
    // The second call does not toggle the menu away, unlike the other windows, where the same call
    // opens and closes.
    EXPECT_EQ(OpenCount(), 1);
    ui().ShowOrCloseCharacterWindow();
    EXPECT_TRUE(ui().windowActive[UIManager::kCharacter]);
    EXPECT_TRUE(Shown("MenuBackground")) << "no frozen battle behind the menu's windows";
    ui().ShowOrCloseCharacterWindow();
    EXPECT_TRUE(ui().windowActive[UIManager::kMenu]);
    EXPECT_TRUE(Shown("MenuWindow"));
    EXPECT_TRUE(Shown("BottomBar"));
}

// A window closed over a monologue or a death leaves their pause on.
TEST_F(WindowTable, ClosingAWindowLiftsOnlyItsOwnPause) {
    GameManager& game = kit.Get<GameManager>();
    // The same steps for three reasons: pause, open and close the shop, and expect the timer to
    // stand still for two seconds.
    for (auto reason : {GameSettings::kPauseMonologue, GameSettings::kPauseDeath, GameSettings::kPauseReview}) {
        settings().Pause(reason);
        ui().ShowOrCloseShop();
        ui().ShowOrCloseShop();
        const float timeLeft = game.timeLeft;
        kit.Run(2);
        EXPECT_EQ(game.timeLeft, timeLeft) << reason;
        // The shop's pause is already gone, so lifting this one reason must set the session going.
        settings().Resume(reason);
        EXPECT_FALSE(settings().gameSessionPaused);
    }
}

// The stage ended while the window was open: closing it brings the end.
TEST_F(WindowTable, AnEndDueWhileAWindowIsOpenComesWhenItCloses) {
    ui().ShowOrCloseScrollWindow();
    // Marks the end as due. The direct call below is turned down because the window has the
    // session paused, and closing the window then brings the end by itself.
    ui().endWinComing = true;
    ui().ShowOrCloseSessionEndWindow();
    EXPECT_FALSE(ui().endWindow) << "refused while paused";
    ui().ShowOrCloseScrollWindow();
    EXPECT_TRUE(ui().endWindow);
    // A window over the end window closes back onto it.
    ui().ShowOrCloseCharacterWindow();
    ui().ShowOrCloseCharacterWindow();
    EXPECT_TRUE(Shown("EndWindow"));
    // Closing a window normally leads to the menu when no battle is running. With the end window
    // up it must not.
    EXPECT_FALSE(ui().windowActive[UIManager::kMenu]);
}

TEST_F(WindowTable, TheShopSellsPotionsFromLevelTen) {
    // The two levels on either side of the limit: 9 still sees the placeholder, 10 the potions.
    for (int level : {9, 10}) {
        kit.Get<GameManager>().data.playerLvl = level;
        ui().ShowOrCloseShop();
        EXPECT_EQ(Shown("ShopPotionsPlaceholder"), level < 10);
        EXPECT_EQ(Shown("ShopPotionsPanel"), level >= 10);
        // Closes the shop, so that the next level gets a fresh opening.
        ui().ShowOrCloseShop();
    }
}

// A marker waiting for its window goes when it opens; the stat marker
// shows on the first opening of the character sheet only.
TEST_F(WindowTable, MarkersGoWhenTheirWindowOpens) {
    // 1 means that a marker is waiting, and opening the window moves the key to 2. The scrolls key
    // is left alone, so its marker stays hidden.
    Write(kit.prefs, keys::ShopWin, 1);
    Write(kit.prefs, keys::CharWin, 1);
    // Begun a second time, so that the battle starts with the two keys just written.
    kit.Begin();
    ui().ShowOrCloseMenuWindow();
    EXPECT_TRUE(Shown("ShopMarker"));
    EXPECT_TRUE(Shown("CharacterMarker"));
    EXPECT_FALSE(Shown("ScrollsMarker"));
    ui().ShowOrCloseShop();
    EXPECT_EQ(Read(kit.prefs, keys::ShopWin), 2);
    ui().ShowOrCloseCharacterWindow();
    EXPECT_FALSE(Shown("ShopMarker"));
    EXPECT_FALSE(Shown("CharacterMarker"));
    EXPECT_TRUE(Shown("StatsMarker"));
    EXPECT_EQ(Read(kit.prefs, keys::ShowPlusStatsScreamer), 1);
    // Hidden by hand: if it were visible after the next opening, that opening would have shown it.
    kit.scene->FindObject("StatsMarker")->active = false;
    // The first call closes the sheet and the second opens it again, now with the key for the stat
    // marker already at 1.
    ui().ShowOrCloseCharacterWindow();
    ui().ShowOrCloseCharacterWindow();
    EXPECT_FALSE(Shown("StatsMarker"));
}

TEST_F(WindowTable, TheMenuShowsThePenaltyHeartsAndCroogls) {
    Data& data = kit.Get<GameManager>().data;
    // A factor of 0.7 is shown as what it takes away: 1 - 0.7 = 0.3, so "-30%".
    data.debaf = 0.7f;
    // One heart left fills the first icon and leaves the other two empty.
    data.hearts = 1;
    data.croogls = 21;
    ui().ShowOrCloseMenuWindow();
    EXPECT_EQ(kit.scene->FindObject("DebafText")->text->text, "-30%");
    EXPECT_TRUE(Shown("DebafTextRow"));
    EXPECT_EQ(kit.scene->FindObject("MenuCrooglText")->text->text, "21 кругл");
    EXPECT_EQ(kit.scene->FindObject("MenuHeart0")->sprite->image, "icon_heart.svg");
    EXPECT_EQ(kit.scene->FindObject("MenuHeart1")->sprite->image, "icon_heart_empty.svg");
    EXPECT_EQ(kit.scene->FindObject("MenuHeart2")->sprite->image, "icon_heart_empty.svg");
    EXPECT_EQ(kit.scene->FindObject("MenuPortrait")->sprite->image, "portrait_she_tired.svg");
}

// The refill writes the croogl count with the word that fits it.
TEST_F(WindowTable, TheHeartsRefillNamesTheCrooglsByTheirNumber) {
    Data& data = kit.Get<GameManager>().data;
    data.hearts = 0;
    ui().HeartsUpdateMenuWindow();
    EXPECT_EQ(kit.scene->FindObject("MenuHeart0")->sprite->image, "icon_heart_empty.svg");
    for (const auto& [croogls, text] : {std::pair{1, "1 кругл"}, {3, "3 кругла"}, {11, "11 круглов"}}) {
        data.croogls = croogls;
        // The hearts are full after the first round, yet the text has to follow the new number in
        // the later rounds too.
        kit.Get<GameManager>().HeartsActivating();
        EXPECT_EQ(kit.scene->FindObject("MenuCrooglText")->text->text, text);
    }
    EXPECT_EQ(kit.scene->FindObject("MenuHeart0")->sprite->image, "icon_heart.svg");
}

TEST_F(WindowTable, TheNameIsTwoToThirteenTypedCharactersOnOneLine) {
    // Length is counted in characters, not bytes: "Я" takes two bytes in UTF-8 and is still too
    // short. Line breaks, tabs, the Unicode line separator and bytes that are not valid UTF-8 are
    // refused whatever the length.
    const struct {
        const char* name;
        bool allowed;
    } table[] = {
        {"Я", false},
        {"Ян", true},
        {"Александрина!", true},   // 13 letters, 26 bytes
        {"Александринаа!", false},  // 14
        {"Ма\nша", false},
        {"Ма\tша", false},
        {"Маша\xE2\x80\xA8", false},  // a line separator
        {"\xFF\xFEиван", false},
    };
    for (const auto& row : table) EXPECT_EQ(UIManager::NameAllowed(row.name), row.allowed) << row.name;
}

TEST_F(WindowTable, ARejectedNameWarnsAndKeepsTheOldOne) {
    ui().ShowOrCloseChangeNameAndSex();
    InputField& field = *kit.scene->FindObject("NameInput")->input;
    EXPECT_TRUE(field.focused);
    // One character, below the minimum of two, so the warning appears and the saved name stays as
    // it was.
    field.text = "Ю";
    ASSERT_TRUE(kit.scene->PressAction("UIManager.SetName"));
    EXPECT_TRUE(Shown("WrongNameText"));
    EXPECT_EQ(Read(kit.prefs, keys::PlayerName), "Игрок");
    field.text = "Юля";
    // Ending the edit sets the name just as the button does, and a good name also takes the
    // warning away.
    kit.scene->EndEdit();  // Enter in the field
    EXPECT_FALSE(Shown("WrongNameText"));
    EXPECT_EQ(Read(kit.prefs, keys::PlayerName), "Юля");
    EXPECT_EQ(kit.scene->FindObject("NameLineText")->text->text, "   Юля");
    EXPECT_EQ(kit.Get<GameManager>().playerName, "Юля");
    // The field is emptied once the name is accepted, so reading it a second time would give a
    // name that is too short.
    EXPECT_TRUE(field.text.empty());
    EXPECT_EQ(Read(kit.prefs, keys::FirstNameChangeOpen), 1);
    // A tap on the button while the name is typed sets it once, with no
    // warning from the emptied field.
    SceneObject& ok = *kit.scene->FindObject("NameOkButton");
    // A press on the field gives it the focus, without which the typed text would have nowhere to
    // go.
    kit.scene->PointerDown(kit.scene->FindObject("NameInput")->WorldPosition());
    ASSERT_TRUE(field.focused);
    kit.scene->TypeText("Оля");
    kit.scene->PointerDown(ok.WorldPosition());
    EXPECT_EQ(Read(kit.prefs, keys::PlayerName), "Оля");
    EXPECT_FALSE(Shown("WrongNameText"));
}

// The window the stage-0 monologue opened sends the player on when it
// closes; on a later visit it does not.
TEST_F(WindowTable, ClosingTheNameWindowOfTheFirstStageWalksOn) {
    Player& player = kit.Get<Player>();
    // 1 stands for a monologue that was shown and whose name window has not been closed yet.
    // Closing the window moves it to 2.
    Write(kit.prefs, keys::PlayerMonologue(2), 1);
    ui().ShowOrCloseChangeNameAndSex();
    ASSERT_TRUE(kit.scene->PressAction("UIManager.SetSexHe"));
    EXPECT_EQ(kit.Get<GameManager>().data.sex, 1);
    // Cleared, so that a walk seen after the close was started by the close.
    player.move = false;
    ui().ShowOrCloseChangeNameAndSex();
    EXPECT_TRUE(player.move);
    EXPECT_EQ(Read(kit.prefs, keys::PlayerMonologue(2)), 2);
    EXPECT_EQ(Read(kit.prefs, keys::FirstNameChangeClose), 1);
    // The key is at 2 by now, so opening and closing the window again leaves the player standing.
    player.move = false;
    ui().ShowOrCloseChangeNameAndSex();
    ui().ShowOrCloseChangeNameAndSex();
    EXPECT_FALSE(player.move);
    kit.Begin();  // the choice was saved
    EXPECT_EQ(kit.Get<GameManager>().data.sex, 1);
    EXPECT_EQ(kit.Get<Player>().figure->sprite->image, "player_he.svg");
}

}  // namespace

namespace {

TEST_F(WindowTable, TheContinueOfferEndsOnlyByContinuingOrDeclining) {
    Player& player = kit.Get<Player>();
    GameManager& game = kit.Get<GameManager>();
    // The first two deaths offer to continue for an advert, the third and later ones for a
    // purchase.
    for (int deaths : {1, 2, 3, 4}) {
        SCOPED_TRACE(deaths);
        player.currentGameDeathsCount = deaths;
        ui().ChanceToContinueAfterDeath();
        EXPECT_EQ(Shown("ContinueAdButton"), deaths < 3);
        EXPECT_EQ(Shown("ContinueBuyButton"), deaths >= 3);
        // Three calls that would otherwise open or close a window. While the offer stands, it has
        // to remain the one open window and keep the session paused.
        ui().ShowOrCloseShop();
        ui().ShowOrCloseMenuWindow();
        ui().ShowMenuOrContinueGameActivities();
        EXPECT_TRUE(ui().windowActive[UIManager::kContinueChance]);
        EXPECT_EQ(OpenCount(), 1);
        EXPECT_TRUE(settings().gameSessionPaused);
        // A low value, so that the 14 expected after continuing can only have been set by
        // GameContinues.
        game.timeLeft = 3;
        ui().GameContinues();
        ui().GameContinues();  // a reward that arrives twice acts once
        EXPECT_FALSE(ui().windowActive[UIManager::kContinueChance]);
        EXPECT_EQ(game.timeLeft, 14);
        EXPECT_FALSE(settings().gameSessionPaused);
    }
    // Four rounds log four different phrases, one for each death count. With two calls a round, a
    // count of 1 also shows that the second call did nothing.
    const std::vector<std::string> log = kit.Log();
    for (const char* phrase : {"Второй шанс!", "Снова в бой!!", "Никогда не сдавайся!", "Только вперёд!"})
        EXPECT_EQ(std::count(log.begin(), log.end(), phrase), 1) << phrase;
}

TEST_F(WindowTable, DecliningTheContinueLosesTheStageWithHeartsBack) {
    // Starts with no hearts, so the 3 expected at the end must come from declining.
    kit.Get<GameManager>().data.hearts = 0;
    kit.Get<Player>().currentGameDeathsCount = 1;
    ui().ChanceToContinueAfterDeath();
    // On this window Escape declines the offer, which ends the stage as a defeat and shows the end
    // window.
    ASSERT_TRUE(kit.scene->PressKey("Escape"));
    EXPECT_TRUE(ui().endWindow);
    EXPECT_EQ(kit.Get<GameManager>().data.hearts, 3);
    EXPECT_EQ(kit.scene->FindObject("EndTitle")->text->text, "Поражение");
}

}  // namespace
