#pragma once

namespace krugl {
class Game;
}

namespace krugl::balance {

// The store of a player who has won every Zelenera stage on easy and
// holds its five blocks (their keys only: the character gets none of their
// stat points), so that Chernozem's first stage is open to the level-1
// character of a new record. Saves, so that a new boot starts from there.
void OpenChernozemForANewCharacter(Game& game);

}  // namespace krugl::balance
