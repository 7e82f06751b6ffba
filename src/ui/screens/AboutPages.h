#pragma once
#include <string>
#include <vector>

namespace krugl {

class Scene;

// The help pages opened by the «?» buttons, by page number.
inline constexpr int kBattleAboutPage = 0;
inline constexpr int kHeroAboutPage = 1;
inline constexpr int kPotionsAboutPage = 2;
inline constexpr int kScrollsAboutPage = 3;
inline constexpr int kCampainAboutPage = 4;
inline constexpr int kBonusesAboutPage = 5;
inline constexpr int kWorldsAboutPage = 6;
inline constexpr int kHeartsAboutPage = 7;
bool AboutPageExists(int page);
std::vector<int> AboutPageNumbers();

// The objects this builder makes that others look up.
inline std::string AboutPageName(int page) { return "AboutPage" + std::to_string(page); }
inline constexpr const char* kAboutOpenAction = "Btn.BtnAboutOpen";
inline constexpr const char* kAboutCloseAction = "Btn.BtnAboutClose";
// The map's attention markers: on its «?» while the campaign's page
// waits to be read, on its «Награды» while no block is bought.
inline constexpr const char* kAboutMarker = "AboutScreamer";
inline constexpr const char* kFirstBlockMarker = "FirstBlockScreamer";

// Every help page, hidden, over the windows; the map's two markers, on its
// buttons, and the other screens' «?» buttons (all built before this).
void BuildAboutPages(Scene& scene);

}  // namespace krugl
