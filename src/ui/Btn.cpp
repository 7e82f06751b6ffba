/*
 * Answers the buttons of the help pages, the overview of potions and debuff, and the scene of the
 * first death. Start binds the handlers to action names and sets the indicators; from then on
 * presses arrive through those actions. Closing follows one pattern: play the exit animation, wait
 * for it in a sequence, then hide the object and undo what opening did. Because an object stays
 * active during that wait, the handlers keep their own record of what is closing, so that repeated
 * presses neither hide things twice nor run an ending twice.
 */
#include "ui/Btn.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "services/AdsManager.h"
#include "services/NotificationsManager.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/AboutPages.h"
#include "ui/screens/BuffOverview.h"
#include "ui/story/FirstDeathScene.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// How long a leaving replica stays active after its exit animation starts. Shorter than the
// animation, it would cut it off; the same holds for the page and overview times below.
constexpr float kReplicaExit = 0.3f;
constexpr float kEndingDelay = 0.4f;
// The replicas the player speaks; the others are the gods'.
constexpr bool kPlayerSpeaks[Btn::kReplicas] = {true, true, false, false, true};

constexpr float kAboutExit = 0.3f;
constexpr float kOverviewExit = 0.3f;
// In the order of the overview's lines.
constexpr Potion kPotions[] = {Potion::Hp, Potion::Dmg, Potion::Croogls, Potion::Speed};

SceneObject* Replica(Scene& scene, int n) { return scene.FindObject(FirstDeathReplicaName(n)); }

// "+25%" for a potion of 0.25, "-30%" for a debuff of 0.7.
std::string Percent(const char* sign, float fraction) {
    // Rounding matters because the cast alone cuts downwards. For a debuff of 0.8 the float 1 -
    // 0.8 times 100 falls just below 20, which would show as "-19%" without it.
    return sign + std::to_string(int(std::nearbyint(fraction * 100.0f))) + "%";
}

// Does nothing when the window has no panel or the panel no animator, so callers can use it
// without checking.
void PlayOnPanel(Scene& scene, const std::string& window, const char* state) {
    if (SceneObject* panel = scene.FindObject(WindowPanelName(window)); panel && panel->animator)
        panel->animator->Play(state);
}

}  // namespace

void Btn::Start() {
    BindActions();
    RefreshBuffIndicators();
}

// The lambdas hold this component, so the actions must not be run once it is gone.
void Btn::BindActions() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using IntAct = std::function<void(int)>;
    actions.AddWithInt("Btn.BtnCSFRAnim", BtnSound::Clicking(click, IntAct([this](int stage) { BtnCSFRAnim(stage); })));
    actions.AddWithInt(kAboutOpenAction, BtnSound::Clicking(click, IntAct([this](int page) { BtnAboutOpen(page); })));
    actions.AddWithInt(kAboutCloseAction, BtnSound::Clicking(click, IntAct([this](int page) { BtnAboutClose(page); })));
    actions.Add(kBuffOverviewAction, BtnSound::Clicking(click, std::function<void()>([this] { BtnBaffDebaff(); })));
    BindReviewActions();
}

// Null has two causes: a number outside the known pages, which is logged, and a known page with no
// object in the scene, which is not. Both callers treat them alike.
SceneObject* Btn::AboutPage(int windowNumber) {
    if (AboutPageExists(windowNumber)) return scene().FindObject(AboutPageName(windowNumber));
    services().log->Debug("Нет такой страницы справки: " + std::to_string(windowNumber));
    return nullptr;
}

// Opening again while the page leaves keeps it. A page read in the battle
// holds the monster back.
void Btn::BtnAboutOpen(int windowNumber) {
    SceneObject* page = AboutPage(windowNumber);
    // The page is checked first, so a press with a bad number doesn't use up the frame's one
    // accepted press.
    if (page == nullptr || !aboutPress_.First(scene().time().frameCount)) return;
    if (auto closing = aboutClosing_.find(windowNumber); closing != aboutClosing_.end()) {
        // Without stopping it, the pending hide would still fire within 0.3 seconds and take away
        // the page just reopened. Dropping the entry also lets the page be closed again.
        scene().sequences().Stop(closing->second);
        aboutClosing_.erase(closing);
    }
    Show(page, true);
    PlayOnPanel(scene(), page->name, "Show");
    scene().Find<GameSettings>()->Pause(GameSettings::kPauseHelp);
    if (windowNumber == kCampainAboutPage) RewardFirstCampainRead();
}

