#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Animator.h"

namespace krugl {

class Scene;
class SceneObject;

// The four panels of the main menu, each sliding up over the menu from
// its button in the row under the menu's buttons and back down again.
inline constexpr int kMenuPanels = 4;
// A panel's animator parameter: 0 at rest, 1 open, 2 closing.
inline constexpr const char* kMenuPanelParameters[kMenuPanels] = {"camp", "fastr", "myg", "uber"};
inline constexpr const char* kMenuPanelActions[kMenuPanels] = {"UIManager.CampainAnim", "UIManager.FastRunAnim",
                                                               "UIManager.MygAnim", "UIManager.UberAnim"};
inline constexpr const char* kMenuIdle = "MenuIdle";
inline constexpr const char* kMenuPanelNames[kMenuPanels] = {"MenuCampPanel", "MenuFastRunPanel", "MenuMygPanel",
                                                             "MenuUberPanel"};
inline std::string MenuPanelName(int i) { return kMenuPanelNames[i]; }
inline std::string MenuPanelButtonName(int i) { return MenuPanelName(i) + "Button"; }
inline std::string MenuPanelCloseName(int i) { return MenuPanelName(i) + "Close"; }

// The campaign panel.
inline constexpr const char* kMenuCampProgressText = "MenuCampProgressText";
inline constexpr const char* kMenuCampProgressBar = "MenuCampProgressBar";  // its fill
inline constexpr const char* kMenuCampToMap = "MenuCampToMap";
inline constexpr const char* kCampainPanelToMapAction = "UIManager.CampainPanelToMap";
// The FastRun panel.
inline constexpr const char* kCompletedFastRunsCountText = "completedFastRunsCountText";
inline constexpr const char* kBeginAdventure = "beginAdventure";
// "Мои успехи": per world, the stages passed and the stars won.
inline std::string MenuWorldStagesName(int world) { return "MenuWorldStages" + std::to_string(world); }
inline std::string MenuWorldStarsName(int world) { return "MenuWorldStars" + std::to_string(world); }
inline constexpr const char* kMenuSlainText = "MenuSlainText";
inline constexpr const char* kMenuAnswersText = "MenuAnswersText";

// The panels' states "MenuIdle" (shut and unseen), "Open" and "Close"
// (back to "MenuIdle"), entered as the panel's parameter turns 1 and 2.
std::shared_ptr<const AnimatorController> MenuPanelAnimations(const std::string& parameter);

// Under `menu`, the row of panel buttons and the four panels, shut.
void BuildMenuPanels(Scene& scene, SceneObject& menu);

// The menu's animator: one animator per panel, each answering to its own
// parameter, driven together.
class MenuAnimator {
public:
    void Find(Scene& scene);
    void SetInt(const std::string& parameter, int value);
    int GetInt(const std::string& parameter) const;
    // The state on every panel.
    void Play(const std::string& state);

private:
    std::array<Animator*, kMenuPanels> panels_{};
};

}  // namespace krugl
