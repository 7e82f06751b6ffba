/*
 * Draws a boss's advert offer, works out rewards and credits them to the player's data. An offer
 * runs from AdLoot through Reward to GiveReward, which credits, saves, refreshes the counter and
 * then starts the notice, the shine and the extra time. Gifts go a shorter way, with just the
 * credit and the notice. Both ways share adRewardType and the reward amounts, which must be set
 * before RewardNotification reads them. Components are looked up at each use and may be absent.
 */
#include "services/AdsManager.h"

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "battle/WindowsForBattle.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/Counters.h"
#include "state/SaveManager.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/BossOffer.h"
#include "ui/screens/RewardNotice.h"
#include "ui/widgets/CrooglWord.h"

namespace krugl {
namespace {

struct LevelCroogls {
    int upToLvl;
    AdsManager::CrooglRange croogls;
};
// Sorted by rising level, because the first row that reaches the player's level wins.
constexpr LevelCroogls kLevelCroogls[] = {
    {10, {80, 120}},  {15, {120, 160}}, {20, {200, 240}}, {25, {240, 280}},
    {30, {280, 320}}, {35, {320, 360}}, {40, {360, 400}},
};
constexpr AdsManager::CrooglRange kHighLevelCroogls{400, 500};
constexpr const char* kBossBonusSound = "Бонус с Босса";
constexpr float kExtraSeconds = 2;

}  // namespace

// The scene objects are looked up once and may come back null, hence the checks wherever they are
// used.
void AdsManager::Start() {
    adRewardNotification = scene().FindObject(kRewardNotice);
    adRewardNotificationText = scene().FindObject(kRewardNoticeText);
    for (int i = 0; i < kBonusEffects; ++i) bonusVFX[i] = scene().FindObject(BonusEffectName(i));
    adLoot = scene().FindObject(kAdLoot);
    adLootElement = scene().FindObject(kAdLootElement);
    adLootText = scene().FindObject(kAdLootText);
    adLootImage[kCroogls] = kCrooglIcon;
    adLootImage[kCrystals] = kCrystalIcon;
}

void AdsManager::Update(float) {
    if (adLoot != nullptr && adLoot->active && !OfferStands()) ShowOffer(false);
}

// Gives 0 under the very condition on which Update has an offer to hide, so the two conditions
// must change together.
double AdsManager::QuietFor() const {
    return adLoot != nullptr && adLoot->active && !OfferStands() ? 0 : kQuietForever;
}

bool AdsManager::OfferStands() const {
    const GameSettings* settings = scene().Find<GameSettings>();
    const Monster* monster = scene().Find<Monster>();
    // Comparing the class with the one stored at the offer keeps a different boss from inheriting
    // it.
    return settings != nullptr && monster != nullptr && settings->gameSessionStarted &&
           monster->mobClass == Monster::kBoss && monster->setMobClass == offeredBoss_;
}

void AdsManager::ShowOffer(bool show) {
    if (adLoot == nullptr) return;
    adLoot->active = show;
    if (show && adLoot->animator) adLoot->animator->Play(kAdLootShowState);
}

void AdsManager::AdLoot() {
    if (adLootShow) return;
    const GameSettings* settings = scene().Find<GameSettings>();
    Monster* monster = scene().Find<Monster>();
    if (settings == nullptr || monster == nullptr) return;
    Random& random = *services().random;
    // Range leaves out its upper bound, so a bossBonus of 10 passes here one time in ten.
    if (random.Range(0, settings->bossBonus) != 0) return;
    adLootShow = true;
    monster->adLootShow = true;
    offeredBoss_ = monster->setMobClass;
    // Gives 0 or 1, which serves both as RewardType and as index into adLootImage.
    adRewardType = random.Range(0, 2);
    offeredType_ = adRewardType;
    SetText(adLootText, adRewardType == kCrystals ? "+ Кри" : "+ Круглы");
    if (adLootElement != nullptr && adLootElement->sprite) adLootElement->sprite->image = adLootImage[adRewardType];
    ShowOffer(true);
}

// Bounds are inclusive: level 10 draws from 80 to 120, level 11 from 120 to 160, and anything
// above 40 from 400 to 500.
AdsManager::CrooglRange AdsManager::CrooglsRewardRange(int playerLvl) {
    for (const LevelCroogls& row : kLevelCroogls)
        if (playerLvl <= row.upToLvl) return row.croogls;
    return kHighLevelCroogls;
}

// The permanent bonus applies to the amount already raised by difficulty, and halves round down:
// 101 at difLvl 1 becomes 151, and with the bonus 226.
int AdsManager::RaisedCrooglsReward(int drawn, int difLvl, bool crooglBonus) {
    int croogls = drawn;
    if (difLvl == 2) croogls *= 2;
    else if (difLvl == 1) croogls += croogls / 2;
    if (crooglBonus) croogls += croogls / 2;
    return croogls;
}

void AdsManager::CountCrooglsReward() {
    const GameManager* game = scene().Find<GameManager>();
    const GameSettings* settings = scene().Find<GameSettings>();
    if (game == nullptr || settings == nullptr) return;
    const CrooglRange range = CrooglsRewardRange(game->data.playerLvl);
    // The one added makes the highest amount reachable.
    const int drawn = services().random->Range(range.lowest, range.highest + 1);
    rewardCroogls = RaisedCrooglsReward(drawn, settings->difLvl, game->data.bonus_croogls == 1);
}

void AdsManager::Reward() {
    adRewardType = offeredType_;
    // Both amounts are drawn whatever the offer was; adRewardType decides which one is credited.
    CountCrooglsReward();
    Random& random = *services().random;
    rewardCry = random.Range(3, 6);
    // One value out of 0 to 4, so one time in five. The doubling comes on top of the difficulty
    // and the permanent bonus.
    if (random.Range(0, 5) == 3) {
        rewardCroogls *= 2;
        rewardCry *= 2;
    }
    GiveReward();
}

// Credits the type and amounts as they stand, so a caller other than Reward has to set them first.
void AdsManager::GiveReward() {
    GameManager* game = scene().Find<GameManager>();
    AudioManager* audio = scene().Find<AudioManager>();
    // An unknown type is logged and only the sound plays: nothing is credited and the offer stays
    // on screen.
    if (adRewardType != kCroogls && adRewardType != kCrystals) {
        services().log->Debug("Нет такой награды за рекламу");
        if (audio) audio->Play(kBossBonusSound);
        return;
    }
    ShowOffer(false);
    if (game != nullptr) {
        Data& data = game->data;
        if (adRewardType == kCrystals) {
            data.mana = SaturatingAdd(data.mana, rewardCry);
            // Saved right after the credit, before the counter on screen is touched.
            Save();
            if (WindowsForBattle* windows = scene().Find<WindowsForBattle>()) windows->ShowCrystals(data.mana);
        } else {
            data.croogls = SaturatingAdd(data.croogls, rewardCroogls);
            Save();
            if (SmoothNumbersUpdate::instance) SmoothNumbersUpdate::instance->ShowBalance(data.croogls);
        }
    }
    RewardNotification();
    BonusEffect(adRewardType);
    GiveExtraSeconds();
    if (audio) audio->Play(kBossBonusSound);
}

void AdsManager::GiveExtraSeconds() {
    GameManager* game = scene().Find<GameManager>();
    const GameSettings* settings = scene().Find<GameSettings>();
    const Monster* monster = scene().Find<Monster>();
    const Player* player = scene().Find<Player>();
    if (game == nullptr || settings == nullptr || monster == nullptr || player == nullptr) return;
    if (!settings->gameSessionStarted || !monster->engaged || monster->mobCurrentHP <= 0 || player->dead) return;
    // Goes past the usual maximum on purpose: with maxTimeLeft at 10 the timer restarts at 12.
    game->timeLeft = settings->maxTimeLeft + kExtraSeconds;
    game->TimerBarUpdate();
}

void AdsManager::GiveRewardForBlockAd() {
    Random& random = *services().random;
    int crystals = random.Range(3, 6);
    if (random.Range(0, 5) == 3) crystals *= 2;
    CreditCrystals(crystals);
}

void AdsManager::GiveCry(int value) { CreditCrystals(value); }

void AdsManager::CreditCrystals(int value) {
    // NoticeText reads the amount from this field, so it is set even though the credit uses the
    // parameter.
    rewardCry = value;
    if (GameManager* game = scene().Find<GameManager>()) {
        game->data.mana = SaturatingAdd(game->data.mana, value);
        Save();
        if (WindowsForBattle* windows = scene().Find<WindowsForBattle>()) windows->ShowCrystals(game->data.mana);
    }
    // Overwrites the type of whatever was credited before, and has to precede the notice, which
    // picks its text and icon by it.
    adRewardType = kCrystals;
    RewardNotification();
}

// The croogl twin of CreditCrystals; neither shows the shine nor touches the hit timer.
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
    // The text and icon choice are captured by value, so a credit during the wait cannot alter
    // this notice. The sequence is not stopped by later credits, and each one gets its turn.
    scene().sequences().Start(this).Wait(kNoticeDelay).Then([this, text, crystals] { ShowNotice(text, crystals); });
}

std::string AdsManager::NoticeText() const {
    // Any type but croogls is told as crystals, matching the icon choice in RewardNotification:
    // four of them read "+ 4 кри".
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
    // A notice still on screen has its hiding pending; left running, that would cut the new notice
    // short.
    scene().sequences().Stop(noticeHide_);
    noticeHide_ =
        scene().sequences().Start(this).Wait(kRewardNoticeSeconds).Then([this] { Show(adRewardNotification, false); }).Id();
}

void AdsManager::BonusEffect(int index) {
    // The index follows RewardType, and a value outside the array or an effect the scene lacks is
    // passed over.
    if (index < 0 || index >= kBonusEffects || bonusVFX[index] == nullptr) return;
    SceneObject* effect = bonusVFX[index];
    Show(effect, true);
    // Each shine has its own pending hide, so repeating one extends it without disturbing the
    // other.
    scene().sequences().Stop(effectHide_[index]);
    effectHide_[index] =
        scene().sequences().Start(this).Wait(kBonusEffectSeconds).Then([effect] { Show(effect, false); }).Id();
}

}  // namespace krugl
