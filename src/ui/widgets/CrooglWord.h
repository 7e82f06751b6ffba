#pragma once
#include <string>

namespace krugl {

// The word for croogls after a number n ≥ 0: "кругл", "кругла" or "круглов".
std::string CrooglWord(int n);

}  // namespace krugl
