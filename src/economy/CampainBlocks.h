#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"

namespace krugl {

class Prefs;
class SceneObject;

// The campaign's reward track: for every world and difficulty five blocks,
// each bought with croogls or with adverts, one after another, each giving
// one reward once. Some stages wait for a block before the next one opens.
class CampainBlocks final : public Component {
public:
    struct Track {
        int world = 0, difficulty = 0;
        bool operator==(const Track&) const = default;
    };

    void Start() override;
    void Update(float dt) override;
    double QuietFor() const override;

    // The panel over the map for the current world and difficulty.
    void CampainBlocksBundle();
    void HideAllBlocks();
    void BuyBlock(int block);
    // A block's advert button: the advert's reward will go to this block.
    void WatchAdBlock(int block);
    // One advert watched for the block; the last one activates it.
    void WatchAdsForBlock(int block);
    void MinusPlayerLvlPrice();

    // The world of "WorldNumber" with that world's chosen difficulty;
    // nothing for another world.
    std::optional<Track> Current() const;
    // The only block of the track that can be bought or watched for: the
    // first one not active; nothing once all are.
    std::optional<int> UsableBlock(const Track& track) const;
    static bool Active(const Prefs& prefs, int world, int difficulty, int block);
    // After a win on `stage`, the next stage waits for a block not yet active
    // on that difficulty.
    static bool NextStageWaits(const Prefs& prefs, int stage, int difficulty);
    // Adverts still to watch for a block, within its starting count.
    int AdsLeft(const Track& track, int block) const;

private:
    void BindActions();
    void WriteStartingAdCounts();
    void ApplyButtonStates();
    // The block is the track's usable one; says so in the log otherwise.
    bool Usable(const Track& track, int block) const;
    void ActivatingBlock(const Track& track, int block, const std::string& way);
    void ActivateBlockReward(const Track& track, int block);
    void RefreshBlocks(const Track& track);
    void WriteLabels(const Track& track);
    void Celebrate();
    void ShowPathButton(bool shown);

    SceneObject* _allBlocks = nullptr;
    std::optional<Track> shown_;  // what the open panel shows
};

}  // namespace krugl
