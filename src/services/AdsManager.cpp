#include "services/AdsManager.h"

#include "battle/GameManager.h"
#include "battle/WindowsForBattle.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Random.h"
#include "state/Counters.h"
#include "state/SaveManager.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/screens/RewardNotice.h"
#include "ui/widgets/CrooglWord.h"

namespace krugl {

void AdsManager::Start() {
    adRewardNotification = scene().FindObject(kRewardNotice);
    adRewardNotificationText = scene().FindObject(kRewardNoticeText);
    for (int i = 0; i < kBonusEffects; ++i) bonusVFX[i] = scene().FindObject(BonusEffectName(i));
}

void AdsManager::GiveRewardForBlockAd() {
    Random& random = *services().random;
    int crystals = random.Range(3, 6);
    if (random.Range(0, 5) == 3) crystals *= 2;
    CreditCrystals(crystals);
}

void AdsManager::GiveCry(int value) { CreditCrystals(value); }

void AdsManager::CreditCrystals(int value) {
    rewardCry = value;
    if (GameManager* game = scene().Find<GameManager>()) {
        game->data.mana = SaturatingAdd(game->data.mana, value);
        Save();
        if (WindowsForBattle* windows = scene().Find<WindowsForBattle>()) windows->ShowCrystals(game->data.mana);
    }
    adRewardType = kCrystals;
    RewardNotification();
}

void AdsManager::GiveCroogls(int value) {
    rewardCroogls = value;
    if (GameManager* game = scene().Find<GameManager>()) {
        game->data.croogls = SaturatingAdd(game->data.croogls, value);
        Save();
        if (SmoothNumbersUpdate::instance) SmoothNumbersUpdate::instance->ShowBalance(game->data.croogls);
    }
    adRewardType = kCroogls;
    RewardNotification();
}

void AdsManager::Save() {
    if (SaveManager* save = scene().Find<SaveManager>()) save->Save();
}

void AdsManager::RewardNotification() {
    const std::string text = NoticeText();
    const bool crystals = adRewardType != kCroogls;
    scene().sequences().Start(this).Wait(kNoticeDelay).Then([this, text, crystals] { ShowNotice(text, crystals); });
}

std::string AdsManager::NoticeText() const {
    if (adRewardType != kCroogls) return "+ " + std::to_string(rewardCry) + " кри";
    return "+ " + std::to_string(rewardCroogls) + " " + CrooglWord(rewardCroogls);
}

void AdsManager::ShowNotice(const std::string& text, bool crystals) {
    if (adRewardNotification == nullptr) return;
    SetText(adRewardNotificationText, text);
    if (SceneObject* icon = scene().FindObject(kRewardNoticeIcon); icon && icon->sprite)
        icon->sprite->image = crystals ? kCrystalIcon : kCrooglIcon;
    adRewardNotification->active = true;
    if (adRewardNotification->animator) adRewardNotification->animator->Play(kRewardNoticeState);
    scene().sequences().Stop(noticeHide_);
    noticeHide_ =
        scene().sequences().Start(this).Wait(kRewardNoticeSeconds).Then([this] { Show(adRewardNotification, false); }).Id();
}

void AdsManager::BonusEffect(int index) {
    if (index < 0 || index >= kBonusEffects || bonusVFX[index] == nullptr) return;
    SceneObject* effect = bonusVFX[index];
    Show(effect, true);
    scene().sequences().Stop(effectHide_[index]);
    effectHide_[index] =
        scene().sequences().Start(this).Wait(kBonusEffectSeconds).Then([effect] { Show(effect, false); }).Id();
}

}  // namespace krugl
