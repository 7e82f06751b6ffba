/*
 * Decides what the player character says when a stage starts and when a monster dies, or lets him
 * walk on when nothing is left to say. Both entry points pick a monologue by stage, progress and
 * stored flags and hand it to ShowMonologue, which pauses the battle, marks the monologue as seen
 * and brings up the shared panel. The button then closes the panel, ends the pause and runs the
 * follow-up kept in btnEvent. Awake must run after the panel is built, since its objects are
 * looked up by name.
 */
#include "ui/story/GameEvents.h"

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/scenery/Weather.h"
#include "ui/screens/BuffOverview.h"
#include "ui/story/CrooglAndLgoork.h"
#include "ui/story/StoryPanels.h"

namespace krugl {
namespace {

// How long the panel, its words and the pause outlast the button press, which gives the exit
// animation time to play.
constexpr float kClosingSeconds = 0.3f;
constexpr int kSecondOfStageZero = 2;  // entry and key of the stage-0 monologue after the second kill
constexpr const char* kTutorialRainSound = "Окр Зел Пог Дождь 1";

enum FollowUps { kNothing = 0, kNameAndSex = 1, kCharacterMarker = 2, kScrollsMarker = 3, kShopMarker = 4 };

// Fills two parallel arrays, so index i is the text and the caption of one monologue. `count` must
// not exceed the length of either array.
void Find(Scene& scene, MonologueGroup group, SceneObject** texts, SceneObject** captions, int count) {
    for (int i = 0; i < count; ++i) {
        texts[i] = scene.FindObject(MonologueTextName(group, i));
        captions[i] = scene.FindObject(MonologueCaptionName(group, i));
    }
}

}  // namespace

void GameEvents::Awake() {
    player = scene().Find<Player>();
    gameSettings = scene().Find<GameSettings>();
    gameManager = scene().Find<GameManager>();
    uiManager = scene().Find<UIManager>();
    weatherControl = scene().Find<Weather>();
    gods = scene().Find<CrooglAndLgoork>();
    audio = scene().Find<AudioManager>();
    FindWords();
    // The panel's button is built with the same action name, and that is the only link between it
    // and this handler.
    scene().actions().Add(kMonologueAction,
                          BtnSound::Clicking(scene().Find<BtnSound>(), [this] { PlayerMonologueBtn(); }));
}

// The pointers are borrowed from the scene, the animator from the panel object itself, so they
// hold only as long as those objects live.
void GameEvents::FindWords() {
    playerMonologue = scene().FindObject(kMonologuePanel);
    playerMonologueAnimator = playerMonologue ? playerMonologue->animator.get() : nullptr;
    portrait = scene().FindObject(kMonologuePortrait);
    weather = scene().FindObject(kWeather);
    Find(scene(), MonologueGroup::First, firstMonologueText, firstMonologueBtnText, kFirst);
    Find(scene(), MonologueGroup::Second, secondMonologueText, secondMonologueBtnText, kSecond);
    Find(scene(), MonologueGroup::Late, lateSessionMonologueText, lateSessionMonologueBtnText, kLate);
    Find(scene(), MonologueGroup::Tutorial, tutorialMonologueText, tutorialMonologueBtnText, kTutorial);
}

// Every branch ends either in a monologue or in PlayerFirstSteps; a path with neither would leave
// the player standing. Stage 6 goes to StageMonologue, while stages 4 and 18 go to the tutorial
// choice until that is finished.
void GameEvents::StartPlayerMonologueAfterHeAppears(int stage) {
    const Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::AllMonologuesDone) == 1) {
        player->PlayerFirstSteps();
    } else if (stage <= 1) {
        FirstMonologue(stage);
    } else if (stage % 3 == 0 && stage <= 15) {
        StageMonologue(stage);
    } else if (Read(prefs, keys::AllTutorialMonologueEventsDone) == 0) {
        // Clears a follow-up left by an earlier monologue; ChooseTutorialEvent sets a new one only
        // when it shows something.
        btnEvent = kNothing;
        ChooseTutorialEvent();
    } else {
        player->PlayerFirstSteps();
    }
}

