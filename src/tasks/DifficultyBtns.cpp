/*
 * Moves a stored difficulty choice on at each button action and keeps the three captions in step
 * with the prefs. An action runs Cycle, which writes the new choice and refreshes the labels, and
 * then updates the object that depends on it: lvlSelect for the two campaign worlds, gameSettings
 * for FastRun.
 */
#include "tasks/DifficultyBtns.h"

#include "battle/GameSettings.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "tasks/LvlSelect.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr const char* kLabels[] = {"Легко", "Сложно", "Невозможно"};

}  // namespace

void DifficultyBtns::Awake() {
    Actions& actions = scene().actions();
    actions.Add("DifficultyBtns.SetDifficultyZelenera", [this] { SetDifficultyZelenera(); });
    actions.Add("DifficultyBtns.SetDifficultyChernozem", [this] { SetDifficultyChernozem(); });
    actions.Add("DifficultyBtns.SetDifficultyFastRun", [this] { SetDifficultyFastRun(); });
}

void DifficultyBtns::Start() {
    // The scene may lack either of these two; the button handlers then only change the choice.
    lvlSelect = scene().Find<LvlSelect>();
    gameSettings = scene().Find<GameSettings>();
    diffBtnTextZelenera = scene().FindObject(CaptionName(DiffBtnName(0)));
    diffBtnTextChernozem = scene().FindObject(CaptionName(DiffBtnName(1)));
    diffBtnTextFastRun = scene().FindObject(CaptionName(kFastRunDiffBtn));
    ShowLabels();
}

const char* DifficultyBtns::DifficultyLabel(int difficulty) {
    return difficulty >= kEasy && difficulty <= kHardest ? kLabels[difficulty] : "";
}

void DifficultyBtns::SetDifficultyZelenera() {
    Cycle(DifficultyChoice::Zelenera);
    // Comes after Cycle, so that the new choice is already stored when the progress is reloaded.
    if (lvlSelect) lvlSelect->ReloadCurrenDifCampainLvlProgress();
}

void DifficultyBtns::SetDifficultyChernozem() {
    Cycle(DifficultyChoice::Chernozem);
    if (lvlSelect) lvlSelect->ReloadCurrenDifCampainLvlProgress();
}

void DifficultyBtns::SetDifficultyFastRun() {
    Cycle(DifficultyChoice::FastRun);
    // Takes the resolved difficulty, not the stored choice, so that the settings agree with the
    // label.
    if (gameSettings) gameSettings->difLvl = FastRunDifficulty(*services().prefs);
}

// A stored choice past the maximum reads as the maximum, so that it wraps
// to easy.
void DifficultyBtns::Cycle(DifficultyChoice choice) {
    Prefs& prefs = *services().prefs;
    const int chosen = ChosenDifficulty(prefs, choice);
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Изменить сложность");
    // With one difficulty unlocked beyond easy, taps alternate between the two; with only easy
    // unlocked, easy is written again.
    const int next = chosen == MaxDifficulty(prefs, choice) ? kEasy : chosen + 1;
    Write(prefs, ChoiceKey(choice), next);
    ShowLabels();
}

void DifficultyBtns::ShowLabels() {
    const Prefs& prefs = *services().prefs;
    SetText(diffBtnTextZelenera, DifficultyLabel(ChosenDifficulty(prefs, DifficultyChoice::Zelenera)));
    SetText(diffBtnTextChernozem, DifficultyLabel(ChosenDifficulty(prefs, DifficultyChoice::Chernozem)));
    SetText(diffBtnTextFastRun, DifficultyLabel(FastRunDifficulty(prefs)));
}

}  // namespace krugl
