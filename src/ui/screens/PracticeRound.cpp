/*
 * Plays a round of practice tasks when the advert service wants one and tells it whether the round
 * was finished. Update notices the wish and calls Begin; NextTask draws a task, the pad's actions
 * build up typed_ and minus_, and CheckAnswer either clears the answer for another try or moves
 * on. After the last task a short cheer precedes End, which hides the window and reports the
 * result. solved_ reaching kTasks marks the cheer, when the window is still open but takes no more
 * answers.
 */
#include "ui/screens/PracticeRound.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "services/PracticeAds.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the windows and the advert notices, under the file notice.
constexpr int kZ = 74;
constexpr Vec2 kSize{500, 760};
constexpr int kSignKey = 10;
constexpr float kCheerSeconds = 1.2f;

constexpr const char* kTitle = "Тренировка";
// The number of tasks is spelled out here, while the progress text takes kTasks, so the two must
// change together.
constexpr const char* kInvite = "Реши пять примеров —\nи награда твоя!";
constexpr const char* kRight = "Верно! Так держать!";
constexpr const char* kWrong = "Почти! Попробуй ещё раз";
constexpr const char* kDone = "Молодец! Награда твоя!";
constexpr const char* kEarlyNote = "Если закрыть раньше, награды не будет";

// The battle pad's look, a little smaller, pressing PracticeRound's own
// handlers.
constexpr float kKeyWidth = 84, kKeyGap = 8;
// Five keys of 84 and four gaps of 8 make a row 452 wide; starting at minus half of it, -226,
// centres the row.
constexpr PadLayout kPracticePad{{-(5 * kKeyWidth + 4 * kKeyGap) / 2, 30}, kKeyWidth, 64, kKeyGap, 8, 38, 44, kZ + 2};

// Widened before abs, since the lowest int has no positive int counterpart. The sign is not
// counted: -120 has three digits.
int DecimalDigits(int value) { return int(std::to_string(std::abs(static_cast<long long>(value))).size()); }

}  // namespace

void PracticeRound::Build(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kWindow, kTitle, kSize, kCloseAction, kZ);
    panel.transform.position = {0, 0};  // the screen's middle: the round needs the height
    MakeText(scene, "PracticeInvite", kInvite, {0, -300}, {440, 70}, style::kTextSmall + 4, style::kInk, kZ + 2, &panel);
    MakePanel(scene, "PracticeProgressBack", {0, -236}, {420, 34}, style::kTimerBack, 17, kZ + 2, &panel);
    SceneObject& fill = MakePanel(scene, kProgressFill, {0, -236}, {420, 34}, style::kCheck, 17, kZ + 3, &panel);
    fill.fill = ImageFill{ImageFill::Horizontal, 0};
    MakeText(scene, kProgressText, "", {0, -235}, {420, 34}, 20, style::kWhite, kZ + 4, &panel);
    MakeText(scene, kTaskText, "", {0, -160}, {460, 70}, 44, style::kInk, kZ + 2, &panel);
    MakePanel(scene, "PracticeAnswerBox", {0, -86}, {260, 66}, style::kDesk, 20, kZ + 2, &panel);
    MakeText(scene, kAnswerText, "", {0, -86}, {250, 60}, 44, style::kWhite, kZ + 3, &panel);
    MakeText(scene, kFeedback, "", {0, -28}, {440, 36}, style::kTextSmall + 4, style::kInk, kZ + 2, &panel);
    BuildNumberPad(scene, panel, PracticeRound::kPadPrefix, "PracticeRound.", kPracticePad);
    MakeText(scene, "PracticeEarlyNote", kEarlyNote, {0, 340}, {440, 30}, style::kTextSmall, style::kRestHint, kZ + 2,
             &panel);
}

void PracticeRound::Awake() {
    Actions& actions = scene().actions();
    actions.AddWithInt("PracticeRound.EnterNumber", [this](int n) { EnterNumber(n); });
    actions.Add("PracticeRound.ClearAnswer", [this] { ClearAnswer(); });
    actions.Add("PracticeRound.CheckAnswer", [this] { CheckAnswer(); });
    actions.Add(kCloseAction, [this] { Close(); });
}

void PracticeRound::Start() {
    // Null when the adverts are served by another class; Update then begins no round.
    ads_ = dynamic_cast<PracticeAds*>(services().ads);
    math_ = scene().Find<MathManager>();
    window_ = scene().FindObject(kWindow);
    progressFill_ = scene().FindObject(kProgressFill);
    progressText_ = scene().FindObject(kProgressText);
    taskText_ = scene().FindObject(kTaskText);
    answerText_ = scene().FindObject(kAnswerText);
    feedback_ = scene().FindObject(kFeedback);
    // A round of a scene that is gone ended with it.
    if (ads_ != nullptr) ads_->RoundEnded(false);
}

