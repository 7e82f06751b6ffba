#pragma once
#include <string>

namespace krugl {

class Scene;

inline constexpr int kHiddenCats = 4;
inline constexpr const char* kCatAction = "Mau.BtnMau";
inline std::string HiddenCatName(int n) { return "HiddenCat" + std::to_string(n); }

// A small cat in a corner of the menu, the character sheet, the bag and
// the map, onto their panels (built before this).
void BuildHiddenCats(Scene& scene);

}  // namespace krugl
