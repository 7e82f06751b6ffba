/*
 * Runs the review prompt from its first question back to the battle. The answers are kept as the
 * integers start, good and bad on the panel's animator, and after each press ShowReviewStep works
 * out from them which page to show. Credits are guarded apart from that by the flags in review_,
 * which last until the next prompt. Each ending goes through ReviewEnds, which waits and then
 * either resumes the battle or puts up a pause screen whose button does so. The pause taken when
 * the prompt opens is held until GoFightAfterReview.
 */
#include <functional>
#include <string>

#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "services/AdsManager.h"
#include "services/rManager.h"
#include "state/PrefKeys.h"
#include "ui/Btn.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/ReviewPrompt.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Given for good = 1, the yes. The amounts below go with good = 2, good = 3 and any "bad" answer,
// in that order.
constexpr int kLikedCrystals = 50;
constexpr int kReviewCroogls = 1000;
constexpr int kNotNowCroogls = 500;
constexpr int kHonestCrystals = 25;
// Seconds between the answer and the pause screen. The next two are the waits before the battle
// resumes by itself, and the last is the short wait after the pause screen's button.
constexpr float kPauseScreenAfter = 9;
constexpr float kNotNowResumeAfter = 8.2f;
constexpr float kHonestResumeAfter = 7;
constexpr float kContinueAfter = 0.5f;
// The animator parameters that hold the answers. ShowReviewStep reads the same three names, so a
// change has to be made in both places.
constexpr const char* kReviewInts[] = {"start", "good", "bad"};

}  // namespace

void Btn::BindReviewActions() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using IntAct = std::function<void(int)>;
    actions.AddWithInt("Btn.BtnReviewStart", BtnSound::Clicking(click, IntAct([this](int s) { BtnReviewStart(s); })));
    actions.AddWithInt("Btn.BtnReviewGood", BtnSound::Clicking(click, IntAct([this](int g) { BtnReviewGood(g); })));
    actions.AddWithInt("Btn.BtnReviewBad", BtnSound::Clicking(click, IntAct([this](int b) { BtnReviewBad(b); })));
    // The one review action bound without the click wrapper.
    actions.AddWithInt("Btn.BtnAnalyticsReviewScore", IntAct([this](int score) { BtnAnalyticsReviewScore(score); }));
    actions.Add("Btn.BtnContinueGame", BtnSound::Clicking(click, std::function<void()>([this] { BtnContinueGame(); })));
}

void Btn::ShowReviewPrompt() {
    Prefs& prefs = *services().prefs;
    // Written before anything is shown, so the prompt counts as passed even if the player leaves
    // in the middle of it.
    Write(prefs, keys::ReviewPassed, 1);
    scene().Find<GameSettings>()->Pause(GameSettings::kPauseReview);
    const std::string name = Read(prefs, keys::PlayerName, kStrangerName);
    SetText(scene().FindObject(kReviewGreeting), "- Привет " + name + "!");
    SetText(scene().FindObject(kReviewSoThen), " - Так вот, " + name + ".");
    // Flags and answers are cleared together: old flags would hold back this prompt's credits, and
    // old answers would open it on a later page.
    review_ = {};
    for (const char* parameter : kReviewInts) SetReviewInt(parameter, 0);
    Show(scene().FindObject(kReviewPrompt), true);
    if (SceneObject* panel = scene().FindObject(WindowPanelName(kReviewPrompt)); panel && panel->animator)
        panel->animator->Play("Show");
    ShowReviewStep();
}

// Without a panel or animator the answer is dropped silently, and ShowReviewStep then changes
// nothing either.
void Btn::SetReviewInt(const char* name, int value) {
    if (SceneObject* panel = scene().FindObject(WindowPanelName(kReviewPrompt)); panel && panel->animator)
        panel->animator->SetInt(name, value);
}

void Btn::ShowReviewStep() {
    const SceneObject* panel = scene().FindObject(WindowPanelName(kReviewPrompt));
    if (panel == nullptr || !panel->animator) return;
    const Animator& animator = *panel->animator;
    const int shown = ReviewStepFor(animator.GetInt("start"), animator.GetInt("good"), animator.GetInt("bad"));
    for (int step = 0; step < kReviewSteps; ++step) {
        SceneObject* page = scene().FindObject(ReviewStepName(step));
        // Pages already in the right state are skipped, so pressing an answer that leads to the
        // same step doesn't replay its entry animation.
        if (page == nullptr || page->active == (step == shown)) continue;
        Show(page, step == shown);
        if (step == shown && page->animator) page->animator->Play("Show");
    }
}

