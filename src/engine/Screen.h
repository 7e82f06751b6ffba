#pragma once
#include "engine/Math.h"

namespace krugl {

// The logical portrait screen every layout is made for; the window shows
// it letterboxed at 9:16.
inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;

}  // namespace krugl
