#include "ui/Mau.h"

#include <string>

#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/AdsManager.h"
#include "state/PrefKeys.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/HiddenCats.h"

namespace krugl {
namespace {

constexpr int kMeows = 6;

}  // namespace

void Mau::Awake() {
    scene().actions().AddWithInt(kCatAction, [this](int mau) { BtnMau(mau); });
}

// The key turns to "found" before the credit, so that no later press can
// find it still unset.
void Mau::BtnMau(int mau) {
    if (mau < 0 || mau >= kHiddenCats) {
        services().log->Debug("Нет такого кота: " + std::to_string(mau));
        return;
    }
    if (!press_.First(scene().time().frameCount)) return;
    if (AudioManager* audio = scene().Find<AudioManager>())
        audio->Play("mau_" + std::to_string(services().visualRandom->Range(0, kMeows)));
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::Mau(mau)) != 0) return;
    Write(prefs, keys::Mau(mau), 1);
    if (AdsManager* ads = scene().Find<AdsManager>()) ads->GiveRewardForBlockAd();
}

}  // namespace krugl
