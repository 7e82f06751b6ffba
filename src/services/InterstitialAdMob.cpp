/*
 * Puts an interstitial between a stage control and the stage load it asks for. ShowInterstititalAd
 * stores the choice, then either loads at once through WhatNext or shows the advert. After a show,
 * Update polls for the close and calls WhatNext with the stored choice. `showing_` spans that wait
 * and blocks a second request.
 */
#include "services/InterstitialAdMob.h"

#include <functional>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "platform/Ads.h"
#include "services/FBManager.h"
#include "tasks/LvlSelect.h"
#include "ui/audio/BtnSound.h"

namespace krugl {

void InterstitialAdMob::Start() {
    BtnSound* click = scene().Find<BtnSound>();
    scene().actions().AddWithInt(
        "InterstitialAdMob.ShowInterstititalAd",
        BtnSound::Clicking(click, std::function<void(int)>([this](int next) { ShowInterstititalAd(next); })));
    Ads* ads = services().ads;
    if (ads == nullptr) return;
    // A close that an earlier scene's interstitial still reports is not this scene's.
    ads->TakeInterstitialClosed();
    ads->RequestInterstitial(interstitialID);
}

void InterstitialAdMob::Update(float) {
    // The tests run in this order so that the closed event is taken only while this component
    // waits for it.
    if (!showing_ || services().ads == nullptr || !services().ads->TakeInterstitialClosed()) return;
    showing_ = false;
    WhatNext(_whatNext);
}

// An advert on screen may close at any moment.
double InterstitialAdMob::QuietFor() const { return showing_ ? 0 : kQuietForever; }

bool InterstitialAdMob::Qualifies() const {
    const GameManager* game = scene().Find<GameManager>();
    const Ads* ads = services().ads;
    // A missing game or service does not qualify, and the stage then loads without an advert.
    return game != nullptr && game->data.donator == 0 && game->data.latestStage >= kFirstStageWithAds &&
           ads != nullptr && ads->InterstitialLoaded();
}

void InterstitialAdMob::ShowInterstititalAd(int whatNext) {
    const LvlSelect* lvlSelect = scene().Find<LvlSelect>();
    if (showing_ || (lvlSelect != nullptr && lvlSelect->Busy())) return;
    _whatNext = whatNext;
    if (!Qualifies()) return WhatNext(_whatNext);
    services().ads->TakeInterstitialClosed();  // only this one's close counts
    // One that cannot be shown counts as closed at once.
    if (!services().ads->ShowInterstitial()) return WhatNext(_whatNext);
    // Set only after a successful show, because Update holds the stage back until a close is
    // reported.
    showing_ = true;
    if (FBManager::instance) FBManager::instance->FBEvent("ads_interstitial");
}

void InterstitialAdMob::WhatNext(int whatNext) {
    LvlSelect* lvlSelect = scene().Find<LvlSelect>();
    const GameSettings* settings = scene().Find<GameSettings>();
    if (lvlSelect == nullptr || settings == nullptr) return;
    // Any value but 0 goes to the next stage. For 0, gameType 1 calls GoFastRun and other types
    // call LoadGameScene.
    if (whatNext != kSameStage) lvlSelect->GoNextLvl();
    else if (settings->gameType == 1) lvlSelect->GoFastRun();
    else lvlSelect->LoadGameScene();
}

}  // namespace krugl
