#include "battle/RandomManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "platform/Random.h"

namespace krugl {
namespace {

// Far beyond any luck a character can buy; a damaged record is held here
// so that the table stays within int. Every draw is then critical (or, for
// negative luck, normal), as it would be without the limit.
constexpr int kLuckLimit = 100'000'000;

}  // namespace

void RandomManager::Start() {
    gameManager = scene().Find<GameManager>();
    total = table[kNormal] + table[kLucky] + table[kCritical];
    LuckChangesTable();
}

void RandomManager::LuckChangesTable() {
    const int luck = std::clamp(gameManager->data.luck, -kLuckLimit, kLuckLimit);
    luckyHitChance = 3 * luck + 50;
    critHitChance = luck + 25;
    table[kNormal] = 975 - luck - luckyHitChance;
    table[kLucky] = luckyHitChance;
    table[kCritical] = critHitChance;
}

void RandomManager::CritChanceCount() { WalkTable(services().random->Range(0, total)); }

// The test is "at most", so the normal entry takes one draw more than its
// share and the critical one draw less.
void RandomManager::WalkTable(int draw) {
    randomNumber = draw;
    for (int entry = kNormal; entry <= kCritical; ++entry) {
        if (randomNumber <= table[entry]) {
            hitType[entry] = true;
            return;
        }
        randomNumber -= table[entry];
    }
}

}  // namespace krugl
