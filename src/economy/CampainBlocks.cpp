/*
 * Opens the reward blocks that hold back the stages, for croogls or for watched adverts. A track
 * is a world with its chosen difficulty, and its five blocks open strictly in order. Both ways of
 * paying check Usable and meet in ActivatingBlock, which sets the block's key, gives the reward
 * listed in kRewards, redraws the panel and celebrates. Progress is kept in the prefs, so the
 * static checks can answer from them alone, while shown_ only remembers which track the open panel
 * was drawn for.
 */
#include "economy/CampainBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "battle/GameManager.h"
#include "economy/CampainBlockTables.h"
#include "economy/PlayerLevels.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/FBManager.h"
#include "services/RewardedAdMob.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/CampainNumbers.h"
#include "tasks/DifficultyChoice.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/scenery/Worlds.h"
#include "ui/screens/BattlePanels.h"
#include "ui/screens/BattleWindows.h"
#include "ui/screens/BlocksPanel.h"
#include "ui/screens/CampainPanel.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/screens/TableWindows.h"
#include "ui/screens/TierRows.h"

namespace krugl {
namespace {

using namespace campain;

constexpr int kBlockAdReward = 4;
constexpr int kVibrationMs = 250;
// The first is subtracted from the stored factor, the second multiplies the price already in the
// record; MinusPlayerLvlPrice uses both.
constexpr float kLevelPriceCut = 0.1f, kLevelPriceLeft = 0.9f;
constexpr float kPotionPriceCut = 0.2f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0.34f, 1, 0, 1};

// Each gift has its own case in ActivateBlockReward, so a new one needs a case there and a place
// in kRewards.
enum class Gift {
    FirstLuck,  // luck, and the about page's marker in the first block's place
    AllStats,
    Vit,
    Int,
    Luck,
    Combo,
    ChernozemRoad,  // the world, its card and arrow, Zelenera's hard difficulty
    Upgrades,       // the menu's upgrades button
    ZeleneraHardest,
    LevelPrice,
    PotionPrice,
    ChernozemKinds,  // Chernozem's other monsters and bosses
    ChernozemHard,   // its difficulty button and hard difficulty
    ChernozemHardest,
};
// The amount counts for FirstLuck, AllStats, Vit, Int and Luck; the other gifts ignore it and
// leave it at 0.
struct Reward {
    Gift gift;
    int amount = 0;
};
// Laid out like kBlockDescription, by world, difficulty and block. The text the player reads comes
// from that table and the effect from this one, so the two must be changed together: the very
// first block promises luck +5 there and gives 5 here.
constexpr BlockTable<Reward> kRewards = {
    {
        {{Gift::FirstLuck, 5}, {Gift::AllStats, 3}, {Gift::Combo}, {Gift::AllStats, 5}, {Gift::ChernozemRoad}},
        {{Gift::Upgrades}, {Gift::Vit, 5}, {Gift::Int, 5}, {Gift::Luck, 10}, {Gift::ZeleneraHardest}},
        {{Gift::LevelPrice}, {Gift::Vit, 10}, {Gift::Int, 10}, {Gift::Luck, 15}, {Gift::AllStats, 10}},
    },
    {
        {{Gift::Luck, 10}, {Gift::LevelPrice}, {Gift::ChernozemKinds}, {Gift::AllStats, 10}, {Gift::ChernozemHard}},
        {{Gift::PotionPrice}, {Gift::Vit, 10}, {Gift::Int, 10}, {Gift::Luck, 15}, {Gift::ChernozemHardest}},
        {{Gift::LevelPrice}, {Gift::Vit, 15}, {Gift::Int, 15}, {Gift::Luck, 20}, {Gift::AllStats, 15}},
    },
};

// The tables are plain arrays, where an index outside the bounds is undefined behaviour, so
// lookups that cannot vouch for their indexes ask here first.
bool InTables(int world, int difficulty, int block) {
    return world >= 0 && world < kTotalWorlds && difficulty >= 0 && difficulty < kTotalDiffLvls && block >= 0 &&
           block < kTotalBlocks;
}

// The short general form, "0.9".
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// Never lowers a value: a store already at 2 stays at 2 when a gift raises it to 1, so a block
// opened late takes no difficulty away.
void RaiseTo(Prefs& prefs, const IntKey& key, int value) {
    if (Read(prefs, key) < value) Write(prefs, key, value);
}

}  // namespace