void GameEvents::FirstMonologue(int stage) {
    // The range test comes first, so a negative stage never reaches the key or the arrays. The
    // caller passes at most 1, which keeps entry 2 for the second kill.
    if (stage < 0 || Read(*services().prefs, keys::PlayerMonologue(stage)) != 0) {
        player->PlayerFirstSteps();
        return;
    }
    btnEvent = kNothing;
    ShowMonologue(keys::PlayerMonologue(stage), firstMonologueText[stage], firstMonologueBtnText[stage]);
    if (stage == 1) TutorialRain();
    if (stage == 0) Show(scene().FindObject(BuffIndicatorName(0)), false);
}

// Has a stored flag of its own, so the rain is started for the tutorial once, whatever becomes of
// the monologue's key.
void GameEvents::TutorialRain() {
    Prefs& prefs = *services().prefs;
    if (Read(prefs, keys::ThreeStageRain) != 0) return;
    Show(weather, true);
    if (weatherControl) weatherControl->RainForTutorial();
    audio->Play(kTutorialRainSound);
    Write(prefs, keys::ThreeStageRain, 1);
}

// Stages 3, 6, 9, 12 and 15; the last one ends the stage-start monologues
// once every tutorial monologue has been seen too.
void GameEvents::StageMonologue(int stage) {
    Prefs& prefs = *services().prefs;
    btnEvent = kNothing;
    const IntKey key = keys::PlayerMonologue(stage);
    if (Read(prefs, key) != 0) {
        player->PlayerFirstSteps();
    } else {
        // Stage 3 gives entry 0 and stage 15 gives entry 4, the last of the kSecond entries.
        const int entry = stage / 3 - 1;
        ShowMonologue(key, secondMonologueText[entry], secondMonologueBtnText[entry]);
    }
    // ShowMonologue has already written the key, so a first visit to stage 15 can pass this test
    // at once. If tutorial monologues are still open then, a later start of stage 15 tests again.
    if (stage == 15 && Read(prefs, key) == 1 && Read(prefs, keys::AllTutorialMonologueEventsDone) == 1)
        Write(prefs, keys::AllMonologuesDone, 1);
}

// At most one a stage start; the order of the rules is their priority.
void GameEvents::ChooseTutorialEvent() {
    Prefs& prefs = *services().prefs;
    const Data& data = gameManager->data;
    struct Rule {
        bool due;
        int monologue;
        int followUp;
    };
    // With 150 croogls, level 12 and nothing seen, five tutorial starts show monologues 1, 2, 0, 3
    // and 4. Monologue 0 is always due, so the two rules below it wait until it has been seen.
    const Rule rules[] = {
        {data.croogls > 22, 1, kCharacterMarker}, {data.playerLvl >= 2, 2, kNothing}, {true, 0, kNothing},
        {data.croogls >= 100, 3, kScrollsMarker}, {data.playerLvl >= 10, 4, kShopMarker},
    };
    for (const Rule& rule : rules) {
        const IntKey key = keys::PlayerTutorialMonologue(rule.monologue);
        if (!rule.due || Read(prefs, key) != 0) continue;
        ShowMonologue(key, tutorialMonologueText[rule.monologue], tutorialMonologueBtnText[rule.monologue]);
        btnEvent = rule.followUp;
        return;
    }
    // Reached when no rule fired. A monologue that is unseen but not yet due keeps allSeen false,
    // so the flag is written only on a start after the last one was shown.
    bool allSeen = true;
    for (int n = 0; n < kTutorial; ++n) allSeen = allSeen && Read(prefs, keys::PlayerTutorialMonologue(n)) == 1;
    if (allSeen && Read(prefs, keys::AllTutorialMonologueEventsDone) == 0)
        Write(prefs, keys::AllTutorialMonologueEventsDone, 1);
    player->PlayerFirstSteps();
}

