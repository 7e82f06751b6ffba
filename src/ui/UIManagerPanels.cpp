/*
 * Slides the menu's panels open and shut through one animator integer each and fills in their
 * texts as they open. BindPanelButtons finds the animator and ties the buttons to small methods
 * that all lead to TogglePanel. That method reads the parameter to decide the direction, calls
 * OnPanelOpening when a panel opens and schedules a reset when it closes. ResAni drops those
 * pending resets and puts the panels back at rest at once, which the way to the map relies on.
 */
#include <functional>
#include <string>

#include "battle/GameManager.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "state/PrefKeys.h"
#include "tasks/LvlSelect.h"
#include "ui/UIManager.h"
#include "ui/audio/BtnSound.h"

namespace krugl {
namespace {

// The values index the action names, animator parameters, waits, press guards and pending resets
// alike, so a reordering here has to be carried through all those tables.
enum Panel { kCampPanel = 0, kFastRunPanel = 1, kMygPanel = 2, kUberPanel = 3 };
// How long a closing panel waits before its parameter rests again.
constexpr float kResetSeconds[kMenuPanels] = {0.5f, 0.7f, 0.7f, 0.7f};

}  // namespace

void UIManager::BindPanelButtons() {
    uiAnimator.Find(scene());
    Actions& actions = scene().actions();
    BtnSound* click = scene().Find<BtnSound>();
    using Act = std::function<void()>;
    const std::pair<const char*, Act> panels[] = {
        {kMenuPanelActions[kCampPanel], [this] { CampainAnim(); }},
        {kMenuPanelActions[kFastRunPanel], [this] { FastRunAnim(); }},
        {kMenuPanelActions[kMygPanel], [this] { MygAnim(); }},
        {kMenuPanelActions[kUberPanel], [this] { UberAnim(); }},
        {kCampainPanelToMapAction, [this] { CampainPanelToMap(); }},
    };
    // Add receives the action wrapped together with the click sound, so the panel methods
    // themselves play none.
    for (const auto& [name, act] : panels) actions.Add(name, BtnSound::Clicking(click, act));
}

void UIManager::CampainAnim() { TogglePanel(kCampPanel); }
void UIManager::FastRunAnim() { TogglePanel(kFastRunPanel); }
void UIManager::MygAnim() { TogglePanel(kMygPanel); }
void UIManager::UberAnim() { TogglePanel(kUberPanel); }

// 0 → 1 opens; from 1 (or 2, while it still closes) it closes, and the
// parameter rests after the panel's wait. A newer close replaces the
// older one's reset, so that an old reset cannot land on a panel opened
// again since.
void UIManager::TogglePanel(int panel) {
    // One guard per panel, asked with the current frame number: a refused press neither opens nor
    // closes, and presses on other panels are unaffected.
    if (!panelPress_[panel].First(scene().time().frameCount)) return;
    const std::string parameter = kMenuPanelParameters[panel];
    if (uiAnimator.GetInt(parameter) <= 0) {
        uiAnimator.SetInt(parameter, 1);
        OnPanelOpening(panel);
        return;
    }
    uiAnimator.SetInt(parameter, 2);
    Sequences& sequences = scene().sequences();
    // The old reset goes before its id is overwritten, since afterwards nothing here could stop
    // it. Closing the camp panel again 0.3 s into its 0.5 s wait starts a full 0.5 s anew.
    sequences.Stop(panelReset_[panel]);
    panelReset_[panel] = sequences.Start(this)
                             .Wait(kResetSeconds[panel])
                             .Then([this, parameter] { uiAnimator.SetInt(parameter, 0); })
                             .Id();
}

// The menu's own tab over an open panel slides it shut.
void UIManager::CloseMenuPanels() {
    // Only a parameter of exactly 1 is toggled: at 0 the toggle would open the panel, and at 2 it
    // would restart the wait of one already closing.
    for (int i = 0; i < kMenuPanels; ++i)
        if (uiAnimator.GetInt(kMenuPanelParameters[i]) == 1) TogglePanel(i);
}

void UIManager::ResAni() {
    uiAnimator.Play(kMenuIdle);
    for (int i = 0; i < kMenuPanels; ++i) {
        // A reset left running would write 0 up to 0.7 s later, and so shut a panel opened in the
        // meantime.
        scene().sequences().Stop(panelReset_[i]);
        uiAnimator.SetInt(kMenuPanelParameters[i], 0);
    }
}

void UIManager::CampainPanelToMap() {
    // Panels are put to rest first, without their closing wait, so none is left half open when the
    // map is toggled.
    ResAni();
    ShowOrCloseCampain();
}

void UIManager::OnPanelOpening(int panel) {
    // Runs on each opening, so the texts follow progress made since the last one. The uber panel
    // has nothing to write here.
    switch (panel) {
        case kCampPanel: WriteCampainPanel(); break;
        case kFastRunPanel: WriteFastRunPanel(); break;
        case kMygPanel: WriteAchievements(); break;
        default: break;
    }
}

void UIManager::WriteCampainPanel() {
    LvlSelect* lvlSelect = scene().Find<LvlSelect>();
    if (lvlSelect == nullptr) return;
    // The count is renewed before the percentage is read, so the text and the bar show current
    // progress.
    lvlSelect->CountCampainProgress();
    const int percent = lvlSelect->CampainProgressPercent();
    SetText(scene().FindObject(kMenuCampProgressText), "Общий прогресс " + std::to_string(percent) + "%");
    // Dividing by 100.0f keeps the fraction: 45 fills 0.45 of the bar, where whole-number division
    // would give 0. The clamp holds the bar within 0 to 1.
    if (SceneObject* bar = scene().FindObject(kMenuCampProgressBar); bar && bar->fill)
        bar->fill->amount = Clamp01(percent / 100.0f);
}

void UIManager::WriteFastRunPanel() {
    const bool open = gameManager->data.playerLvl >= LvlSelect::kFastRunLevel;
    // The locked text spells out level 15 itself, while the gate compares with kFastRunLevel;
    // changing the constant does not change the text.
    const std::string text = open ? "Успешных приключений " +
                                        std::to_string(Read(*services().prefs, keys::CompletedFustRuns))
                                  : "Доступно с 15 уровня,\nслучайный мир и задачи.";
    SetText(scene().FindObject(kCompletedFastRunsCountText), text);
    if (SceneObject* start = scene().FindObject(kBeginAdventure); start && start->button)
        start->button->interactable = open;
}

void UIManager::WriteAchievements() {
    const LvlSelect* lvlSelect = scene().Find<LvlSelect>();
    if (lvlSelect == nullptr) return;
    for (int world = 0; world < 2; ++world) {
        int passed = 0, stars = 0;
        for (int k = 0; k < LvlSelect::kWorldStages; ++k) {
            // Stages are numbered through both worlds, so world 1 begins at kWorldStages, right
            // after the last stage of world 0.
            const int stage = world * LvlSelect::kWorldStages + k;
            passed += lvlSelect->StagePassed(stage);
            stars += lvlSelect->StageStars(stage);
        }
        SetText(scene().FindObject(MenuWorldStagesName(world)),
                "Пройдено этапов: " + std::to_string(passed) + " из " + std::to_string(LvlSelect::kWorldStages));
        SetText(scene().FindObject(MenuWorldStarsName(world)),
                "Звёзд: " + std::to_string(stars) + " из " + std::to_string(3 * LvlSelect::kWorldStages));
    }
    const Data& data = gameManager->data;
    SetText(scene().FindObject(kMenuSlainText), "Побеждено монстров: " + std::to_string(data.mobsSlayed));
    SetText(scene().FindObject(kMenuAnswersText), "Верных ответов: " + std::to_string(data.rightAnswers));
}

}  // namespace krugl