void CampainBlocks::Start() {
    _allBlocks = scene().FindObject(kCampainPanel);
    BindActions();
    WriteStartingAdCounts();
    ApplyButtonStates();
}

void CampainBlocks::BindActions() {
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using Act = std::function<void()>;
    using IntAct = std::function<void(int)>;
    actions.Add("CampainBlocks.CampainBlocksBundle", BtnSound::Clicking(click, Act([this] { CampainBlocksBundle(); })));
    actions.Add("CampainBlocks.HideAllBlocks", BtnSound::Clicking(click, Act([this] { HideAllBlocks(); })));
    // Bound without the click wrapper the other three have; a successful purchase plays its own
    // sound in Celebrate.
    actions.AddWithInt("CampainBlocks.BuyBlock", IntAct([this](int b) { BuyBlock(b); }));
    actions.AddWithInt("CampainBlocks.WatchAdBlock",
                       BtnSound::Clicking(click, IntAct([this](int b) { WatchAdBlock(b); })));
}

void CampainBlocks::WriteStartingAdCounts() {
    Prefs& prefs = *services().prefs;
    // Without this check each start would put the counts back to the table's and undo the adverts
    // already watched.
    if (Read(prefs, keys::AdsValuesSett) != 0) return;
    for (int w = 0; w < kTotalWorlds; ++w)
        for (int d = 0; d < kTotalDiffLvls; ++d)
            for (int b = 0; b < kTotalBlocks; ++b) Write(prefs, keys::BlockAdValue(w, d, b), kBlockAdsToWatch[w][d][b]);
    // Written last, so a fill that was cut short is repeated at the next start instead of staying
    // half done.
    Write(prefs, keys::AdsValuesSett, 1);
}

// The rewards that live in button states, whatever the scene built them as.
void CampainBlocks::ApplyButtonStates() {
    const Prefs& prefs = *services().prefs;
    // The same block gives Gift::ChernozemRoad, which enables these two buttons during play; here
    // they are worked out again from its key.
    const bool road = Active(prefs, 0, 0, 4);
    SetUsable(scene().FindObject(WorldCardName(1)), road);
    SetUsable(scene().FindObject(DiffBtnName(0)), road);
    // Blocks open in order, so an open block 4 implies block 2. The button is only switched off
    // here, never on: with either block open it stays as the scene has it.
    if (!road && !Active(prefs, 0, 0, 2)) SetUsable(scene().FindObject(kComboButton), false);
    SetUsable(scene().FindObject(DiffBtnName(1)), Active(prefs, 1, 0, 4));
}

// Checks of the track.

std::optional<CampainBlocks::Track> CampainBlocks::Current() const {
    const Prefs& prefs = *services().prefs;
    const int world = Read(prefs, keys::WorldNumber);
    // Any world number but 0 and 1 has no track, and the methods that start from Current then
    // return without doing anything.
    if (world != 0 && world != 1) return std::nullopt;
    return Track{world, ChosenDifficulty(prefs, world == 0 ? DifficultyChoice::Zelenera : DifficultyChoice::Chernozem)};
}

bool CampainBlocks::Active(const Prefs& prefs, int world, int difficulty, int block) {
    return Read(prefs, keys::Block(world, difficulty, block)) == 1;
}

std::optional<int> CampainBlocks::UsableBlock(const Track& track) const {
    // Gives the lowest block still closed: with 0 and 1 open it is 2. With the five open there is
    // no answer.
    for (int b = 0; b < kTotalBlocks; ++b)
        if (!Active(*services().prefs, track.world, track.difficulty, b)) return b;
    return std::nullopt;
}

bool CampainBlocks::Usable(const Track& track, int block) const {
    // An empty optional equals no number, so a finished track refuses every block, and a number
    // outside 0 to 4 is refused as well. BuyBlock relies on this before it indexes the price table
    // by block.
    if (UsableBlock(track) == block) return true;
    services().log->Debug("Блок " + std::to_string(block) + " сейчас не открыть");
    return false;
}

