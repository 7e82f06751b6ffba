#pragma once
#include <string>

#include "engine/Math.h"

namespace krugl {

class Scene;
class SceneObject;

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

// Below the switches: the parents' screen behind its gate, then starting
// over, which asks first.
inline constexpr const char* kOptionsParentsButton = "OptionsParentsButton";
inline constexpr const char* kOptionsResetButton = "OptionsResetButton";
// The testers' shortcuts under it, hidden unless the game runs in test mode.
inline constexpr const char* kOptionsTestButtons = "OptionsTestButtons";
inline constexpr const char* kTestCrooglsButton = "TestCrooglsButton";
inline constexpr const char* kTestCrystalsButton = "TestCrystalsButton";
inline constexpr const char* kTestBonusesButton = "TestBonusesButton";
inline constexpr const char* kTestStagesButton = "TestStagesButton";
inline constexpr const char* kTestReviewButton = "TestReviewButton";

// The options window of the window table, its switches all on.
void BuildOptionsWindow(Scene& scene);
// Draws a switch on or off.
void ShowOptionSwitch(Scene& scene, int i, bool on);
// A switch drawn as the options' are, for other windows too: the pill
// button `name`, its knob "<name>Knob" and its state text "<name>State".
SceneObject& MakeSwitch(Scene& scene, const std::string& name, Vec2 at, const std::string& action, int z,
                        SceneObject& parent);
void ShowSwitch(Scene& scene, const std::string& name, bool on);

}  // namespace krugl
