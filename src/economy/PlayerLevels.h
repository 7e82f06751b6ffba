#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

class GameManager;
class Player;
class RandomManager;
class SaveManager;
class WindowsForBattle;

// The character's growth: levels bought with croogls, each raising one
// stat and the next level's price, stat points given by the campaign, and
// the scrolls of wisdom bought one after another.
class PlayerLevels final : public Component {
public:
    static constexpr int kScrollsPrice = 50;
    // Dearer levels refused for croogls are offered for crystals.
    static constexpr int kCrystalOfferFrom = 150;

    void Awake() override;
    void Start() override;

    // The character sheet's "+" buttons: a level for croogls.
    void VitPlus();
    void IntPlus();
    void LuckPlus();
    // A level with its stat, paid for elsewhere.
    void Vit();
    void Int();
    void Luck();
    // Campaign rewards: stat points without a level.
    void AddAllParameters(int value);
    void AddVit(int value);
    void AddInt(int value);
    void AddLuck(int value);
    void NotEnoughCroogls();

    void ScrollBuy();
    void ReadScroll(int scroll);
    void CloseScroll();
    // The scroll window as the scrolls bought so far leave it.
    void ScrollsStatus();

    // The price of the level after `playerLvl`, from the current one.
    static int NextLvlPrice(int playerLvl, int lvlPrice, float priceFactor);

private:
    enum Stat { kVitality = 0, kIntelligence = 1, kLuck = 2 };

    bool FirstPressThisFrame();
    void BuyLevel(int stat);
    void GrantLevel(int stat);
    void AddHitPointsOfLevel();
    void PlayerLvlAnalytics();
    int ScrollsBought() const;
    void Saved();

    GameManager* gameManager = nullptr;
    SaveManager* saveManager = nullptr;
    Player* player = nullptr;
    RandomManager* randomManager = nullptr;
    WindowsForBattle* windows = nullptr;
    OncePerFrame press_;
};

}  // namespace krugl
