/*
 * Shows rewarded adverts and pays out what they were watched for. ShowRewardedAd checks that one
 * is loaded and that the pause has passed, stores the reward type and starts the show. Update then
 * takes the service's events, paying on the earned one and ending the show on the closed one.
 * `showing_` lets events in and blocks a second show, while `rewarded_` limits the payout to one
 * per advert. The time of the last advert is kept in prefs as local date-and-time text, which the
 * helpers write, check and turn into seconds.
 */
#include "services/RewardedAdMob.h"

#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <limits>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "economy/CampainBlocks.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Ads.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "services/AdsManager.h"
#include "services/FBManager.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "battle/WindowsForBattle.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/AdNotices.h"
#include "ui/screens/BattleWindows.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// These numbers arrive as plain ints through the ShowRewardedAd action, so renumbering them would
// change what the controls pay.
enum Reward { kDebafReset = 0, kBossBonus = 1, kContinue = 2, kDoubleCroogls = 3, kCampainBlock = 4 };

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April
    // (m = 1) and 61 for May (m = 2).
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years, or 146,097 days. For 1970-01-01 the year is 1969, the era 4 and the day
    // of the era 135,080; 4 * 146,097 + 135,080 is 719,468, so the result is 0.
    return era * 146'097 + dayOfEra - 719'468;
}

// Counts seconds on the local clock face, which serves for the difference of two such times and is
// not UTC.
std::int64_t SecondsOf(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86'400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// The Russian general date-and-time form, "31.12.2025 23:59:07".
std::string DateTimeText(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

// The whole text in that form, a real date and time; nothing otherwise.
std::optional<LocalDateTime> ReadDateTime(const std::string& text) {
    LocalDateTime t;
    int used = 0;
    // %n stores how many characters were read and is not among the six counted fields. Comparing
    // it with the text's size refuses anything left over at the end.
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d %2d:%2d:%2d%n", &t.day, &t.month, &t.year, &t.hour, &t.minute,
                    &t.second, &used) != 6 ||
        used != int(text.size()))
        return std::nullopt;
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.hour > 23 || t.minute > 59 || t.second > 59 || t.day < 1)
        return std::nullopt;
    // The first of the next month bounds the day, so no table of month lengths is needed. In 2025,
    // 30.02 counts as 2 March, which is not before 1 March, and is refused.
    const std::int64_t nextMonth = t.month == 12 ? DaysFromCivil(t.year + 1, 1, 1) : DaysFromCivil(t.year, t.month + 1, 1);
    if (DaysFromCivil(t.year, t.month, t.day) >= nextMonth) return std::nullopt;
    return t;
}

void Tell(const std::string& event) {
    if (FBManager::instance) FBManager::instance->FBEvent(event);
}

// The same call opens and closes a notice. The panel's animation plays only on opening, and a
// missing notice, panel or animator is passed over.
void Flip(Scene& scene, SceneObject* notice) {
    if (notice == nullptr) return;
    notice->active = !notice->active;
    if (!notice->active) return;
    if (SceneObject* panel = scene.FindObject(WindowPanelName(notice->name)); panel && panel->animator)
        panel->animator->Play("Show");
}

}  // namespace

void RewardedAdMob::Start() {
    noAdWindow = scene().FindObject(kNoAdWindow);
    noAdWindowTime = scene().FindObject(kNoAdWindowTime);
    BindActions();
    // What an advert of an earlier scene still reports is not this scene's.
    if (services().ads) services().ads->TakeEvents();
    // Asked for ahead of any press, since ShowRewardedAd shows only what is already loaded.
    RequestRewardedAd();
}

// The handlers capture this component and the scene's BtnSound, so Start binds them for its own
// scene.
void RewardedAdMob::BindActions() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    actions.AddWithInt("RewardedAdMob.ShowRewardedAd",
                       BtnSound::Clicking(click, std::function<void(int)>([this](int r) { ShowRewardedAd(r); })));
    actions.Add("RewardedAdMob.OpenCloseNoAdWindow",
                BtnSound::Clicking(click, std::function<void()>([this] { OpenCloseNoAdWindow(); })));
    actions.Add("RewardedAdMob.OpenCloseNoAdWindowTime",
                BtnSound::Clicking(click, std::function<void()>([this] { OpenCloseNoAdWindowTime(); })));
}

void RewardedAdMob::Update(float) {
    if (services().ads == nullptr) return;
    for (AdEvent event : services().ads->TakeEvents()) {
        // The whole batch is already taken from the service, so an event that comes while nothing
        // shows is dropped, as is one that follows a close in the same batch.
        if (!showing_) continue;
        if (event == AdEvent::Closed) {
            HandleAdClosed();
        } else if (!rewarded_) {
            // Set before the payout, so a second earned event of the same advert pays nothing.
            rewarded_ = true;
            HandleUserEarnedReward();
        }
    }
}

double RewardedAdMob::QuietFor() const { return showing_ ? 0 : kQuietForever; }

void RewardedAdMob::RequestRewardedAd() {
    if (services().ads) services().ads->RequestRewarded(rewardedID);
}

