#include "game/GameScene.h"

#include "battle/Croogls.h"
#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/MobStats.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "battle/Projectiles.h"
#include "battle/RandomManager.h"
#include "battle/Spells.h"
#include "economy/BaffTimers.h"
#include "economy/CampainBlocks.h"
#include "economy/CrystalOffer.h"
#include "economy/HeartsTimer.h"
#include "economy/PlayerLevels.h"
#include "economy/ResetStats.h"
#include "economy/Shopping.h"
#include "engine/Scene.h"
#include "services/AdsManager.h"
#include "services/AdsStartup.h"
#include "services/FBManager.h"
#include "services/InterstitialAdMob.h"
#include "services/NotificationsManager.h"
#include "services/RewardedAdMob.h"
#include "services/rManager.h"
#include "state/SaveManager.h"
#include "tasks/CampainNumbers.h"
#include "tasks/DifficultyBtns.h"
#include "tasks/LvlSelect.h"
#include "tasks/MathManager.h"
#include "tasks/NotMainGameStaff.h"
#include "ui/Btn.h"
#include "ui/Links.h"
#include "ui/Mau.h"
#include "ui/OptionsToggles.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/UIAppearEffect.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/audio/Sounds.h"
#include "ui/scenery/CameraFollow.h"
#include "ui/scenery/GlobalLightSettings.h"
#include "ui/scenery/ParallaxBackground.h"
#include "ui/scenery/ScreenResolution.h"
#include "ui/scenery/Weather.h"
#include "ui/scenery/Worlds.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/FileNotice.h"
#include "ui/screens/HiddenCats.h"
#include "ui/screens/ParentGate.h"
#include "ui/screens/ParentsScreen.h"
#include "ui/screens/PracticeRound.h"
#include "ui/screens/ResetConfirm.h"
#include "ui/screens/ReviewPrompt.h"
#include "ui/screens/TipCard.h"
#include "ui/story/CrooglAndLgoork.h"
#include "ui/story/GameEvents.h"
#include "ui/story/MotivationalPhrases.h"

namespace krugl {

// The order of the components is their creation and start order:
//  - the progress reset first, so that no component reads the record or
//    the store before a new record has its first-start values;
//  - the battle start (GameManager) before the monster's set-up and the
//    first task, which read the session values it derives;
//  - the potions' timers before the battle start and the player, who
//    read the potions a timer may just have ended;
//  - the debuff timer before the player, who sizes his hit points by a
//    debuff the timer may just have lifted;
//  - the stored options after the progress reset, which gives a new
//    record its options, and before the light phase, which moves on only
//    when day and night is on;
//  - the light phase before the world choice, which colours the monster's
//    name by it, and the world choice before the battle start, which
//    reads the world;
//  - the weather last, after the music stopped every ambience.
void BuildGameScene(Scene& scene, bool testMode) {
    BuildBattleScreen(scene);
    FileNotice::Build(scene);
    PracticeRound::Build(scene);
    TipCard::Build(scene);
    ResetConfirm::Build(scene);
    ParentGate::Build(scene);
    ParentsScreen::Build(scene);
    BuildReviewPrompt(scene);
    BuildHiddenCats(scene);
    scene.Add<ResetStats>();
    scene.Add<GameSettings>().testActive = testMode;
    scene.Add<AudioManager>();
    scene.Add<OptionsToggles>();
    scene.Add<SmoothNumbersUpdate>();
    scene.Add<FBManager>();
    scene.Add<AdsStartup>();
    scene.Add<GlobalLightSettings>();
    scene.Add<Worlds>();
    scene.Add<ScreenResolution>();
    scene.Add<CameraFollow>();
    scene.Add<ParallaxBackground>();
    scene.Add<UIAppearEffect>();
    scene.Add<BaffTimers>();
    GameManager& gameManager = scene.Add<GameManager>();
    scene.Add<SaveManager>().UseRecord(&gameManager.data);
    scene.Add<RandomManager>();
    scene.Add<MobStats>();
    scene.Add<Spells>();
    scene.Add<Damage>();
    scene.Add<Hit>();
    scene.Add<Croogls>();
    scene.Add<Monster>();
    scene.Add<HeartsTimer>();
    scene.Add<Player>();
    scene.Add<Projectiles>();
    scene.Add<UIManager>();
    scene.Add<PlayerLevels>();
    scene.Add<Shopping>();
    scene.Add<CrystalOffer>();
    scene.Add<Btn>();
    scene.Add<Mau>();
    scene.Add<Links>();
    scene.Add<rManager>();
    scene.Add<RewardedAdMob>();
    scene.Add<InterstitialAdMob>();
    scene.Add<AdsManager>();
    scene.Add<NotificationsManager>();
    scene.Add<LvlSelect>();
    scene.Add<GameEvents>();
    scene.Add<CrooglAndLgoork>();
    scene.Add<MotivationalPhrases>();
    scene.Add<NotMainGameStaff>();
    scene.Add<MathManager>();
    scene.Add<CampainNumbers>();
    scene.Add<DifficultyBtns>();
    scene.Add<CampainBlocks>();
    scene.Add<BtnSound>();
    scene.Add<Sounds>();
    scene.Add<Weather>();
    scene.Add<FileNotice>();
    scene.Add<PracticeRound>();
    scene.Add<TipCard>();
    scene.Add<ResetConfirm>();
    scene.Add<ParentGate>();
    scene.Add<ParentsScreen>();
}

}  // namespace krugl