// A page playing its exit is still active and so counts as open until its sequence hides it.
bool Btn::AnyAboutPageOpen() const {
    for (int n : AboutPageNumbers())
        if (const SceneObject* page = scene().FindObject(AboutPageName(n)); page && page->active) return true;
    return false;
}

// The key turns to "seen" before the credit, so that no second press can
// find it still waiting.
void Btn::RewardFirstCampainRead() {
    Prefs& prefs = *services().prefs;
    // Only 1 means the reward is waiting. The first read turns 1 into 2, and a later one finds 2
    // and leaves here.
    if (Read(prefs, keys::AboutCampainScreamer) != 1) return;
    Write(prefs, keys::AboutCampainScreamer, 2);
    if (AdsManager* ads = scene().Find<AdsManager>()) ads->GiveRewardForBlockAd();
    if (UIManager* ui = scene().Find<UIManager>()) Show(ui->aboutScreamer, false);
}

void Btn::BtnAboutClose(int windowNumber) {
    SceneObject* page = AboutPage(windowNumber);
    // A page already on its way out is left alone, since a second sequence would overwrite the
    // stored id and the first could no longer be stopped.
    if (page == nullptr || !page->active || aboutClosing_.count(windowNumber)) return;
    PlayOnPanel(scene(), page->name, "lor_exit");
    aboutClosing_[windowNumber] = scene().sequences().Start(this).Wait(kAboutExit).Then([this, page, windowNumber] {
        // Hiding has to come before the check below, which looks at active pages and would
        // otherwise find this one. With two pages open, closing the first keeps the battle paused
        // and closing the second resumes it.
        Show(page, false);
        aboutClosing_.erase(windowNumber);
        if (!AnyAboutPageOpen()) scene().Find<GameSettings>()->Resume(GameSettings::kPauseHelp);
    }).Id();
}

// Pausing nothing, the open overview only keeps taps and keys from the
// battle beneath it.
void Btn::BtnBaffDebaff() {
    SceneObject* overview = scene().FindObject(kBuffOverview);
    // Presses during the exit are ignored, because the overview is still active then and would be
    // closed a second time.
    if (overview == nullptr || overviewClosing_) return;
    if (!overview->active) {
        // Filled before it is shown, so the values of an earlier opening don't appear.
        FillBuffOverview();
        Show(overview, true);
        PlayOnPanel(scene(), kBuffOverview, "Show");
        return;
    }
    overviewClosing_ = true;
    PlayOnPanel(scene(), kBuffOverview, "lor_exit");
    scene().sequences().Start(this).Wait(kOverviewExit).Then([this] {
        Show(scene().FindObject(kBuffOverview), false);
        overviewClosing_ = false;
    });
}

void Btn::RefreshBuffIndicators() {
    const bool debaf = DebafActive(), potions = AnyPotionRuns();
    // With only the debuff running this gives true, true, false, and the first indicator takes the
    // debuff's icon. With nothing running the icon falls to the potions' one, which doesn't matter
    // as that indicator is hidden.
    const bool shown[kBuffIndicators] = {debaf || potions, debaf, potions};
    for (int i = 0; i < kBuffIndicators; ++i) Show(scene().FindObject(BuffIndicatorName(i)), shown[i]);
    if (SceneObject* icon = scene().FindObject(BuffIndicatorIconName(0)); icon && icon->sprite)
        icon->sprite->image = debaf && potions ? kBuffsIcon : debaf ? kDebafIcon : kPotionsIcon;
    // An overview that is closing is not refilled, so its lines don't change while it leaves.
    if (SceneObject* overview = scene().FindObject(kBuffOverview); overview && overview->active && !overviewClosing_)
        FillBuffOverview();
}

bool Btn::DebafActive() const {
    const GameManager* game = scene().Find<GameManager>();
    // The debuff is a factor where 1 means none, so anything below 1 counts as active. Without a
    // GameManager there is none.
    return game != nullptr && game->data.debaf < 1;
}