bool CampainBlocks::NextStageWaits(const Prefs& prefs, int stage, int difficulty) {
    // No stage stands twice in the table, so the first match decides. Stage 5 is world 0, block 1:
    // the next stage waits until that block is open on the given difficulty. Stage 6 is in neither
    // row and gives false.
    for (int w = 0; w < kTotalWorlds; ++w)
        for (int b = 0; b < kTotalBlocks; ++b)
            if (kGateStages[w][b] == stage) return !Active(prefs, w, difficulty, b);
    return false;
}

int CampainBlocks::AdsLeft(const Track& track, int block) const {
    if (!InTables(track.world, track.difficulty, block)) return 0;
    const int start = kBlockAdsToWatch[track.world][track.difficulty][block];
    // The store may hold -1 once a block has opened through adverts, and the clamp turns that into
    // 0. A count above the table's starting value is cut down to it.
    return std::clamp(Read(*services().prefs, keys::BlockAdValue(track.world, track.difficulty, block)), 0, start);
}

// The panel.

void CampainBlocks::CampainBlocksBundle() {
    const std::optional<Track> track = Current();
    if (!track) return;
    // Remembered so that Update can tell when the drawn track is no longer the current one.
    shown_ = track;
    Show(_allBlocks, true);
    ShowPathButton(true);
    WriteLabels(*track);
    RefreshBlocks(*track);
    if (auto* numbers = scene().Find<CampainNumbers>()) numbers->UpdateStageNmb();
}

void CampainBlocks::HideAllBlocks() {
    Show(_allBlocks, false);
    ShowPathButton(false);
    shown_.reset();
}

// In the rewards button's place while the panel is open.
void CampainBlocks::ShowPathButton(bool shown) {
    Show(scene().FindObject(kMapPathButton), shown);
    Show(scene().FindObject(kMapRewardsButton), !shown);
}

// The world's tab or its difficulty button may change the track under the
// open panel.
void CampainBlocks::Update(float) {
    // A hidden parent counts as closed too, so the panel is redrawn only while it can be seen.
    if (_allBlocks == nullptr || !_allBlocks->ActiveInHierarchy()) return;
    if (Current() != shown_) CampainBlocksBundle();
}

double CampainBlocks::QuietFor() const {
    // The same condition as in Update: 0 asks for it at once when the track has changed under the
    // open panel. The two have to be changed together, or a redraw could wait for some other
    // cause.
    return _allBlocks != nullptr && _allBlocks->ActiveInHierarchy() && Current() != shown_ ? 0 : kQuietForever;
}

void CampainBlocks::WriteLabels(const Track& track) {
    for (int b = 0; b < kTotalBlocks; ++b) {
        const std::string block = BlockName(b);
        SetText(scene().FindObject(block + kBlockDescriptionText), kBlockDescription[track.world][track.difficulty][b]);
        // Taken from the store through AdsLeft, not from the table, because the count goes down
        // with each advert watched.
        SetText(scene().FindObject(block + kBlockAdCount), std::to_string(AdsLeft(track, b)));
        SetText(scene().FindObject(block + kBlockBuyPrice),
                std::to_string(kBlockPrice[track.world][track.difficulty][b]) + " кр");
    }
}

// An active block gives its place to its tier's row, and only the first
// inactive block is uncovered.
void CampainBlocks::RefreshBlocks(const Track& track) {
    const Prefs& prefs = *services().prefs;
    for (int b = 0; b < kTotalBlocks; ++b) {
        const bool active = Active(prefs, track.world, track.difficulty, b);
        // With blocks 0 and 1 open, 2 to 4 keep their places. Open block 1 takes the plug off
        // block 2, while closed blocks 2 and 3 leave the plugs on 3 and 4.
        Show(scene().FindObject(BlockName(b)), !active);
        // The rows of both worlds are set each time, so those of the world just left disappear
        // when the tab changes.
        for (int w = 0; w < kTotalWorlds; ++w)
            Show(scene().FindOptional(TierRowName(w, b)), active && w == track.world);
        if (b + 1 < kTotalBlocks) Show(scene().FindObject(BlockPlugName(b + 1)), !active);
    }
    // The row in the last slot and the panel's hint both follow the last block of the track.
    const bool lastActive = Active(prefs, track.world, track.difficulty, kTotalBlocks - 1);
    for (int w = 0; w < kTotalWorlds; ++w)
        Show(scene().FindOptional(TierRowName(w, kCampainSlots - 1)), lastActive && w == track.world);
    Show(scene().FindObject(kCampainPanelTitle), !Active(prefs, track.world, track.difficulty, 0));
    Show(scene().FindObject(kCampainPanelHint), !lastActive);
}

