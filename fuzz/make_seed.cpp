// Writes a save file of a played record, the fuzzer's starting point.
#include <fstream>

#include "state/SaveFormat.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    krugl::Data data;
    data.sex = 1;
    data.vitality = 7;
    data.intelligence = 5;
    data.luck = 3;
    data.hearts = 2;
    data.croogls = 1250;
    data.mana = 40;
    data.remainingHP = 27.5f;
    data.debaf = 0.95f;
    data.playerLvl = 13;
    data.lvlPrice = 340;
    data.startReset = 1;
    data.damageDealt = 1834.25f;
    data.music = 1;
    data.bonusUpCount = 2;
    data.latestStage = 9;
    std::ofstream out(argv[1], std::ios::binary);
    // A stream that failed to open ignores the insertion and tests false, so an unwritable path
    // ends in exit code 1, while a wrong number of arguments gives 2 before anything is opened.
    return out << krugl::EncodeData(data) ? 0 : 1;
}
