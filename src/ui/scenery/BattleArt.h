#pragma once
#include <string>
#include <vector>

namespace krugl {

// The monster pictures of each world, in assets/art. The first ten of
// each Chernozem list are open to every player.
const std::vector<std::string>& w_01_mob();   // Zelenera's monsters
const std::vector<std::string>& w_01_boss();  // Zelenera's bosses
const std::vector<std::string>& w_02_mob();   // Chernozem's monsters
const std::vector<std::string>& w_02_boss();  // Chernozem's bosses

}  // namespace krugl
