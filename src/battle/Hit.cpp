#include "battle/Hit.h"

#include "battle/GameManager.h"
#include "engine/Scene.h"

namespace krugl {

void Hit::Start() { gameManager = scene().Find<GameManager>(); }

void Hit::HitMatchButtonOne() {
    if (matchBtn == kRight)
        gameManager->rightAnswers += 1;
    else
        gameManager->wrongAnswers += 1;
}

}  // namespace krugl