// A second press while an advert is on screen asks for nothing.
void RewardedAdMob::ShowRewardedAd(int whatReward) {
    if (showing_) return;
    Ads* ads = services().ads;
    if (ads == nullptr || !ads->RewardedLoaded()) {
        OpenCloseNoAdWindow();
        return;
    }
    // With no readable time the gap counts as 46 seconds, just past the minimum, and the advert
    // may show. A gap of 44 opens the wait notice; 45 is enough.
    _secondsPassedSinceLastAdWatched = SecondsSinceLastAd().value_or(kMinSecToWatchNextAd + 1);
    if (_secondsPassedSinceLastAdWatched < kMinSecToWatchNextAd) {
        OpenCloseNoAdWindowTime();
        return;
    }
    // The state is complete before ShowRewarded is called, so the events of this advert meet the
    // right reward type and a cleared `rewarded_`.
    showing_ = true;
    rewarded_ = false;
    _rewardType = whatReward;
    // The pause between adverts therefore runs from the start of a show, not from its close.
    Write(*services().prefs, keys::LastTimeAdWatched, DateTimeText(services().clock->LocalNow()));
    // Only a running session is paused; HandleAdClosed resumes with the same reason.
    if (GameSettings* settings = scene().Find<GameSettings>(); settings && settings->gameSessionStarted)
        settings->Pause(GameSettings::kPauseAdvert);
    ads->ShowRewarded();
}

std::optional<int> RewardedAdMob::SecondsSinceLastAd() {
    Prefs& prefs = *services().prefs;
    if (!Has(prefs, keys::LastTimeAdWatched)) return std::nullopt;
    const std::optional<LocalDateTime> last = ReadDateTime(Read(prefs, keys::LastTimeAdWatched));
    if (!last) return std::nullopt;
    const LocalDateTime now = services().clock->LocalNow();
    const std::int64_t seconds = SecondsOf(now) - SecondsOf(*last);
    services().log->Debug("Секунд с последней активности " + std::to_string(seconds));
    // Returning 0 refuses this press as well. Without the rewrite, presses would be refused until
    // the clock had caught up with the old time.
    if (seconds < 0) {
        Write(prefs, keys::LastTimeAdWatched, DateTimeText(now));
        return 0;
    }
    // A gap of more than some 68 years does not fit an int, so it is capped before the cast.
    return int(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

void RewardedAdMob::OpenCloseNoAdWindow() { Flip(scene(), noAdWindow); }

void RewardedAdMob::OpenCloseNoAdWindowTime() { Flip(scene(), noAdWindowTime); }

// A failed advert asks for the next one too, so that the player may try again.
void RewardedAdMob::HandleAdClosed() {
    showing_ = false;
    if (GameSettings* settings = scene().Find<GameSettings>()) settings->Resume(GameSettings::kPauseAdvert);
    // After a payout HandleUserEarnedReward has already asked for the next advert, so only a close
    // without a reward asks here.
    if (!rewarded_) RequestRewardedAd();
}

// Cases that break end in RewardEnding, which plays a sound and requests the next advert; those
// that return make the request themselves, without that sound. A reward whose target is not in the
// scene is skipped, but the next advert is still requested.
void RewardedAdMob::HandleUserEarnedReward() {
    switch (_rewardType) {
        case kDebafReset:
            if (GameManager* game = scene().Find<GameManager>()) game->DebafReset();
            Tell("ads_debaf_reset");
            break;
        case kBossBonus:
            if (auto* credits = scene().Find<AdsManager>()) credits->Reward();
            RequestRewardedAd();
            return;
        case kContinue:
            if (WindowsForBattle* ui = scene().Find<WindowsForBattle>()) ui->ContinueAfterDeath();
            Tell("ads_continue_lvl");
            break;
        case kDoubleCroogls:
            DoubleCroogls();
            Tell("ads_double_croogls");
            break;
        case kCampainBlock:
            // The crystals come for the advert watched, even when its block
            // was had meanwhile.
            if (auto* blocks = scene().Find<CampainBlocks>()) blocks->WatchAdsForBlock(_whatCampainBlockForAd);
            if (auto* credits = scene().Find<AdsManager>()) credits->GiveRewardForBlockAd();
            RequestRewardedAd();
            return;
        default:
            services().log->Debug("Нет такой награды");
            RequestRewardedAd();
            return;
    }
    RewardEnding();
}

void RewardedAdMob::DoubleCroogls() {
    GameManager* game = scene().Find<GameManager>();
    if (game == nullptr) return;
    // Disabled before anything is added, because another press would start from figures that are
    // already doubled.
    SetUsable(scene().FindObject(kDoubleCrooglsButton), false);
    // Taken before the two figures double below. With 100 received and a star bonus of 20, the
    // balance grows by 120 and the figures become 200 and 40.
    const int stageGain = SaturatingAdd(game->sessionCrooglsRecieved, game->starBonus);
    game->data.croogls = SaturatingAdd(game->data.croogls, stageGain);
    game->sessionCrooglsRecieved = SaturatingAdd(game->sessionCrooglsRecieved, game->sessionCrooglsRecieved);
    game->starBonus = SaturatingAdd(game->starBonus, game->starBonus);
    // Comes after the doubling, so the window is refreshed with the new figures.
    game->ShowEndWindowCroogls();
    // Comes last, so the save follows the change to the balance.
    if (SaveManager* save = scene().Find<SaveManager>()) save->Save();
}

void RewardedAdMob::RewardEnding() {
    if (AudioManager* audio = scene().Find<AudioManager>()) audio->Play("Блок за рекламу");
    RequestRewardedAd();
}

}  // namespace krugl
