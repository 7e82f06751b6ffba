#pragma once

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kNameLineText = "NameLineText";
inline constexpr const char* kNameInput = "NameInput";
inline constexpr const char* kNameInputText = "NameInputText";
inline constexpr const char* kNameOkButton = "NameOkButton";
inline constexpr const char* kWrongNameText = "WrongNameText";
inline constexpr const char* kSexHeChosen = "SexHeChosen";
inline constexpr const char* kSexSheChosen = "SexSheChosen";

// The name-and-sex window: the name's entry field and the two portraits
// to choose from.
void BuildNameWindow(Scene& scene);

}  // namespace krugl
