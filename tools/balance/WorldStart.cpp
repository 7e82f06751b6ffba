/*
 * Fills the game's prefs with a finished first world on easy, moves the world number to the
 * second, and saves once after all the writes so that they are included.
 */
#include "WorldStart.h"

#include "game/Game.h"
#include "state/PrefKeys.h"
#include "tasks/LvlSelect.h"

namespace krugl::balance {
namespace {

constexpr int kEasy = 0;
constexpr int kZelenera = 0;
constexpr int kChernozem = 1;
constexpr int kBlocks = 5;
constexpr int kBestScore = 100;

}  // namespace

void OpenChernozemForANewCharacter(Game& game) {
    Prefs& prefs = *game.services().prefs;
    Write(prefs, keys::FirstGameStart, 1);
    Write(prefs, keys::FirstTwoLvlsWasPased, 1);
    for (int stage = 0; stage < LvlSelect::kWorldStages; ++stage) {
        // A score of 100 clears the 80 % the map needs to open the next stage.
        Write(prefs, keys::StageScore(kEasy, stage), kBestScore);
        Write(prefs, keys::StagePasses(kEasy, stage), 1);
    }
    for (int block = 0; block < kBlocks; ++block) Write(prefs, keys::Block(kZelenera, kEasy, block), 1);
    Write(prefs, keys::MaxDiffLvlZelenera, 1);
    Write(prefs, keys::WorldNumber, kChernozem);
    game.SaveProgress();
}

}  // namespace krugl::balance
