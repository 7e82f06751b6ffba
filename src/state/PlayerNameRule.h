#pragma once
#include <string>

namespace krugl {

// A name is 2 to 13 typed characters, none of them a control character or
// a line break: it is shown in one line and reaches notification titles.
// The name window takes no other, and a stored one that breaks the rule
// reads as absent.
bool PlayerNameAllowed(const std::string& name);

}  // namespace krugl
