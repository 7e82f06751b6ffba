/*
 * Supplies the fixed lists of picture file names for the monsters and bosses of two worlds. Each
 * list is a local static, built on the first call and returned by reference, so later calls copy
 * nothing and the reference stays valid while the program runs.
 */
#include "ui/scenery/BattleArt.h"

namespace krugl {

const std::vector<std::string>& w_01_mob() {
    static const std::vector<std::string> pictures = {
        "mob_zel_01.svg", "mob_zel_02.svg", "mob_zel_03.svg", "mob_zel_04.svg", "mob_zel_05.svg", "mob_zel_06.svg",
        "mob_zel_07.svg", "mob_zel_08.svg", "mob_zel_09.svg", "mob_zel_10.svg", "mob_zel_11.svg", "mob_zel_12.svg",
    };
    return pictures;
}

const std::vector<std::string>& w_01_boss() {
    static const std::vector<std::string> pictures = {
        "boss_zel_01.svg", "boss_zel_02.svg", "boss_zel_03.svg", "boss_zel_04.svg",
    };
    return pictures;
}

// Order matters: the header opens the first ten entries to every player, so new pictures belong at
// the end. Inserting one earlier would push "mob_cher_10.svg" out of that range.
const std::vector<std::string>& w_02_mob() {
    static const std::vector<std::string> pictures = {
        "mob_cher_01.svg", "mob_cher_02.svg", "mob_cher_03.svg", "mob_cher_04.svg", "mob_cher_05.svg", "mob_cher_06.svg",
        "mob_cher_07.svg", "mob_cher_08.svg", "mob_cher_09.svg", "mob_cher_10.svg", "mob_cher_11.svg", "mob_cher_12.svg",
    };
    return pictures;
}

const std::vector<std::string>& w_02_boss() {
    static const std::vector<std::string> pictures = {
        "boss_cher_01.svg", "boss_cher_02.svg", "boss_cher_03.svg", "boss_cher_04.svg",
    };
    return pictures;
}

}  // namespace krugl
