#pragma once
#include "engine/Math.h"

namespace krugl {

// The campaign's rewards over the map's ground, opened from the map: the
// five blocks of the current world and difficulty, each of which, once
// active, gives its place to its tier's number row; the sixth tier's row
// comes below them once the last block is active.
inline constexpr const char* kCampainPanel = "CampainPanel";
inline constexpr Vec2 kCampainPanelCentre{0, 12};
inline constexpr Vec2 kCampainPanelSize{484, 532};
inline constexpr int kCampainSlots = 6;
// The column headers' row and each slot's centre, from the panel's centre.
inline constexpr float kCampainHeaderY = -234;
inline constexpr float CampainSlotY(int slot) { return -176.0f + 78.0f * float(slot); }
inline constexpr Vec2 kCampainSlotSize{464, 72};

}  // namespace krugl