void PracticeRound::Update(float) {
    if (ads_ != nullptr && !Open() && ads_->WhatIsWanted() == PracticeAds::Wanted::Round) Begin();
}

// Returns 0 on the very condition on which Update begins a round. The two conditions must change
// together, or a wanted round would be reported as quiet.
double PracticeRound::QuietFor() const {
    return ads_ != nullptr && !Open() && ads_->WhatIsWanted() == PracticeAds::Wanted::Round ? 0 : kQuietForever;
}

bool PracticeRound::Open() const { return window_ != nullptr && window_->active; }

// Raises the pad's limit when the answer is longer, so that the right answer can always be typed
// in full.
int PracticeRound::MaxDigits() const { return std::max(MathManager::kPadDigits, DecimalDigits(task_.answer)); }

void PracticeRound::Begin() {
    // A round that cannot be shown is reported as unfinished, so that the service gets its reply.
    if (window_ == nullptr || math_ == nullptr) return End(false);
    solved_ = 0;
    window_->active = true;
    if (SceneObject* panel = scene().FindObject(WindowPanelName(kWindow)); panel && panel->animator)
        panel->animator->Play("Show");
    // Clears the words of an earlier round. NextTask leaves the feedback alone, which lets the
    // praise for one task stay beside the next.
    Say("");
    NextTask();
}

void PracticeRound::NextTask() {
    task_ = math_->DrawPracticeTask();
    SetText(taskText_, task_.shown + " = ?");
    ShowProgress();
    ClearAnswer();
}

void PracticeRound::ShowProgress() {
    // The cast keeps the division from being done in whole numbers, which would leave the bar
    // empty until the last task.
    if (progressFill_ != nullptr && progressFill_->fill) progressFill_->fill->amount = float(solved_) / kTasks;
    SetText(progressText_, std::to_string(solved_) + " из " + std::to_string(kTasks));
}

void PracticeRound::EnterNumber(int number) {
    if (!Open() || solved_ >= kTasks) return;
    // The sign key flips the minus before, between or after the digits, and a second press takes
    // it off. A digit over the limit is ignored.
    if (number == kSignKey) minus_ = !minus_;
    else if (number >= 0 && number <= 9 && int(typed_.size()) < MaxDigits()) typed_ += char('0' + number);
    ShowAnswer();
}

void PracticeRound::ClearAnswer() {
    typed_.clear();
    minus_ = false;
    ShowAnswer();
}

void PracticeRound::ShowAnswer() { SetText(answerText_, (minus_ ? "-" : "") + typed_); }

void PracticeRound::CheckAnswer() {
    if (!Open() || solved_ >= kTasks) return;
    // A lone minus counts as empty too: it brings the sound, but neither the words nor the
    // clearing of a wrong answer.
    if (typed_.empty()) return PlaySound("Ошибка");
    // Texts are compared, not numbers, so 07 does not pass for 7, nor -0 for 0.
    const bool right = (minus_ ? "-" : "") + typed_ == std::to_string(task_.answer);
    // The same task stays and solved_ is kept, so a mistake costs nothing but another try.
    if (!right) {
        PlaySound("Ошибка");
        Say(kWrong);
        return ClearAnswer();
    }
    PlaySound("Клик цифры");
    ++solved_;
    if (solved_ < kTasks) {
        Say(kRight);
        return NextTask();
    }
    // NextTask is not called after the last task, so the full bar and the cleared answer are set
    // here.
    ShowProgress();
    ClearAnswer();
    Say(kDone);
    // The window stays open for the cheer. If Close has ended the round meanwhile and the window
    // is still shut, the check of Open prevents a second report.
    scene().sequences().Start(this).Wait(kCheerSeconds).Then([this] {
        if (Open()) End(true);
    });
}

void PracticeRound::Close() {
    // Closing during the cheer still counts as finished; closing earlier does not.
    if (Open()) End(solved_ >= kTasks);
}

void PracticeRound::End(bool finished) {
    // Begin also comes here when there is no window, hence the check. The window is hidden before
    // the service hears of the end.
    if (window_ != nullptr) window_->active = false;
    if (ads_ != nullptr) ads_->RoundEnded(finished);
}

void PracticeRound::Say(const std::string& feedback) { SetText(feedback_, feedback); }

void PracticeRound::PlaySound(const char* name) {
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->Play(name);
}

}  // namespace krugl
