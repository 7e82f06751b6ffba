/*
 * Picks the Russian plural form, testing the teens first: 21 gives "кругл", but 11 gives
 * "круглов".
 */
#include "ui/widgets/CrooglWord.h"

namespace krugl {

std::string CrooglWord(int n) {
    const int lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 19) return "круглов";
    const int last = n % 10;
    if (last == 1) return "кругл";
    if (last >= 2 && last <= 4) return "кругла";
    return "круглов";
}

}  // namespace krugl