// Buying and watching.

void CampainBlocks::BuyBlock(int block) {
    const std::optional<Track> track = Current();
    // Asked before the price is looked up and before anything is paid, so a second press on a
    // block that has just opened costs nothing.
    if (!track || !Usable(*track, block)) return;
    Data& data = scene().Find<GameManager>()->data;
    const int price = kBlockPrice[track->world][track->difficulty][block];
    if (data.croogls < price) {
        if (auto* ui = scene().Find<UIManager>()) ui->NotificationNoCroogls();
        return;
    }
    data.croogls -= price;
    if (auto* save = scene().Find<SaveManager>()) save->Save();
    if (auto* ui = scene().Find<UIManager>()) {
        ui->RefreshMenu();
        ui->RefreshHud();
    }
    ActivatingBlock(*track, block, "croogls_");
}

void CampainBlocks::WatchAdBlock(int block) {
    const std::optional<Track> track = Current();
    if (!track || !Usable(*track, block)) return;
    RewardedAdMob* ads = scene().Find<RewardedAdMob>();
    if (ads == nullptr) return;
    // ShowRewardedAd is given only the reward's number, so the block has to be told beforehand.
    ads->WhatCampainBlock(block);
    ads->ShowRewardedAd(kBlockAdReward);
}

// The advert's reward may come for a block that was bought while it
// played: then there is nothing left to count.
void CampainBlocks::WatchAdsForBlock(int block) {
    const std::optional<Track> track = Current();
    if (!track || !Usable(*track, block)) return;
    // A block at 3 goes to 2 and gets a new label; one at 1 goes to 0 and opens. The first block
    // of each track starts at 0, so a single advert takes it to -1 and opens it.
    const int left = AdsLeft(*track, block) - 1;
    Write(*services().prefs, keys::BlockAdValue(track->world, track->difficulty, block), left);
    if (left <= 0) {
        ActivatingBlock(*track, block, "ads_");
        return;
    }
    SetText(scene().FindObject(BlockName(block) + kBlockAdCount), std::to_string(left));
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Блок за рекламу");
}

// The key is set first: whatever the reward does, the block is spent.
void CampainBlocks::ActivatingBlock(const Track& track, int block, const std::string& way) {
    Write(*services().prefs, keys::Block(track.world, track.difficulty, block), 1);
    ActivateBlockReward(track, block);
    // Draws from the keys, so it has to come after the write above.
    RefreshBlocks(track);
    // The name carries the way of paying, then world, difficulty and block counted from 0, as in
    // camp_block_activ_by_ads_0_1_2.
    if (FBManager::instance)
        FBManager::instance->FBEvent("camp_block_activ_by_" + way + std::to_string(track.world) + "_" +
                                     std::to_string(track.difficulty) + "_" + std::to_string(block));
    Celebrate();
}

// The map and "Дальше" of an end window under it follow what just opened.
void CampainBlocks::Celebrate() {
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Покупка Блока");
    if (SceneObject* map = scene().FindObject(kMapButton); map && map->button) map->button->color = kWhite;
    if (auto* ui = scene().Find<UIManager>()) {
        // Comes before the colour check, which turns the button green only if it is interactable
        // by then.
        ui->ReopenNextStage();
        if (ui->goNext && ui->goNext->button && ui->goNext->button->interactable) ui->goNext->button->color = kGreen;
        ui->DrawMap();
    }
    if (services().vibration) services().vibration->Vibrate(kVibrationMs);
}

// The rewards.

