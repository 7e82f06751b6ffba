#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// Credits the croogls and crystals that adverts and gifts give, and tells
// the player of each with the reward notice.
class AdsManager final : public Component {
public:
    static constexpr float kNoticeDelay = 1.8f;
    static constexpr float kBonusEffectSeconds = 2;
    enum RewardType { kCroogls = 0, kCrystals = 1 };

    void Start() override;
    // Hides the boss's offer once its boss is slain or the session is over.
    void Update(float dt) override;
    double QuietFor() const override;

    // A boss lived through a hit: one chance in the session's bossBonus to
    // offer an advert bonus, at most once per scene load.
    void AdLoot();
    // The boss's advert was watched: croogls or crystals, as offered.
    void Reward();
    void CountCrooglsReward();
    void GiveReward();

    struct CrooglRange {
        int lowest, highest;  // both included
    };
    // The boss's croogl bonus drawn for a character level, and what the
    // session's difficulty and the permanent croogl bonus make of a draw.
    static CrooglRange CrooglsRewardRange(int playerLvl);
    static int RaisedCrooglsReward(int drawn, int difLvl, bool crooglBonus);

    // A campaign block's advert, the first look at the campaign's about
    // page, a cat's sound: 3 to 5 crystals, doubled one time in five.
    void GiveRewardForBlockAd();
    void GiveCry(int value);
    void GiveCroogls(int value);
    // The reward's shine over its counter for two seconds: 0 croogls,
    // 1 crystals. The boss's advert bonus shows it with its credit.
    void BonusEffect(int index);

    int rewardCroogls = 0;
    int rewardCry = 0;
    int adRewardType = kCroogls;
    SceneObject* adRewardNotificationText = nullptr;
    SceneObject* adRewardNotification = nullptr;  // the notice, with its animator
    SceneObject* bonusVFX[2] = {};  // [0] croogls, [1] crystals
    bool adLootShow = false;
    SceneObject* adLoot = nullptr;
    SceneObject* adLootElement = nullptr;
    SceneObject* adLootText = nullptr;
    const char* adLootImage[2] = {};  // by reward type

private:
    void CreditCrystals(int value);
    void Save();
    // 1.8 s after a credit, the notice tells of it and then goes away.
    // Its text is taken at the credit, so that two credits close together
    // each tell their own amount.
    void RewardNotification();
    std::string NoticeText() const;
    void ShowNotice(const std::string& text, bool crystals);

    bool OfferStands() const;
    void ShowOffer(bool show);
    // The hit timer starts afresh with two seconds more, but only at a live
    // monster the player stands at: after a kill it rests for the walk.
    void GiveExtraSeconds();

    // What the boss offered, kept apart from adRewardType, which a gift
    // credited meanwhile changes; and which monster of the stage it was.
    int offeredType_ = kCroogls;
    int offeredBoss_ = -1;
    // The sequences that hide the notice and the shines shown.
    int noticeHide_ = 0;
    int effectHide_[2] = {};
};

}  // namespace krugl
