#pragma once
#include "engine/Component.h"
#include "engine/OncePerFrame.h"
#include "ui/screens/OptionsWindow.h"

namespace krugl {

class AudioManager;
class GameManager;
class GameSettings;
class GlobalLightSettings;
class LvlSelect;
class SaveManager;
class SceneObject;

// The option switches of the options window: each stores its flag in the
// record, applies it at once and saves. The stored options are applied at
// every scene start.
class OptionsToggles final : public Component {
public:
    enum Switch { kDayNightToggle = 0, kAllSoundsToggle = 1, kMusicToggle = 2, kWeatherToggle = 3 };

    void Awake() override;
    void Start() override;

    void CheckGameOptions();
    // Sets the switches from the record, silently.
    void OptionsTogglesUpdate();

    // The change handlers, run when a switch turns.
    void ToggleDayNight();
    void ToggleAllSounds();
    void ToggleMusic();
    void ToggleWeather();

    // The campaign maps' switch of the stage level-ups, set from the
    // record as a map opens, silently.
    void CampainToggleUpdate();
    void ToggleCampainLvlsUp();

    bool On(int i) const { return on_[i]; }
    // False while the switches are set from the record: no sound then.
    bool togglesUpdated = true;

private:
    // A tap turns the switch, once per frame.
    void Tap(int i);
    // Turning a switch fires its handler; setting it as it is does not.
    void Set(int i, bool on);
    void Click(bool on);
    void SetCampain(bool on);

    bool on_[kOptionSwitches] = {true, true, true, true};
    bool campainOn_ = true;
    OncePerFrame press_;
    OncePerFrame campainPress_;
    GameManager* gameManager = nullptr;
    GameSettings* settings = nullptr;
    AudioManager* audio = nullptr;
    GlobalLightSettings* light = nullptr;
    SaveManager* save = nullptr;
    LvlSelect* lvlSelect = nullptr;
    SceneObject* weather = nullptr;
};

}  // namespace krugl
