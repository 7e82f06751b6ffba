#pragma once
#include "engine/Math.h"

namespace krugl::style {

// One palette and three text sizes for every screen.
inline constexpr Color kInk = Color::Rgb(45, 36, 71);           // outlines, dark text
inline constexpr Color kPaper = Color::Rgb(255, 251, 240);       // light panels
inline constexpr Color kPanel = Color::Rgb(72, 56, 120, 0.92f);  // dark panels
inline constexpr Color kPanelSoft = Color::Rgb(40, 30, 70, 0.38f);
inline constexpr Color kDesk = Color::Rgb(98, 78, 156);  // behind the task and the pad
inline constexpr Color kDigit = Color::Rgb(255, 214, 102);       // pad digits
inline constexpr Color kSign = Color::Rgb(140, 200, 255);
inline constexpr Color kClear = Color::Rgb(255, 150, 140);
inline constexpr Color kCheck = Color::Rgb(120, 214, 120);
inline constexpr Color kTimerBack = Color::Rgb(60, 44, 100);
inline constexpr Color kTimerFill = Color::Rgb(255, 176, 59);
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGold = Color::Rgb(255, 200, 60);
inline constexpr Color kBonus = Color::Rgb(214, 140, 0);
inline constexpr Color kHpMob = Color::Rgb(235, 90, 90);
inline constexpr Color kHpPlayer = Color::Rgb(110, 220, 120);
inline constexpr Color kBackdrop = Color::Rgb(20, 12, 40, 0.55f);
inline constexpr Color kClearDark = Color::Rgb(200, 60, 60);
inline constexpr Color kLocked = Color::Rgb(90, 80, 120, 0.75f);
// The number pad while no monster stands before the player.
inline constexpr Color kRestingPad = Color::Rgb(150, 140, 175);
inline constexpr Color kRestHint = Color::Rgb(45, 36, 71, 0.6f);

// The hearts, wherever they are shown.
inline constexpr const char* kFullHeart = "icon_heart.svg";
inline constexpr const char* kLostHeart = "icon_heart_empty.svg";

inline constexpr int kTextSmall = 18;
inline constexpr int kTextMedium = 28;
inline constexpr int kTextLarge = 48;

}  // namespace krugl::style
