#pragma once

namespace krugl::campain {

inline constexpr int kTotalWorlds = 2;
inline constexpr int kTotalDiffLvls = 3;
inline constexpr int kTotalBlocks = 5;

template <typename T>
using BlockTable = T[kTotalWorlds][kTotalDiffLvls][kTotalBlocks];

// By world, difficulty and block.
inline constexpr BlockTable<const char*> kBlockDescription = {
    {
        {"Удача персонажа +5", "Все параметры персонажа +3", "Доступ к Усилению:\nурон 300%",
         "Все параметры персонажа +5", "Новый мир и уровень сложности"},
        {"Апгрейды персонажа", "Живучесть\nперсонажа +5", "Интеллект\nперсонажа +5", "Удача\nперсонажа +10",
         "Новый уровень сложности"},
        {"Стоимость уровня\nперсонажа -10%", "Живучесть\nперсонажа +10", "Интеллект\nперсонажа +10",
         "Удача\nперсонажа +15", "Все параметры персонажа +10"},
    },
    {
        {"Удача персонажа +10", "Стоимость уровня\nперсонажа -10%", "Новые виды Монстров и Боссов",
         "Все параметры персонажа +10", "Новый уровень сложности"},
        {"Цена зелий -20%", "Живучесть\nперсонажа +10", "Интеллект\nперсонажа +10", "Удача\nперсонажа +15",
         "Новый уровень сложности"},
        {"Стоимость уровня\nперсонажа -10%", "Живучесть\nперсонажа +15", "Интеллект\nперсонажа +15",
         "Удача\nперсонажа +20", "Все параметры персонажа +15"},
    },
};

// In croogls.
inline constexpr BlockTable<int> kBlockPrice = {
    {{5, 100, 250, 500, 750}, {500, 1000, 2000, 3000, 4000}, {1000, 2000, 4000, 6000, 8000}},
    {{500, 1000, 2000, 3000, 4000}, {1000, 2000, 4000, 6000, 8000}, {2000, 4000, 8000, 16000, 20000}},
};

// The adverts a block asks for before any is watched.
inline constexpr BlockTable<int> kBlockAdsToWatch = {
    {{0, 1, 2, 3, 4}, {0, 4, 6, 8, 10}, {0, 8, 12, 16, 20}},
    {{0, 2, 4, 6, 8}, {0, 8, 12, 16, 20}, {0, 10, 15, 20, 25}},
};

// The stage after which the next one waits for a block of its world, on the
// world's chosen difficulty: block b after stage kGateStages[world][b].
inline constexpr int kGateStages[kTotalWorlds][kTotalBlocks] = {{2, 5, 8, 11, 14}, {20, 23, 26, 29, 32}};

}  // namespace krugl::campain
