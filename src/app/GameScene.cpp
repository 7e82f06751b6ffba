#include "app/GameScene.h"

#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "economy/ResetStats.h"
#include "engine/Scene.h"
#include "state/SaveManager.h"
#include "tasks/MathManager.h"
#include "tasks/NotMainGameStaff.h"
#include "ui/BattleScreen.h"

namespace krugl {

// The order of the components is their creation and start order. The
// progress reset comes first, so that no component reads the record or
// the store before a new record has its first-start values.
void BuildGameScene(Scene& scene, bool testMode) {
    BuildBattleScreen(scene);
    scene.Add<ResetStats>();
    scene.Add<GameSettings>().testActive = testMode;
    scene.Add<GameManager>();
    scene.Add<SaveManager>();
    scene.Add<Hit>();
    scene.Add<Damage>();
    scene.Add<NotMainGameStaff>();
    scene.Add<MathManager>();
}

}  // namespace krugl
