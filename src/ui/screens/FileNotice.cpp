/*
 * Shows the player's pending notices one by one in a window that pauses the battle. Build has to
 * run before Start, which looks the window's objects up by name. Update opens the window when a
 * notice is waiting, and Close hides it, so the next notice appears on a later Update.
 */
#include "ui/screens/FileNotice.h"

#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "platform/PlayerNotices.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Above the advert notices, which stand above every window.
constexpr int kZ = 80;

}  // namespace

void FileNotice::Build(Scene& scene) {
    SceneObject& panel = MakeWindow(scene, kPanel, {460, 360}, kZ);
    MakeText(scene, std::string(kPanel) + "Title", "Важно!", {0, -124}, {400, 56}, 40, style::kInk, kZ + 2, &panel);
    MakeText(scene, kText, "", {0, -10}, {420, 150}, style::kTextSmall, style::kInk, kZ + 2, &panel);
    MakeCaptionButton(scene, kClose, "Понятно", {0, 118}, {240, 68}, style::kCheck, kCloseAction, "Return", panel,
                      kZ + 2);
}

void FileNotice::Awake() {
    scene().actions().Add(kCloseAction, [this] { Close(); });
}

void FileNotice::Start() {
    panel_ = scene().FindObject(kPanel);
    text_ = scene().FindObject(kText);
    gameSettings_ = scene().Find<GameSettings>();
}

bool FileNotice::Open() const { return panel_ != nullptr && panel_->active; }

void FileNotice::Update(float) {
    PlayerNotices* notices = services().notices;
    // An open window keeps its text, and a notice is not taken from the queue while there is no
    // panel to show it.
    if (Open() || notices == nullptr || !notices->Pending() || panel_ == nullptr) return;
    if (text_ != nullptr && text_->text) text_->text->text = notices->Next();
    panel_->active = true;
    if (gameSettings_ != nullptr) gameSettings_->Pause(GameSettings::kPauseNotice);
}

double FileNotice::QuietFor() const {
    const PlayerNotices* notices = services().notices;
    // Zero in exactly the case where Update would open the window; the conditions in both must
    // change together.
    return Open() || notices == nullptr || !notices->Pending() || panel_ == nullptr ? kQuietForever : 0;
}

void FileNotice::Close() {
    // Without this check, closing twice would call Resume with no matching Pause.
    if (!Open()) return;
    panel_->active = false;
    if (gameSettings_ != nullptr) gameSettings_->Resume(GameSettings::kPauseNotice);
}

}  // namespace krugl