void Btn::BtnReviewStart(int start) {
    // The three answer handlers share this guard, so one frame accepts a single answer among them
    // all, not one of each.
    if (!reviewPress_.First(scene().time().frameCount)) return;
    SetReviewInt("start", start);
    ShowReviewStep();
}

// A yes credits its crystals once; the review or the "not now" after it
// then leads back to the battle.
void Btn::BtnReviewGood(int good) {
    if (!reviewPress_.First(scene().time().frameCount)) return;
    SetReviewInt("good", good);
    ShowReviewStep();
    AdsManager* ads = scene().Find<AdsManager>();
    // A yes doesn't end the prompt. Answering 1 and then 2 gives 50 crystals, then 1000 croogls
    // and the store's review; pressing 2 again gives nothing, because the ending is already under
    // way.
    if (good == 1 && !review_.liked && !review_.ending) {
        review_.liked = true;
        ads->GiveCry(kLikedCrystals);
    } else if (good == 2 && !review_.ending) {
        ads->GiveCroogls(kReviewCroogls);
        if (rManager* store = scene().Find<rManager>()) store->Review();
        ReviewEnds(kPauseScreenAfter, true);
    } else if (good == 3 && !review_.ending) {
        ads->GiveCroogls(kNotNowCroogls);
        ReviewEnds(kNotNowResumeAfter, false);
    }
}

// After a yes already credited, a "not really" gives nothing more.
void Btn::BtnReviewBad(int bad) {
    if (!reviewPress_.First(scene().time().frameCount)) return;
    SetReviewInt("bad", bad);
    ShowReviewStep();
    // The page above still follows the press, but once an ending has begun no credit is given and
    // no second sequence is started.
    if (review_.ending) return;
    if (!review_.liked) scene().Find<AdsManager>()->GiveCry(kHonestCrystals);
    ReviewEnds(kHonestResumeAfter, false);
}

void Btn::ReviewEnds(float after, bool pauseScreen) {
    // Set at once and not after the wait, so presses during those seconds can't earn another
    // credit.
    review_.ending = true;
    scene().sequences().Start(this).Wait(after).Then([this, pauseScreen] {
        // The prompt stays visible for the whole wait. On this route GoFightAfterReview hides it;
        // on the other it gives way to the pause screen and the battle stays paused until the
        // button is pressed.
        if (!pauseScreen) return GoFightAfterReview();
        Show(scene().FindObject(kReviewPrompt), false);
        Show(scene().FindObject(kPauseScreen), true);
        if (SceneObject* panel = scene().FindObject(WindowPanelName(kPauseScreen)); panel && panel->animator)
            panel->animator->Play("Show");
    });
}

void Btn::BtnContinueGame() {
    if (!continuePress_.First(scene().time().frameCount)) return;
    SceneObject* pauseScreen = scene().FindObject(kPauseScreen);
    if (pauseScreen == nullptr || !pauseScreen->active || review_.continuing) return;
    // Stays set until the next prompt resets it, so the way back to the battle is started once per
    // prompt.
    review_.continuing = true;
    Show(pauseScreen, false);
    scene().sequences().Start(this).Wait(kContinueAfter).Then([this] { GoFightAfterReview(); });
}

// Kept bound so that its button acts as the scene expects; scores are not sent.
void Btn::BtnAnalyticsReviewScore(int) {}

// Both routes end here. After the pause screen the prompt is already hidden, and hiding it again
// covers the direct route. The pause is lifted before the player is set moving, and the reason
// passed must be the one ShowReviewPrompt paused with.
void Btn::GoFightAfterReview() {
    Show(scene().FindObject(kReviewPrompt), false);
    scene().Find<GameSettings>()->Resume(GameSettings::kPauseReview);
    if (Player* player = scene().Find<Player>()) player->SetMoving();
}

}  // namespace krugl
