#pragma once
#include <string>

#include "engine/Math.h"

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kCampainProgressText = "CampainProgressText";
inline constexpr const char* kFastRunButton = "FastRunButton";
// Beside it, the difficulty a FastRun plays.
inline constexpr const char* kFastRunDiffBtn = "FastRunDiffBtn";
inline constexpr const char* kFastRunNote = "FastRunNote";
inline constexpr const char* kMapTitle = "MapTitle";
// The switch of the stages' level-ups (their bars and buffs).
inline constexpr const char* kCampainToggle = "campainToggle";
inline constexpr const char* kCampainToggleAction = "OptionsToggles.ToggleCampainLvlsUp";
// The footer's rewards button and, in its place while the rewards are
// open, the way back to the path; the help.
inline constexpr const char* kMapRewardsButton = "MapRewardsButton";
inline constexpr const char* kMapPathButton = "MapPathButton";
inline constexpr const char* kMapAboutButton = "MapAboutButton";
inline std::string MapSceneryName(int world) { return "MapScenery" + std::to_string(world); }
inline std::string MapWorldTabName(int world) { return "MapWorldTab" + std::to_string(world); }
// The current world's difficulty button in the footer.
inline std::string DiffBtnName(int world) { return "DiffBtn" + std::string(world == 0 ? "Zelenera" : "Chernozem"); }
// A stage button and its parts, by the stage's number from 0.
inline std::string LvlBtnName(int stage) { return "LvlBtn" + std::to_string(stage); }
inline std::string LvlBtnPartName(int stage, const char* part) { return LvlBtnName(stage) + part; }
inline constexpr const char* kLvlBtnFace = "_Face";
inline constexpr const char* kLvlBtnLock = "_Lock";
inline constexpr const char* kLvlBtnBar = "_Bar";
inline constexpr const char* kLvlBtnBarFill = "_BarFill";
inline constexpr const char* kLvlBtnWins = "_Wins";

// The campaign map, hidden until opened: the world's title and tabs, the
// 36 stage buttons (18 per world, the other world's half inactive), the
// campaign progress, FastRun and close. A stage button's children, first
// to last: its face (its number, the opened look), lock, bar with its
// fill, and wins.
void BuildStageMapWindow(Scene& scene);

namespace stagemap {
inline constexpr Color kTabChosen = Color::Rgb(255, 214, 102);
inline constexpr Color kTabOther = Color::Rgb(215, 208, 235);
inline constexpr Color kBar = Color::Rgb(255, 176, 59);
}  // namespace stagemap

}  // namespace krugl
