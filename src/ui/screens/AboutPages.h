#pragma once
#include <string>

namespace krugl {

class Scene;

// The help pages opened by the «?» buttons, by page number.
inline constexpr int kCampainAboutPage = 4;
bool AboutPageExists(int page);

// The objects this builder makes that others look up.
inline std::string AboutPageName(int page) { return "AboutPage" + std::to_string(page); }
inline constexpr const char* kAboutOpenAction = "Btn.BtnAboutOpen";
inline constexpr const char* kAboutCloseAction = "Btn.BtnAboutClose";
// The map's attention markers: on its «?» while the campaign's page
// waits to be read, on its «Награды» while no block is bought.
inline constexpr const char* kAboutMarker = "AboutScreamer";
inline constexpr const char* kFirstBlockMarker = "FirstBlockScreamer";

// Every help page, hidden, over the windows; and the map's two markers,
// on its buttons (built with the map, before this).
void BuildAboutPages(Scene& scene);

}  // namespace krugl
