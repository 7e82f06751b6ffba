#pragma once
#include <string>

#include "state/Data.h"

namespace krugl {

// "" for a record the game could have written; otherwise a short line that
// names the first member, in file order, whose value no play can give
// (a negative counter, hearts outside 0 to 3, a float that is not finite,
// a flag other than 0 or 1, ...) and that value.
std::string ImpossibleValues(const Data& data);

}  // namespace krugl
