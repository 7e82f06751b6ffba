/*
 * Handles the window in which the player's name and sex are chosen. One method both opens and
 * closes it, ApplyTypedName checks and stores a typed name, and SetSex changes the figure and the
 * portraits. UpdateNameField copies the look computed by NameFieldNow onto the field, while
 * QuietFor compares the same look to tell how long the field can stay untouched.
 */
#include <cmath>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/PlayerNameRule.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "ui/UIManager.h"
#include "ui/WindowNames.h"
#include "ui/screens/MenuWindow.h"
#include "ui/screens/NameWindow.h"
#include "ui/screens/TableWindows.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// These spaces belong to the displayed line alone; the stored name goes without them.
constexpr const char* kNameLinePrefix = "   ";

}  // namespace

bool UIManager::NameAllowed(const std::string& name) { return PlayerNameAllowed(name); }

void UIManager::ShowOrCloseChangeNameAndSex() {
    Prefs& prefs = *services().prefs;
    if (windowActive[kNameAndSex]) {
        // A value of 1 is used up here: the player is set moving and the key becomes 2, so later
        // closings skip this step. Outside a session the 1 is kept.
        if (Read(prefs, keys::PlayerMonologue(2)) == 1 && gameSettings->gameSessionStarted) {
            player->SetMoving();
            Write(prefs, keys::PlayerMonologue(2), 2);
        }
        if (nameInput_ && nameInput_->input) nameInput_->input->focused = false;
        ShowMenuOrContinueGameActivities();
        if (Read(prefs, keys::FirstNameChangeClose) == 0) Write(prefs, keys::FirstNameChangeClose, 1);
        return;
    }
    SetText(scene().FindObject(kNameLineText), kNameLinePrefix + Read(prefs, keys::PlayerName));
    OpenWindowAndStopInGameActivity(kNameAndSex);
    // Opening is refused while the continue chance is up; the hidden field must not take the
    // keyboard focus then.
    if (!windowActive[kNameAndSex]) return;
    ShowSexChoice();
    Show(scene().FindObject(kWrongNameText), false);
    // The keyboard types the name at once.
    if (nameInput_ && nameInput_->input) nameInput_->input->focused = true;
    if (Read(prefs, keys::FirstNameChangeOpen) == 0) Write(prefs, keys::FirstNameChangeOpen, 1);
}

void UIManager::SetName() { ApplyTypedName(); }

// A typed name that is refused keeps the window open with its warning;
// nothing typed, or a name taken, lets it close.
void UIManager::NameDone() {
    const bool typed = nameInput_ && nameInput_->input && !nameInput_->input->text.empty();
    if (typed && !ApplyTypedName()) return;
    ShowOrCloseChangeNameAndSex();
}

// False means that no name was stored, whether it was refused or there is no field. A refused text
// stays in the field to be corrected; an accepted one is cleared, so a following NameDone finds
// nothing typed and simply closes.
bool UIManager::ApplyTypedName() {
    if (nameInput_ == nullptr || !nameInput_->input) return false;
    const std::string name = nameInput_->input->text;
    if (!NameAllowed(name)) {
        Show(scene().FindObject(kWrongNameText), true);
        return false;
    }
    Show(scene().FindObject(kWrongNameText), false);
    Write(*services().prefs, keys::PlayerName, name);
    SetText(scene().FindObject(kNameLineText), kNameLinePrefix + name);
    SetText(scene().FindObject(kCharNameText), name);
    SetText(scene().FindObject(kMenuNameText), name);
    gameManager->playerName = name;
    nameInput_->input->text.clear();
    return true;
}

void UIManager::SetSexHe() { SetSex(1); }
void UIManager::SetSexShe() { SetSex(0); }

// Here 1 is he and 0 is she. The choice is saved before the window's portraits, the figure and the
// player's UI image are refreshed from it.
void UIManager::SetSex(int sex) {
    gameManager->data.sex = sex;
    if (auto* save = scene().Find<SaveManager>()) save->Save();
    ShowSexChoice();
    if (player && player->figure) {
        if (player->figure->animator) player->figure->animator->Play(sex == 1 ? "Player_idle_he" : "Player_idle_she");
        if (player->figure->sprite) player->figure->sprite->image = sex == 1 ? "player_he.svg" : "player_she.svg";
    }
    SetPlayerUIImage();
}

// The chosen one of the two portraits stands out; "he" drives the
// window's animation.
void UIManager::ShowSexChoice() {
    const int sex = gameManager->data.sex;
    SceneObject* window = scene().FindObject(WindowPanelName(kNameAndSexWindow));
    // A sex other than 0 or 1 leaves the animation as it is, and neither portrait is marked as
    // chosen.
    if (window && window->animator && (sex == 0 || sex == 1)) window->animator->SetBool("he", sex == 1);
    Show(scene().FindObject(kSexHeChosen), sex == 1);
    Show(scene().FindObject(kSexSheChosen), sex == 0);
}

namespace {
// The caret shows for this part of every second.
constexpr double kCaretOn = 0.6;
}  // namespace

bool UIManager::NameFieldShown() const {
    return windowActive[kNameAndSex] && nameInput_ != nullptr && nameInput_->input && nameInputText_ != nullptr &&
           nameInputText_->text;
}

// The field shows what is typed with a caret while it is typed into, and
// a hint while it is empty.
UIManager::NameFieldLook UIManager::NameFieldNow() const {
    const InputField& input = *nameInput_->input;
    const bool empty = input.text.empty();
    // The caret follows the fraction of the current second: at 3.2 s the remainder 0.2 is below
    // 0.6 and the bar is added, at 3.7 s it is not. An empty field shows the hint without a caret.
    const bool caretOn = input.focused && std::fmod(scene().time().realTime, 1.0) < kCaretOn;
    return {empty ? "Впиши новое имя" : input.text + (caretOn ? "|" : ""), empty ? 0.45f : 1.0f};
}

void UIManager::UpdateNameField() {
    if (!NameFieldShown()) return;
    NameFieldLook look = NameFieldNow();
    nameInputText_->text->text = std::move(look.text);
    nameInputText_->text->color.a = look.alpha;
}

// The field shows what it should until the caret blinks.
double UIManager::QuietFor() const {
    if (!NameFieldShown()) return kQuietForever;
    const NameFieldLook look = NameFieldNow();
    if (nameInputText_->text->text != look.text || nameInputText_->text->color.a != look.alpha) return 0;
    if (!nameInput_->input->focused || nameInput_->input->text.empty()) return kQuietForever;
    const double phase = std::fmod(scene().time().realTime, 1.0);
    // Seconds to the next blink: at phase 0.25 the caret goes in 0.35, at phase 0.85 it returns in
    // 0.15.
    return phase < kCaretOn ? kCaretOn - phase : 1 - phase;
}

}  // namespace krugl