// The first kill of each class takes precedence, then the stage 0 monologue, then the gods. A
// class outside 0 and 1 skips the first test before it can index the arrays.
void GameEvents::StartPlayerMonologueAfterMonsterSlayed(int mobClass) {
    Prefs& prefs = *services().prefs;
    const int stage = gameSettings->stageNumber;
    if (mobClass >= 0 && mobClass < kLate && Read(prefs, keys::PlayerLateMonologue(mobClass)) == 0) {
        btnEvent = kNothing;
        ShowMonologue(keys::PlayerLateMonologue(mobClass), lateSessionMonologueText[mobClass],
                      lateSessionMonologueBtnText[mobClass]);
    } else if (stage == 0 && gameSettings->mobsSlayed >= 2 &&
               Read(prefs, keys::PlayerMonologue(kSecondOfStageZero)) == 0) {
        ShowMonologue(keys::PlayerMonologue(kSecondOfStageZero), firstMonologueText[kSecondOfStageZero],
                      firstMonologueBtnText[kSecondOfStageZero]);
        btnEvent = kNameAndSex;
    } else if (Read(prefs, keys::CrooglsAndLgoorkSpeach) == 1 || stage <= 0) {
        player->SetMoving();
    } else {
        // Takes the lowest pair not yet heard: with pair 1 stored and pair 2 not, it is 2. It
        // stops at 3 without reading that flag.
        int pair = 1;
        while (pair < 3 && Read(prefs, keys::CrooglsAndLgoorkSpeachStage(pair)) != 0) ++pair;
        gods->GodsPhrase(pair);
    }
}

// The key is written when the words appear, not when the button is pressed, so a monologue cut
// short by leaving the game still counts as seen.
void GameEvents::ShowMonologue(const IntKey& key, SceneObject* text, SceneObject* caption) {
    gameSettings->Pause(GameSettings::kPauseMonologue);
    Write(*services().prefs, key, 1);
    // Words of the previous monologue stay up while its panel closes; without this a new one shown
    // in that time would be drawn over them.
    PutWordsAway();
    Show(playerMonologue, true);
    if (playerMonologueAnimator) playerMonologueAnimator->Play("Show");
    if (portrait && portrait->sprite)
        portrait->sprite->image = gameManager->data.sex != 0 ? "portrait_he.svg" : "portrait_she.svg";
    Show(text, true);
    Show(caption, true);
    shownText_ = text;
    shownCaption_ = caption;
    monologueUp_ = true;
}

void GameEvents::PutWordsAway() {
    Show(shownText_, false);
    Show(shownCaption_, false);
    shownText_ = shownCaption_ = nullptr;
}

// The player walks on at once, while the panel closes; after the second
// kill of stage 0 the name-and-sex window comes first, and its closing
// sends him on.
void GameEvents::PlayerMonologueBtn() {
    if (!monologueUp_) return;
    monologueUp_ = false;
    if (playerMonologueAnimator) playerMonologueAnimator->Play("lor_exit");
    // Copied now, because a new monologue may replace btnEvent before the wait is over.
    const int event = btnEvent;
    scene().sequences().Start(this).Wait(kClosingSeconds).Then([this, event] {
        // If another monologue came up during the wait, the panel, the words and the pause belong
        // to it and must be left alone. The follow-up of the closed one still runs.
        if (!monologueUp_) {
            Show(playerMonologue, false);
            PutWordsAway();
            gameSettings->Resume(GameSettings::kPauseMonologue);
        }
        FollowUp(event);
    });
    if (gameSettings->stageNumber != 0 || gameSettings->mobsSlayed != 2) player->SetMoving();
}

// Events 2, 3 and 4 lead to markers 0, 1 and 2, each storing its own flag first. Other values,
// kNothing among them, do nothing.
void GameEvents::FollowUp(int event) {
    Prefs& prefs = *services().prefs;
    switch (event) {
        case kNameAndSex: uiManager->ShowOrCloseChangeNameAndSex(); break;
        case kCharacterMarker:
            Write(prefs, keys::CharWin, 1);
            uiManager->ShowMarker(0);
            break;
        case kScrollsMarker:
            Write(prefs, keys::ScrollsWin, 1);
            uiManager->ShowMarker(1);
            break;
        case kShopMarker:
            Write(prefs, keys::ShopWin, 1);
            uiManager->ShowMarker(2);
            break;
        default: break;
    }
}

}  // namespace krugl
