/*
 * Lets one of two speakers say a phrase picked by the stage and the kill count, then sends the
 * player on. GodsPhrase chooses, and Speak plays it as a timed sequence. For stages 1 to 3 each
 * branch leads to SetMoving, at once when nobody speaks or 4.5 seconds later.
 */
#include "ui/story/CrooglAndLgoork.h"

#include "battle/GameSettings.h"
#include "battle/Player.h"
#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "ui/story/StoryPanels.h"

namespace krugl {
namespace {

constexpr float kSpeechSeconds = 3.5f;
constexpr float kGoneSeconds = 1;
// Must match the length of both phrase lists, since it bounds the index stage - 1.
constexpr int kPairs = 3;

}  // namespace

void CrooglAndLgoork::Awake() {
    // The speakers' animators may be missing, but GodsPhrase uses these two unchecked, so the
    // scene must hold both.
    gameSettings = scene().Find<GameSettings>();
    player = scene().Find<Player>();
    _croogl = scene().FindObject(kCrooglInBattle.speaker);
    _lgoork = scene().FindObject(kLgoorkInBattle.speaker);
    _crooglText = scene().FindObject(kCrooglInBattle.text);
    _lgoorkText = scene().FindObject(kLgoorkInBattle.text);
    _crooglAnim = _croogl ? _croogl->animator.get() : nullptr;
    _lgoorkAnim = _lgoork ? _lgoork->animator.get() : nullptr;
}

void CrooglAndLgoork::GodsPhrase(int stage) {
    if (stage < 1 || stage > kPairs) {
        services().log->Debug("Нет такого обращения богов");
        return;
    }
    switch (gameSettings->mobsSlayed) {
        case 2:
            Speak(_lgoork, _lgoorkAnim, _lgoorkText, _lgoorkPhrases[stage - 1]);
            break;
        case 3: {
            Prefs& prefs = *services().prefs;
            // Saved before the speech starts, so leaving in the middle of it still counts. Stage 3
            // also marks the whole series as done.
            Write(prefs, keys::CrooglsAndLgoorkSpeachStage(stage), 1);
            if (stage == kPairs) Write(prefs, keys::CrooglsAndLgoorkSpeach, 1);
            Speak(_croogl, _crooglAnim, _crooglText, _crooglPhrases[stage - 1]);
            break;
        }
        default:
            player->SetMoving();
    }
}

// The speaker pops in, plays out after his words and is put away; the
// player then walks on.
void CrooglAndLgoork::Speak(SceneObject* speaker, Animator* animator, SceneObject* text, const std::string& phrase) {
    SetText(text, phrase);
    Show(speaker, true);
    if (animator) {
        // The last speech left "end" true; cleared first, it can't cut the new entrance short.
        animator->SetBool("end", false);
        animator->Play("Show");
    }
    scene().sequences().Start(this).Wait(kSpeechSeconds).Then([animator] {
        if (animator) animator->SetBool("end", true);
    }).Wait(kGoneSeconds).Then([this, speaker] {
        Show(speaker, false);
        player->SetMoving();
    });
}

}  // namespace krugl
