#include "ui/Btn.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/story/FirstDeathScene.h"

namespace krugl {
namespace {

constexpr float kReplicaExit = 0.3f;
constexpr float kEndingDelay = 0.4f;
// The replicas the player speaks; the others are the gods'.
constexpr bool kPlayerSpeaks[Btn::kReplicas] = {true, true, false, false, true};

SceneObject* Replica(Scene& scene, int n) { return scene.FindObject(FirstDeathReplicaName(n)); }

}  // namespace

void Btn::Start() {
    scene().actions().AddWithInt("Btn.BtnCSFRAnim", BtnSound::Clicking(scene().Find<BtnSound>(), std::function<void(int)>(
                                                          [this](int stage) { BtnCSFRAnim(stage); })));
}

void Btn::ShowFirstRessurection() {
    const bool he = scene().Find<GameManager>()->data.sex == 1;
    const std::string name = Read(*services().prefs, keys::PlayerName);
    for (int n = 0; n < kReplicas; ++n) {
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
    replica_ = animStage + 1;
    if (SceneObject* page = Replica(scene(), animStage); page && page->animator) page->animator->Play("lor_exit");
    if (animStage + 1 < kReplicas) {
        scene().sequences().Start(this).Wait(kReplicaExit).Then([this, animStage] {
            Show(Replica(scene(), animStage), false);
            ShowReplica(animStage + 1);
        });
        return;
    }
    scene().sequences().Start(this).Wait(kEndingDelay).Then([this] {
        Show(scene().FindObject(kFirstDeathWindow), false);
        GameSettings* settings = scene().Find<GameSettings>();
        settings->Resume(GameSettings::kPauseDeath);
        Prefs& prefs = *services().prefs;
        Write(prefs, keys::PlayerDeathsCount, SaturatingAdd(Read(prefs, keys::PlayerDeathsCount), 1));
        scene().Find<GameManager>()->HeartsActivating();
        scene().Find<UIManager>()->ShowOrCloseSessionEndWindow();
    });
}

}  // namespace krugl
