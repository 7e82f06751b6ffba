#pragma once
#include <string>

namespace krugl {

// A whole number as the screen and the battle log show it: plain decimal
// digits, the fraction dropped.
std::string WholeText(float value);

// The fewest decimals that read back as the same float: 52, 52.5.
std::string PlainNumberText(float value);

}  // namespace krugl
