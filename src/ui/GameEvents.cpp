#include "ui/GameEvents.h"

#include "battle/Player.h"
#include "engine/Scene.h"

namespace krugl {

void GameEvents::Start() {
    player = scene().Find<Player>();
}

// The story's monologues are not in the game yet; none is shown and no
// story key is written, so each will still come once when they arrive.
// Until then every stage start leads into the walk.
void GameEvents::StartPlayerMonologueAfterHeAppears(int /*stage*/) { player->PlayerFirstSteps(); }

void GameEvents::StartPlayerMonologueAfterMonsterSlayed(int /*mobClass*/) { player->SetMoving(); }

}  // namespace krugl
