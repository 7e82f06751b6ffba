#include "app/GameScene.h"

#include "engine/Scene.h"
#include "tasks/MathManager.h"
#include "ui/BattleScreen.h"

namespace krugl {

void BuildGameScene(Scene& scene) {
    BuildBattleScreen(scene);
    scene.Add<MathManager>();
}

}  // namespace krugl