void CampainBlocks::ActivateBlockReward(const Track& track, int block) {
    // kRewards is indexed directly below, so a track or block outside it has to leave here.
    if (!InTables(track.world, track.difficulty, block)) {
        services().log->Debug("Нет такого Блока");
        return;
    }
    // A copy of a constant entry: the gift picks the case and the amount goes with it.
    const Reward reward = kRewards[track.world][track.difficulty][block];
    Prefs& prefs = *services().prefs;
    PlayerLevels* levels = scene().Find<PlayerLevels>();
    UIManager* ui = scene().Find<UIManager>();
    switch (reward.gift) {
        case Gift::FirstLuck:
            levels->AddLuck(reward.amount);
            // The two markers change places on the screen at once, and the keys below put the same
            // step on record.
            Show(ui->aboutScreamer, true);
            Show(ui->firstBlockScreamer, false);
            Write(prefs, keys::AboutCampainScreamer, 1);
            Write(prefs, keys::FirstBlockBought, 1);
            break;
        case Gift::AllStats:
            levels->AddAllParameters(reward.amount);
            break;
        case Gift::Vit:
            levels->AddVit(reward.amount);
            break;
        case Gift::Int:
            levels->AddInt(reward.amount);
            break;
        case Gift::Luck:
            levels->AddLuck(reward.amount);
            break;
        case Gift::Combo:
            // Writes no key of its own; at the next start ApplyButtonStates works the button out
            // from the block's key.
            SetUsable(scene().FindObject(kComboButton), true);
            break;
        case Gift::ChernozemRoad:
            SetUsable(scene().FindObject(WorldCardName(1)), true);
            SetUsable(scene().FindObject(DiffBtnName(0)), true);
            // The highest difficulty is a stored value, unlike the button states above, so writing
            // it once here is enough.
            RaiseTo(prefs, keys::MaxDiffLvlZelenera, 1);
            if (auto* worlds = scene().Find<Worlds>()) worlds->ShowArrowToNextWorld();
            break;
        case Gift::Upgrades:
            Write(prefs, keys::PlayerUpgrades, 1);
            ui->ShowMarker(6);
            Write(prefs, keys::MenuWin, 1);
            break;
        case Gift::ZeleneraHardest:
            RaiseTo(prefs, keys::MaxDiffLvlZelenera, 2);
            break;
        case Gift::LevelPrice:
            MinusPlayerLvlPrice();
            break;
        case Gift::PotionPrice: {
            const FloatKey& key = keys::PotionsPriceMinusPercent;
            // BaffTimers multiplies its prices by this factor: going from 1 to 0.8 brings a potion
            // of 250 down to 200. The key's own lowest value is the floor.
            Write(prefs, key, std::max(key.lowest, Read(prefs, key) - kPotionPriceCut));
            break;
        }
        case Gift::ChernozemKinds:
            Write(prefs, keys::AllChernozemMonstersAvailability, 1);
            Write(prefs, keys::AllChernozemBossesAvailability, 1);
            break;
        case Gift::ChernozemHard:
            SetUsable(scene().FindObject(DiffBtnName(1)), true);
            RaiseTo(prefs, keys::MaxDiffLvlChernozem, 1);
            break;
        case Gift::ChernozemHardest:
            RaiseTo(prefs, keys::MaxDiffLvlChernozem, 2);
            break;
    }
}

void CampainBlocks::MinusPlayerLvlPrice() {
    Prefs& prefs = *services().prefs;
    const FloatKey& key = keys::PlayerLvlUpPriceMinusPercent;
    // Three blocks carry this gift, so the cuts add up: a factor of 1 goes to 0.9, 0.8 and 0.7,
    // unless the key's lowest value stops it sooner.
    const float factor = std::max(key.lowest, Read(prefs, key) - kLevelPriceCut);
    Write(prefs, key, factor);
    services().log->Debug("Цена увеличения уровня теперь " + General(factor));
    Data& data = scene().Find<GameManager>()->data;
    // The price already in the record is lowered on the spot, without waiting for the next level.
    // It is rounded, not truncated: 333 gives 299.7 and becomes 300.
    data.lvlPrice = int(std::nearbyint(float(data.lvlPrice) * kLevelPriceLeft));
    // lvlPrice belongs to the record and not to the prefs, and the save in BuyBlock was made
    // before this change, so another one is needed.
    if (auto* save = scene().Find<SaveManager>()) save->Save();
}

}  // namespace krugl
