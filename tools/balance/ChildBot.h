#pragma once
#include <cstdint>
#include <random>
#include <string>

#include "StageTable.h"

namespace krugl {
class Game;
class ManualClock;
class Scene;
}  // namespace krugl

namespace krugl::balance {

struct ChildStyle {
    double accuracy = 0.85;     // the chance that an answer is right
    double answerSeconds = 4;   // game seconds of thinking before each answer
    int maxAttempts = 40;       // a stage not passed after these is a wall
};

// A child playing the campaign on easy through the buttons of the screen:
// it answers after thinking, closes the story's words, declines to go on
// after a death (no adverts, no crystals spent), replays a stage until it
// has 80 % (the map opens the next one only then), and spends its croogls
// between attempts:
//  - when "Дальше" waits for a campaign block, it saves every croogl for
//    that block and replays the stage until it can buy it;
//  - before replaying a stage it lost, from level 10, a damage potion and
//    then an HP potion at 25 %, each when none of its kind runs;
//  - then levels while the croogls last, vitality, intelligence and luck in
//    turn.
// It plays on with the death debuff; after a second defeat in a row it takes
// a break until the debuff has lifted.
class ChildBot {
public:
    ChildBot(Game& game, ManualClock& clock, ChildStyle style, std::uint64_t seed);

    // Plays `stage` from wherever the game stands (its battle running, an
    // end window or the menu) until it is passed or is a wall.
    StageRow PlayStage(int stage);

private:
    struct Attempt {
        bool won = false;
        bool died = false;
        bool ended = false;  // the end window came
    };

    Scene& Current() const;
    void Frame();
    bool Press(const std::string& action);
    bool InBattleOf(int stage) const;
    bool StartStage(int stage);
    Attempt PlayAttempt();
    void Think();
    void AnswerTask(bool right);
    void CloseWhatStopsTheBattle();
    bool AwaitedBlockBought();
    void Spend(bool lostBefore);
    void BuyPotions();
    void BuyLevels();
    double TakeBreak();

    Game& game_;
    ManualClock& clock_;
    ChildStyle style_;
    std::mt19937_64 draws_;
    std::bernoulli_distribution right_;
    long long frames_ = 0;
    int statTurn_ = 0;
    int potionsBought_ = 0;
    std::string thoughtTask_;
    double thinkingLeft_ = -1;
    int defeatsInARow_ = 0;
    bool awaitingBlock_ = false;
};

}  // namespace krugl::balance
