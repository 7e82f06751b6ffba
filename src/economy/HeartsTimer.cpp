#include "economy/HeartsTimer.h"

#include <algorithm>
#include <cstdio>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "economy/StoredTime.h"
#include "engine/Scene.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "battle/WindowsForBattle.h"
#include "ui/screens/BattleWindows.h"
#include "ui/screens/MenuWindow.h"

namespace krugl {
namespace {

constexpr std::uint64_t kTicksPerMs = 10'000;
constexpr const char* kTimerRuns = "no";
constexpr const char* kTimerEnded = "yes";

struct DebafStep {
    float first, step, floor;
};
// By difficulty; the last row also serves any other difficulty.
constexpr DebafStep kDebafSteps[] = {{0.95f, 0.05f, 0.75f}, {0.9f, 0.1f, 0.7f}, {0.8f, 0.1f, 0.5f}};

struct Duration {
    int fromLvl;
    float ms;
};
constexpr Duration kDurations[] = {{45, 1'500'000}, {35, 1'200'000}, {25, 900'000}, {15, 600'000}};
constexpr float kShortestMs = 300'000;

// In single precision a step meant to land on the floor ends just below
// it, and the value stays there.
float SteppedDebaf(float debaf, int difLvl) {
    const int row = difLvl >= 0 && difLvl < int(std::size(kDebafSteps)) ? difLvl : int(std::size(kDebafSteps)) - 1;
    const DebafStep& s = kDebafSteps[row];
    if (debaf == 1) return s.first;
    return debaf > s.floor ? debaf - s.step : debaf;
}

}  // namespace

float HeartsTimer::DurationMs(int playerLvl) {
    for (const Duration& d : kDurations)
        if (playerLvl >= d.fromLvl) return d.ms;
    return kShortestMs;
}

// The whole seconds are rounded before the split, so 59.6 s reads "01:00"
// and never "00:60".
std::string HeartsTimer::Countdown(float secondsLeft) {
    const long long total = CountdownSeconds(secondsLeft);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    return text;
}

void HeartsTimer::Start() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    saveManager = scene().Find<SaveManager>();
    windows = scene().Find<WindowsForBattle>();
    timerEndWin = scene().FindObject(kDebafTimerEndWin);
    timerMenuWin = scene().FindObject(kDebafTimerMenuWin);
    BuyHeartsBtns[0] = scene().FindObject(kBuyHeartsBtn0);
    BuyHeartsBtns[1] = scene().FindObject(kBuyHeartsBtn1);
    SepLineEnd = scene().FindObject(kSepLineEnd);

    Data& data = gameManager->data;
    if (data.debaf == 0) data.debaf = 1;
    staticMsToWait = DurationMs(data.playerLvl);
    msToWait = staticMsToWait;
    lastTimePlayerSlayed = StoredDeathTime();
    if (!IsPlayerAlive()) {
        heartsTimerActive = true;
        ShowOffers(true);
        ShowSeparator(false);
    }
}

void HeartsTimer::Update(float /*dt*/) {
    if (!heartsTimerActive || !IsPlayerAlive()) return;
    gameManager->data.debaf = 1;
    saveManager->Save();
    heartsTimerActive = false;
    SetLabels("");
    ShowOffers(false);
    msToWait = staticMsToWait;
}

// The debuff ends on the wall clock; its countdown in the menu and the
// battle's end window turns when its rounded second does.
double HeartsTimer::QuietFor() const {
    if (!heartsTimerActive) return kQuietForever;
    if (gameManager->data.debaf == 1) return 0;
    double quiet = secondsLeft;
    if (windows != nullptr &&
        (windows->IsOpen(WindowsForBattle::Window::Menu) || windows->IsOpen(WindowsForBattle::Window::SessionEnd))) {
        const std::string shown = Countdown(secondsLeft);
        for (const SceneObject* label : {timerEndWin, timerMenuWin})
            if (label != nullptr && label->text && label->text->text != shown) return 0;
        quiet = std::min(quiet, SecondsUntilCountdownTurns(secondsLeft));
    }
    return std::max(quiet, 0.0);
}

void HeartsTimer::StartHeartsTimer() {
    Data& data = gameManager->data;
    data.debaf = SteppedDebaf(data.debaf, gameSettings->difLvl);
    saveManager->Save();
    lastTimePlayerSlayed = Now();
    Prefs& prefs = *services().prefs;
    Write(prefs, keys::LastTimePlayerSlayed, std::to_string(lastTimePlayerSlayed));
    Write(prefs, keys::DidTimerEnded, kTimerRuns);
    // A debuff advert rewarded after the countdown ended leaves msToWait
    // at 0; the new countdown must still run its full time.
    msToWait = staticMsToWait;
    heartsTimerActive = true;
    ShowOffers(true);
    ShowSeparator(false);
    if (windows != nullptr) windows->RefreshBuffIndicators();
}

bool HeartsTimer::IsPlayerAlive() {
    Data& data = gameManager->data;
    if (data.debaf == 1) {
        secondsLeft = 0;
    } else {
        const std::uint64_t now = Now();
        RestartIfAheadOf(now);
        const std::uint64_t elapsedMs = (now - lastTimePlayerSlayed) / kTicksPerMs;
        secondsLeft = (msToWait - float(elapsedMs)) / 1000;
        if (windows != nullptr &&
            (windows->IsOpen(WindowsForBattle::Window::Menu) || windows->IsOpen(WindowsForBattle::Window::SessionEnd)))
            SetLabels(Countdown(secondsLeft));
    }
    if (secondsLeft > 0) return false;
    // Also a debuff whose end was marked but not saved with the record
    // (a record restored from its backup) is lifted here.
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::DidTimerEnded) == kTimerRuns || data.debaf != 1) {
        Write(prefs, keys::DidTimerEnded, kTimerEnded);
        data.debaf = 1;
        ShowSeparator(true);
        if (windows != nullptr) {
            windows->RefreshPortrait();
            windows->RefreshBuffIndicators();
        }
        saveManager->Save();
    }
    SetLabels("");
    return true;
}

// A death time ahead of the clock (the clock was set back) is moved to now
// and stored, so the full time runs from here instead of pinning the
// debuff until the clock gets back to the death.
void HeartsTimer::RestartIfAheadOf(std::uint64_t now) {
    if (lastTimePlayerSlayed <= now) return;
    lastTimePlayerSlayed = now;
    Write(*services().prefs, keys::LastTimePlayerSlayed, std::to_string(now));
}

std::uint64_t HeartsTimer::Now() const { return NowTicks(*services().clock); }

std::uint64_t HeartsTimer::StoredDeathTime() {
    return ReadStartTicks(*services().prefs, keys::LastTimePlayerSlayed, Now(), *services().log, "Время гибели");
}

void HeartsTimer::SetLabels(const std::string& text) {
    for (SceneObject* label : {timerEndWin, timerMenuWin})
        if (label != nullptr && label->text) label->text->text = text;
}

void HeartsTimer::ShowOffers(bool show) {
    for (SceneObject* offer : BuyHeartsBtns)
        if (offer != nullptr) offer->active = show;
}

void HeartsTimer::ShowSeparator(bool show) {
    if (SepLineEnd != nullptr) SepLineEnd->active = show;
}

}  // namespace krugl