bool Btn::AnyPotionRuns() const {
    for (Potion potion : kPotions)
        if (Read(*services().prefs, keys::Baff(potion)) > 0) return true;
    return false;
}

void Btn::FillBuffOverview() {
    const Prefs& prefs = *services().prefs;
    // The line number indexes kPotions, so the debuff's line must come after the potions' lines
    // and be no greater than the size of that array. Reordering one side means reordering the
    // other.
    for (int line = 0; line < kDebafLine; ++line) {
        const float strength = Read(prefs, keys::Baff(kPotions[line]));
        Show(scene().FindObject(BuffLineName(line)), strength > 0);
        SetText(scene().FindObject(BuffPercentName(line)), Percent("+", strength));
    }
    const GameManager* game = scene().Find<GameManager>();
    const float debaf = game != nullptr ? game->data.debaf : 1;
    Show(scene().FindObject(BuffLineName(kDebafLine)), debaf < 1);
    SetText(scene().FindObject(BuffPercentName(kDebafLine)), Percent("-", 1 - debaf));
    // Comes last, once it is settled which lines are visible.
    StackBuffLines(scene());
}

void Btn::ShowFirstRessurection() {
    const bool he = scene().Find<GameManager>()->data.sex == 1;
    const std::string name = Read(*services().prefs, keys::PlayerName);
    for (int n = 0; n < kReplicas; ++n) {
        // All replicas are hidden first, so a scene shown again doesn't keep pages from an earlier
        // run. Names and portraits are set only on the player's own, numbers 0, 1 and 4.
        Show(Replica(scene(), n), false);
        if (!kPlayerSpeaks[n]) continue;
        SetText(scene().FindObject(FirstDeathSpeakerName(n)), name);
        SceneObject* portrait = scene().FindObject(FirstDeathPortraitName(n));
        if (portrait && portrait->sprite) portrait->sprite->image = he ? "portrait_he_tired.svg" : "portrait_she_tired.svg";
    }
    Show(scene().FindObject(kFirstDeathWindow), true);
    replica_ = 0;
    ShowReplica(0);
}

void Btn::ShowReplica(int n) {
    SceneObject* page = Replica(scene(), n);
    Show(page, true);
    if (page && page->animator) page->animator->Play("Show");
}

// Each button acts once: a second press, or a press of a replica already
// gone, finds another replica waited for and does nothing.
void Btn::BtnCSFRAnim(int animStage) {
    if (animStage < 0 || animStage >= kReplicas) {
        services().log->Debug("Нет такой анимации");
        return;
    }
    if (animStage != replica_) return;
    // Moves on before the wait, not after it, so a second press during the exit no longer matches.
    // After the last replica it becomes 5, which no accepted stage equals.
    replica_ = animStage + 1;
    if (SceneObject* page = Replica(scene(), animStage); page && page->animator) page->animator->Play("lor_exit");
    if (animStage + 1 < kReplicas) {
        scene().sequences().Start(this).Wait(kReplicaExit).Then([this, animStage] {
            // The old replica is hidden and the next one shown in the same step, so the two are
            // never on screen together.
            Show(Replica(scene(), animStage), false);
            ShowReplica(animStage + 1);
        });
        return;
    }
    scene().sequences().Start(this).Wait(kEndingDelay).Then([this] {
        // The scene's window goes and the death pause is lifted before the session end window is
        // called up, so that window doesn't open on top of this one. The reminder is optional and
        // is skipped when the scene has no manager for it.
        Show(scene().FindObject(kFirstDeathWindow), false);
        GameSettings* settings = scene().Find<GameSettings>();
        settings->Resume(GameSettings::kPauseDeath);
        Prefs& prefs = *services().prefs;
        Write(prefs, keys::PlayerDeathsCount, SaturatingAdd(Read(prefs, keys::PlayerDeathsCount), 1));
        scene().Find<GameManager>()->HeartsActivating();
        scene().Find<UIManager>()->ShowOrCloseSessionEndWindow();
        if (auto* reminders = scene().Find<NotificationsManager>()) reminders->DebafNotification();
    });
}

}  // namespace krugl
