#pragma once
#include <string>

namespace krugl {

class Scene;

// The options' switches, in the order of their handlers: day and night,
// all sounds, music, weather.
inline constexpr int kOptionSwitches = 4;
inline std::string OptionSwitchName(int i) { return "OptionSwitch" + std::to_string(i); }
inline std::string OptionSwitchKnobName(int i) { return OptionSwitchName(i) + "Knob"; }
// "Вкл" or "Выкл", on the switch beside its knob.
inline std::string OptionSwitchStateName(int i) { return OptionSwitchName(i) + "State"; }
inline constexpr const char* kOptionSwitchActions[kOptionSwitches] = {
    "OptionsToggles.ToggleDayNight", "OptionsToggles.ToggleAllSounds", "OptionsToggles.ToggleMusic",
    "OptionsToggles.ToggleWeather"};

// The options window of the window table, its switches all on.
void BuildOptionsWindow(Scene& scene);
// Draws a switch on or off.
void ShowOptionSwitch(Scene& scene, int i, bool on);

}  // namespace krugl
