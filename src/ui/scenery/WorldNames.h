#pragma once

namespace krugl {

// The worlds by number, as the player reads them.
inline constexpr const char* kWorldNames[] = {"Зеленера", "Чернозём"};

}  // namespace krugl
